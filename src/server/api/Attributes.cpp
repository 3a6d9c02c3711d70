/*
 * Parses a request body into a read-only JSON object and hands out its members with checks on type
 * and range. Parse makes the root, and the typed getters reach their value through Member, which
 * turns a missing or null member into BadRequest before the type is looked at. Nested objects are
 * Attributes too: they point into the same parsed tree and keep it alive, so they may outlive the
 * object they came from.
 */
#include "server/api/Attributes.h"

#include "server/Failure.h"

#include <nlohmann/json.hpp>

namespace Server {

namespace {

constexpr int kMaxDepth = 32;
constexpr int kMaxKeysAndObjects = 10000;
constexpr std::size_t kMaxTextLength = 4096;

BadRequest MustBe(const std::string& name, const std::string& kind)
{
    return BadRequest("'" + name + "' must be " + kind);
}

// The type test comes first: 5.0 is a floating-point number in JSON and is refused, while
// 2147483648 is an integer but one past the upper limit.
int ToInteger(const Json& value, const std::string& name)
{
    // A double holds every 32-bit integer exactly, and cannot wrap a huge one into range.
    if (!value.is_number_integer() || value.get<double>() < std::numeric_limits<int>::min() ||
        value.get<double>() > std::numeric_limits<int>::max())
        throw MustBe(name, "a 32-bit integer");
    return value.get<int>();
}

} // namespace

Attributes::Attributes(std::shared_ptr<const Json> object) : _object(std::move(object)) {}

Attributes Attributes::Parse(const std::string& body)
{
    // Writing JSON back recurses by depth, and reading an object takes time by the square of its size.
    int keysAndObjects = 0;
    // Runs while parsing, so an oversized body is given up midway. {"a":{"b":1}} counts as 4, two
    // objects and two keys; list elements that are plain values count nothing.
    const auto limit = [&](int depth, Json::parse_event_t event, const Json&) {
        if (event == Json::parse_event_t::key || event == Json::parse_event_t::object_start)
            ++keysAndObjects;
        if (depth > kMaxDepth || keysAndObjects > kMaxKeysAndObjects)
            throw BadRequest("The body is too complex");
        return true;
    };
    // Malformed JSON does not throw here but yields a discarded value, which is no object and so
    // fails the next check. The callback's BadRequest still passes through, as the flag silences
    // just the parser's own errors.
    Json parsed = body.empty() ? Json::object() : Json::parse(body, limit, /*allow_exceptions=*/false);
    if (!parsed.is_object())
        throw BadRequest("The body must be a JSON object");
    return Attributes(std::make_shared<const Json>(std::move(parsed)));
}

bool Attributes::Has(const std::string& name) const
{
    return _object->contains(name) && !_object->at(name).is_null();
}

bool Attributes::Flag(const std::string& name) const
{
    const Json& value = Member(name);
    if (!value.is_boolean())
        throw MustBe(name, "true or false");
    return value.get<bool>();
}

int Attributes::Integer(const std::string& name, int minimum) const
{
    const int value = ToInteger(Member(name), name);
    if (value < minimum)
        throw MustBe(name, "at least " + std::to_string(minimum));
    return value;
}

// One bad element refuses the whole list, and the error names it as "name[]" without its position.
std::vector<int> Attributes::Integers(const std::string& name) const
{
    std::vector<int> values;
    for (const Json& value : List(name))
        values.push_back(ToInteger(value, name + "[]"));
    return values;
}

std::string Attributes::Text(const std::string& name) const
{
    // get_ptr gives null for any other type instead of converting. The limit counts bytes, so
    // non-ASCII text reaches it with fewer characters.
    const auto* text = Member(name).get_ptr<const std::string*>();
    if (!text || text->size() > kMaxTextLength)
        throw MustBe(name, "a text of at most " + std::to_string(kMaxTextLength) + " bytes");
    return *text;
}

std::string Attributes::NonEmptyText(const std::string& name) const
{
    std::string text = Text(name);
    if (text.empty())
        throw BadRequest("'" + name + "' must not be empty");
    return text;
}

Attributes Attributes::Object(const std::string& name) const
{
    return Nested(Member(name), name);
}

std::vector<Attributes> Attributes::Objects(const std::string& name) const
{
    std::vector<Attributes> objects;
    for (const Json& value : List(name))
        objects.push_back(Nested(value, name + "[]"));
    return objects;
}

// Text checks each member, so a null one is refused as missing rather than skipped.
std::map<std::string, std::string> Attributes::AsTexts() const
{
    std::map<std::string, std::string> texts;
    for (const auto& member : _object->items())
        texts.emplace(member.key(), Text(member.key()));
    return texts;
}

// Writes the parsed tree back, so the result is compact and need not match the bytes that were
// sent.
std::string Attributes::AsJsonText() const
{
    return _object->dump();
}

const Json& Attributes::Member(const std::string& name) const
{
    if (!Has(name))
        throw BadRequest("'" + name + "' is missing");
    return _object->at(name);
}

const Json& Attributes::List(const std::string& name) const
{
    const Json& value = Member(name);
    if (!value.is_array())
        throw MustBe(name, "a list");
    return value;
}

Attributes Attributes::Nested(const Json& value, const std::string& name) const
{
    if (!value.is_object())
        throw MustBe(name, "an object");
    // Shares the ownership of the whole body.
    return Attributes(std::shared_ptr<const Json>(_object, &value));
}

} // namespace Server
