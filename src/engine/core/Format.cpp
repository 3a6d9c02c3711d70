/*
 * Fills a pattern that is known only at run time: "{} of {}" with 3 and 5 gives "3 of 5". With the
 * 3 alone fmt throws, and the caller gets the pattern back unfilled.
 */
#include "engine/core/Format.h"

#include "engine/core/Console.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace Engine {

QString FormatList(const QString& pattern, std::initializer_list<FormatArgument> arguments)
{
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    const auto add = [&store]<class T>(const T& value) {
        // QString is passed to fmt as UTF-8 in a std::string.
        if constexpr (std::is_same_v<T, QString>)
            store.push_back(value.toStdString());
        else
            store.push_back(value);
    };
    for (const FormatArgument& argument : arguments)
        std::visit(add, argument.value);

    try {
        return QString::fromStdString(fmt::vformat(pattern.toStdString(), store));
    } catch (const fmt::format_error& error) {
        Console::Error("Bad format \"" + pattern + "\": " + error.what());
        return pattern;
    }
}

} // namespace Engine
