#pragma once

#include <QString>

#include <concepts>
#include <initializer_list>
#include <variant>

namespace Engine {

/// One argument of Format: a number, a text, or a bool, which reads "True" or "False".
struct FormatArgument
{
    FormatArgument(const QString& text) : value(text) {}
    FormatArgument(const char* text) : value(QString::fromUtf8(text)) {}
    FormatArgument(bool flag) : value(QString(flag ? "True" : "False")) {}
    FormatArgument(std::integral auto number) : value(static_cast<qint64>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}

    std::variant<QString, qint64, float, double> value;
};

QString FormatList(const QString& pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the "{0}" placeholders of a pattern, whatever the locale. A malformed pattern comes back as it is.
template <class... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments)
{
    return FormatList(pattern, {FormatArgument(arguments)...});
}

} // namespace Engine
