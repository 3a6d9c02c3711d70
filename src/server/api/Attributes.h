// The JSON object of a request. A member that is missing or of the wrong type throws BadRequest.
#pragma once

#include "server/Json.h"

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Server {

class Attributes
{
public:
    // An empty body is an empty object.
    static Attributes Parse(const std::string& body);

    // A member that is null counts as missing.
    bool Has(const std::string& name) const;

    bool Flag(const std::string& name) const;
    int Integer(const std::string& name, int minimum = std::numeric_limits<int>::min()) const;
    std::vector<int> Integers(const std::string& name) const;
    std::string Text(const std::string& name) const;
    std::string NonEmptyText(const std::string& name) const;
    Attributes Object(const std::string& name) const;
    std::vector<Attributes> Objects(const std::string& name) const;

    // This object, whose members must all be texts.
    std::map<std::string, std::string> AsTexts() const;
    std::string AsJsonText() const;

private:
    explicit Attributes(std::shared_ptr<const Json> object);

    const Json& Member(const std::string& name) const;
    const Json& List(const std::string& name) const;
    Attributes Nested(const Json& value, const std::string& name) const;

    std::shared_ptr<const Json> _object;
};

} // namespace Server
