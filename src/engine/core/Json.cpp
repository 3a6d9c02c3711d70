/*
 * Wraps a JSON tree of the library behind a shared, untyped pointer. Constructors and Parse make a
 * tree; operator[] and Items hand out values that point into it and share its ownership, so
 * reading copies no subtree. Set and Append detach first, which gives a shared value a copy of its
 * own, so a change does not show through another Json. The converters return nothing on a wrong
 * type instead of throwing.
 */
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <utility>

namespace Engine {
namespace {

using Value = nlohmann::ordered_json;

constexpr int kMaxDepth = 64;

Value& ValueOf(const std::shared_ptr<void>& node)
{
    return *static_cast<Value*>(node.get());
}

std::shared_ptr<void> Own(Value value)
{
    return std::make_shared<Value>(std::move(value));
}

/// Gives the node a tree of its own before it is changed.
Value& Detach(std::shared_ptr<void>& node)
{
    // A member from operator[] shares the count of its whole tree, so a count of one means that no
    // other Json points anywhere into it and a change in place can leave none dangling.
    if (node.use_count() > 1)
        node = Own(ValueOf(node));
    return ValueOf(node);
}

/// Copying and printing a value recurse, and the parser copies members as an object grows, so the depth of
/// a text is checked before it is parsed.
bool IsShallow(const QByteArray& text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // After one backslash a quote stays inside the string; after two it ends the string,
            // as the second backslash is itself escaped.
            inString = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            inString = true;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > kMaxDepth) {
            // Reached at the 65th bracket open at once; 64 still pass.
            return false;
        }
    }
    return true;
}

template <class Integer>
std::optional<Integer> IntegerOf(const Value& value)
{
    const auto narrow = [](auto number) {
        return std::in_range<Integer>(number) ? std::optional(static_cast<Integer>(number)) : std::nullopt;
    };
    // The library counts unsigned numbers as integers too, so they are tested first: read as
    // signed, 2^63 would turn negative. 3000000000 gives nothing as an int but fits a qint64. A
    // number stored as floating point gives nothing, even 3.0.
    if (value.is_number_unsigned())
        return narrow(value.get<std::uint64_t>());
    if (value.is_number_integer())
        return narrow(value.get<std::int64_t>());
    return std::nullopt;
}

/// The double that prints as the float does: 0.1f is written 0.1, not 0.10000000149011612.
double Widen(float value)
{
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.begin(), text.end(), value).ptr;
    double widened = 0;
    std::from_chars(text.data(), end, widened);
    return widened;
}

} // namespace

Json::Json() : _node(Own(nullptr)) {}
Json::Json(bool value) : _node(Own(value)) {}
Json::Json(int value) : _node(Own(value)) {}
Json::Json(qint64 value) : _node(Own(value)) {}
Json::Json(float value) : _node(Own(Widen(value))) {}
Json::Json(double value) : _node(Own(value)) {}
Json::Json(const QString& value) : _node(Own(value.toStdString())) {}
Json::Json(const char* value) : _node(Own(value)) {}
Json::Json(const std::vector<int>& values) : _node(Own(values)) {}

Json Json::Object(std::initializer_list<std::pair<QString, Json>> members)
{
    Json object(Own(Value::object()));
    for (const auto& [key, value] : members)
        object.Set(key, value);
    return object;
}

Json Json::Array()
{
    return Json(Own(Value::array()));
}

std::optional<Json> Json::Parse(const QByteArray& text)
{
    if (!IsShallow(text))
        return std::nullopt;
    // The last argument turns exceptions off, so text that is not JSON yields a discarded value.
    Value value = Value::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return Json(Own(std::move(value)));
}

bool Json::IsNull() const
{
    return ValueOf(_node).is_null();
}

bool Json::IsObject() const
{
    return ValueOf(_node).is_object();
}

bool Json::IsArray() const
{
    return ValueOf(_node).is_array();
}

std::optional<bool> Json::ToBool() const
{
    const Value& value = ValueOf(_node);
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<int> Json::ToInt() const
{
    return IntegerOf<int>(ValueOf(_node));
}

std::optional<qint64> Json::ToInt64() const
{
    return IntegerOf<qint64>(ValueOf(_node));
}

std::optional<double> Json::ToDouble() const
{
    const Value& value = ValueOf(_node);
    // Integers count too, so a stored 3 reads as 3.0.
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<QString> Json::ToString() const
{
    const Value& value = ValueOf(_node);
    if (!value.is_string())
        return std::nullopt;
    return QString::fromStdString(value.get_ref<const std::string&>());
}

std::optional<std::vector<int>> Json::ToInts() const
{
    if (!IsArray())
        return std::nullopt;
    std::vector<int> numbers;
    numbers.reserve(ValueOf(_node).size());
    for (const Value& item : ValueOf(_node)) {
        const std::optional<int> number = IntegerOf<int>(item);
        // One item that is not an int rejects the whole array, while an empty array gives an empty
        // vector.
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

bool Json::Has(const QString& key) const
{
    return ValueOf(_node).contains(key.toStdString());
}

Json Json::operator[](const QString& key) const
{
    Value& value = ValueOf(_node);
    // A value that is not an object also gives end here, so both cases read as null. The node
    // returned points at the member but owns the whole tree, which can thus outlive this Json.
    const auto member = value.find(key.toStdString());
    return member == value.end() ? Json() : Json(Node(_node, &*member));
}

QStringList Json::Keys() const
{
    QStringList keys;
    if (IsObject()) {
        for (const auto& member : ValueOf(_node).items())
            keys.append(QString::fromStdString(member.key()));
    }
    return keys;
}

std::vector<Json> Json::Items() const
{
    std::vector<Json> items;
    if (IsArray()) {
        for (Value& item : ValueOf(_node))
            items.push_back(Json(Node(_node, &item)));
    }
    return items;
}

void Json::Set(const QString& key, Json value)
{
    if (!IsObject())
        *this = Object();
    // Detaching the argument first drops any share it has in this tree, so a.Set("x", a["y"])
    // copies only the member and not all of a.
    Value member = std::move(Detach(value._node));
    Detach(_node)[key.toStdString()] = std::move(member);
}

void Json::Append(Json value)
{
    if (!IsArray())
        *this = Array();
    Value item = std::move(Detach(value._node));
    Detach(_node).push_back(std::move(item));
}

QByteArray Json::Dump() const
{
    // Invalid UTF-8 in a string is replaced, where the default handler would throw.
    return QByteArray::fromStdString(ValueOf(_node).dump(-1, ' ', false, Value::error_handler_t::replace));
}

bool Json::operator==(const Json& other) const
{
    return ValueOf(_node) == ValueOf(other._node);
}

} // namespace Engine
