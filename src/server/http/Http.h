// A request and its response, free of the HTTP library.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Server {

struct UploadedFile
{
    std::string name;
    std::string bytes;
};

struct Request
{
    // The server's own address, for the URLs in an answer.
    std::string origin;
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::string bearerToken;
    std::string body;
    // The part "file" of a multipart form.
    std::optional<UploadedFile> file;
};

struct Response
{
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

} // namespace Server
