// Good copies of the database beside it, the check of the database before it is used, and what takes the
// place of a damaged one: the newest good copy or, when there is none, a new database.
#pragma once

#include "server/store/Database.h"
#include "server/store/Recovery.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Server {

class Safekeeping
{
public:
    // The database's file and the script that makes its tables.
    Safekeeping(std::filesystem::path file, const char* schema);

    // Checks the file before it is opened, and replaces it when it is damaged. Throws std::runtime_error when
    // a damaged file cannot be set aside or a copy cannot be put in its place.
    Recovery Prepare() const;
    // Keeps a copy of the open database, which becomes the newest; the one before is kept as well. Answers
    // with what went wrong, and keeps the copies that there were, when the new one is not sound.
    std::optional<std::string> KeepCopy(Database& database, std::int64_t now) const;

    // What is wrong with a database file, or nothing when it is whole and holds the backend's tables.
    std::optional<std::string> Problem(const std::filesystem::path& file) const;
    // The kept copies, the newest first.
    std::vector<std::filesystem::path> Copies() const;

private:
    std::filesystem::path CopyPath(int number) const;
    std::filesystem::path Sibling(const std::string& suffix) const;

    std::filesystem::path _file;
    const char* _schema;
};

} // namespace Server
