// The ways a request can fail. Throwing one rolls the request's transaction back.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Server {

class Failure : public std::runtime_error
{
public:
    Failure(int status, std::string code, const std::string& message)
        : std::runtime_error(message), _status(status), _code(std::move(code))
    {
    }

    int Status() const { return _status; }
    const std::string& Code() const { return _code; }

private:
    int _status;
    std::string _code;
};

// A sound request that the rules do not allow.
struct Refusal : Failure
{
    Refusal(std::string code, const std::string& message) : Failure(200, std::move(code), message) {}
};

struct BadRequest : Failure
{
    explicit BadRequest(const std::string& message) : Failure(400, "BadRequest", message) {}
};

struct Unauthorized : Failure
{
    Unauthorized() : Failure(401, "Unauthorized", "This request needs the token of a login") {}
};

struct NotFound : Failure
{
    explicit NotFound(const std::string& what) : Failure(404, "NotFound", "There is no " + what) {}
};

} // namespace Server
