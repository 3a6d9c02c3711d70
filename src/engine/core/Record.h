#pragma once

#include "engine/core/Json.h"

#include <type_traits>

// Maps plain records to and from JSON objects. A record lists its stored fields once, in their order:
//
//     struct Wallet
//     {
//         int Coins = 0;
//         static void Fields(auto& self, auto&& field) { field("Coins", self.Coins); }
//     };
//
// A field is a bool, number, enumeration, QString, Json, record, or a std::vector or QStringList of these.

namespace Engine {

namespace Detail {

struct AnyField
{
    void operator()(const char* name, const auto& value) const;
};

template <class T>
bool Take(std::optional<T> read, auto& target)
{
    if (read)
        target = static_cast<std::remove_reference_t<decltype(target)>>(std::move(*read));
    return read.has_value();
}

} // namespace Detail

template <class T>
concept Record = requires(T record)
{
    T::Fields(record, Detail::AnyField{});
};

template <class T>
Json ToJson(const T& value)
{
    if constexpr (Record<T>) {
        Json object = Json::Object();
        T::Fields(value, [&](const char* name, const auto& field) { object.Set(name, ToJson(field)); });
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<int>(value));
    } else if constexpr (std::is_constructible_v<Json, T>) {
        return Json(value);
    } else {
        Json array = Json::Array();
        for (const auto& item : value)
            array.Append(ToJson(item));
        return array;
    }
}

/// Writes JSON over a value, member by member: a missing or null member leaves its field as it is.
/// False when something has the wrong type; the target is then partly written.
template <class T>
[[nodiscard]] bool ReadJson(const Json& json, T& target)
{
    if constexpr (Record<T>) {
        bool sound = json.IsObject();
        T::Fields(target, [&](const char* name, auto& field) {
            const Json member = json[name];
            sound = sound && (member.IsNull() || ReadJson(member, field));
        });
        return sound;
    } else if constexpr (std::is_same_v<T, Json>) {
        target = json;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Detail::Take(json.ToBool(), target);
    } else if constexpr (std::is_same_v<T, qint64>) {
        return Detail::Take(json.ToInt64(), target);
    } else if constexpr (std::is_enum_v<T>) {
        return Detail::Take(json.ToInt(), target);
    } else if constexpr (std::is_integral_v<T>) {
        const std::optional<int> number = json.ToInt();
        return number && std::in_range<T>(*number) && Detail::Take(number, target);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Detail::Take(json.ToDouble(), target);
    } else if constexpr (std::is_same_v<T, QString>) {
        return Detail::Take(json.ToString(), target);
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        return Detail::Take(json.ToInts(), target);
    } else {
        target.clear();
        for (const Json& item : json.Items()) {
            if (!ReadJson(item, target.emplace_back()))
                return false;
        }
        return json.IsArray();
    }
}

/// A new value read from JSON, or nothing when the JSON has the wrong shape.
template <class T>
std::optional<T> FromJson(const Json& json)
{
    T value{};
    return ReadJson(json, value) ? std::optional<T>(std::move(value)) : std::nullopt;
}

template <class T>
std::optional<T> FromJsonText(const QByteArray& text)
{
    const std::optional<Json> json = Json::Parse(text);
    return json ? FromJson<T>(*json) : std::nullopt;
}

} // namespace Engine
