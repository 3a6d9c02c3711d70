#pragma once

#include <QColor>

#include <cstdint>

namespace Engine {

/// A colour of 8 bits a channel, not premultiplied; the default is transparent.
struct Color32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
    QColor ToQColor() const { return {r, g, b, a}; }

    static void Fields(auto& self, auto&& field)
    {
        field("r", self.r);
        field("g", self.g);
        field("b", self.b);
        field("a", self.a);
    }
};

} // namespace Engine
