/*
 * Decides at the start whether the SQLite file can be used, swaps a damaged one for a kept copy,
 * and makes those copies while the database is open. Prepare has to finish before anything opens
 * the database, because it renames and removes files under it. Prepare and KeepCopy judge files by
 * the same test, Problem. Both write under a draft name and rename at the end, so a half-written
 * file does not come to bear a real name.
 */
#include "server/store/Safekeeping.h"

#include "server/Files.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

namespace Server {

namespace fs = std::filesystem;

namespace {

// How many good copies are kept: should the newest be spoilt on the disk, the one before still serves.
constexpr int kCopies = 2;
// The smallest page that SQLite writes; a database holds at least one.
constexpr std::uintmax_t kSmallestDatabase = 512;

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Rows = std::vector<std::vector<std::string>>;

Connection Open(const std::string& name)
{
    // SQLite can hand back a connection even when opening fails, so it gets its owner before the
    // result is looked at; the error text is read from it too. Without the create flag, a missing
    // file is an error and not a new database.
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    Connection connection(opened, sqlite3_close);
    if (result != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(connection.get()));
    return connection;
}

Rows Query(sqlite3* connection, const char* sql)
{
    Rows rows;
    // SQLite calls this once for each row; answering 0 lets it go on. A null column becomes an
    // empty string.
    const auto collect = [](void* into, int count, char** values, char**) {
        auto& row = static_cast<Rows*>(into)->emplace_back();
        for (int column = 0; column < count; ++column)
            row.emplace_back(values[column] ? values[column] : "");
        return 0;
    };
    if (sqlite3_exec(connection, sql, collect, &rows, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(connection));
    return rows;
}

// Each table's columns, with their declared types.
std::map<std::string, Rows> Tables(sqlite3* connection)
{
    std::map<std::string, Rows> tables;
    // Ordering by cid keeps the columns in their declared order, so two tables compare equal only
    // when names, types and order agree. The first_start table gives {{"time", "INTEGER"}}.
    for (const auto& row : Query(connection, "SELECT m.name, p.name, p.type FROM sqlite_schema AS m "
                                             "JOIN pragma_table_info(m.name) AS p WHERE m.type = 'table' "
                                             "ORDER BY m.name, p.cid"))
        tables[row[0]].push_back({row[1], row[2]});
    return tables;
}

std::int64_t SecondsOf(fs::file_time_type time)
{
    using namespace std::chrono;
    // The file clock may count from another epoch, so the time is converted to the system clock
    // before its seconds are taken.
    return duration_cast<seconds>(file_clock::to_sys(time).time_since_epoch()).count();
}

fs::file_time_type TimeOf(std::int64_t seconds)
{
    using namespace std::chrono;
    return file_clock::from_sys(sys_seconds(std::chrono::seconds(seconds)));
}

std::string UtcText(std::int64_t seconds)
{
    // Zero seconds give "1970-01-01 00:00 UTC".
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &parts);
    return text;
}

} // namespace

std::string Recovery::Describe() const
{
    if (outcome == Outcome::Sound)
        return "";
    std::string text = "The database was damaged (" + problem + ")";
    if (!setAsideAs.empty())
        text += " and was set aside as " + setAsideAs.string();
    if (outcome == Outcome::Restored)
        return text + "; the copy kept at " + UtcText(copyTime) + " took its place.";
    return text + "; no good copy of it was kept, so a new one was begun and every player starts anew.";
}

Safekeeping::Safekeeping(fs::path file, const char* schema) : _file(std::move(file)), _schema(schema) {}

fs::path Safekeeping::CopyPath(int number) const
{
    return Sibling(".copy-" + std::to_string(number));
}

fs::path Safekeeping::Sibling(const std::string& suffix) const
{
    // += appends to the name without a separator, so "-wal" gives backend.sqlite-wal, the name
    // that SQLite itself uses, and not a file inside a folder.
    fs::path sibling = _file;
    return sibling += suffix;
}

std::vector<fs::path> Safekeeping::Copies() const
{
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    for (int number = 1; number <= kCopies; ++number) {
        // A copy that does not exist sets the error and is left out.
        std::error_code error;
        const fs::file_time_type time = fs::last_write_time(CopyPath(number), error);
        if (!error)
            found.emplace_back(time, CopyPath(number));
    }
    // The time decides, not the number. For equal times the stable sort leaves the lower number
    // first, which is the one KeepCopy wrote later.
    std::ranges::stable_sort(found, std::ranges::greater(), &decltype(found)::value_type::first);
    std::vector<fs::path> copies;
    for (auto& [time, path] : found)
        copies.push_back(std::move(path));
    return copies;
}

std::optional<std::string> Safekeeping::Problem(const fs::path& file) const
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        return "it cannot be read: " + error.message();
    // SQLite takes a file of no bytes for a valid empty database, so the check below would pass
    // it.
    if (size < kSmallestDatabase)
        return size == 0 ? "it is empty" : "it holds only " + std::to_string(size) + " bytes";
    try {
        const Connection connection = Open(file.string());
        const Rows check = Query(connection.get(), "PRAGMA quick_check");
        // A sound file gives the single row "ok"; otherwise the rows tell what is wrong, and the
        // first is reported.
        if (check != Rows{{"ok"}})
            return "the check finds " + (check.empty() ? "nothing" : check.front().front());

        // Running the script in memory gives the tables to compare with, so there is no second
        // list to maintain. A table that the file lacks is no problem, because the script creates
        // it later; an unknown table or a differing column is one.
        const Connection expected = Open(":memory:");
        Query(expected.get(), _schema);
        const std::map<std::string, Rows> tables = Tables(expected.get());
        for (const auto& [name, columns] : Tables(connection.get())) {
            if (!tables.contains(name) || tables.at(name) != columns)
                return "it holds a table \"" + name + "\" that the backend does not know";
        }
        return std::nullopt;
    } catch (const std::runtime_error& failure) {
        // Failing to open or query the file counts as a problem as well, for instance when it is
        // not a database.
        return failure.what();
    }
}

Recovery Safekeeping::Prepare() const
{
    Recovery recovery;
    std::error_code error;
    // The link itself is looked at, not its target: a link to a missing file counts as existing,
    // and the read test below then stops the start.
    const bool exists = fs::exists(fs::symlink_status(_file, error));
    const std::vector<fs::path> copies = Copies();
    if (!exists && copies.empty())
        return recovery;
    if (exists) {
        // A file that may not be read is not damaged, and may well be newer than any copy.
        if (!fs::is_directory(_file, error) && !std::ifstream(_file))
            throw std::runtime_error(_file.string() + " cannot be read: " + std::strerror(errno));
        const std::optional<std::string> problem = Problem(_file);
        if (!problem)
            return recovery;
        recovery.problem = *problem;
        recovery.setAsideAs = SetAside(_file);
    } else {
        recovery.problem = "it is missing";
    }
    // The log of changes belongs to the damaged file, and would be played into the one that replaces it.
    if (fs::exists(Sibling("-wal"), error))
        SetAside(Sibling("-wal"));
    // A leftover journal would be rolled back into the file that takes the damaged one's place.
    fs::remove(Sibling("-shm"), error);
    fs::remove(Sibling("-journal"), error);

    // This stands unless a copy below proves good.
    recovery.outcome = Recovery::Outcome::Begun;
    // If copy 1 is spoilt and copy 2 is good, copy 1 is set aside and copy 2 is restored.
    for (const fs::path& copy : copies) {
        if (Problem(copy)) {
            SetAside(copy);
            continue;
        }
        // The copy itself stays where it is. An interrupted restore leaves a draft, which the next
        // one overwrites.
        const fs::path draft = Sibling(".restoring");
        fs::copy_file(copy, draft, fs::copy_options::overwrite_existing);
        fs::rename(draft, _file);
        recovery.outcome = Recovery::Outcome::Restored;
        recovery.copyTime = SecondsOf(fs::last_write_time(copy));
        break;
    }
    return recovery;
}

std::optional<std::string> Safekeeping::KeepCopy(Database& database, std::int64_t now) const
{
    const fs::path draft = Sibling(".copying");
    std::error_code error;
    // Checking the draft opens it with SQLite, which may leave files beside it, so they go
    // together.
    const auto drop = [&] {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            fs::remove(fs::path(draft) += suffix, error);
    };
    // An interrupted run may have left a draft, and the backup goes to a new file.
    drop();
    try {
        database.BackUpTo(draft);
    } catch (const std::runtime_error& failure) {
        drop();
        return std::string("The database cannot be copied: ") + failure.what();
    }
    // The check comes before the renaming, so an unsound copy does not push out a good one.
    if (const std::optional<std::string> problem = Problem(draft)) {
        drop();
        return "The copy of the database is not sound (" + *problem + ")";
    }
    // Copies sorts by this time and Prepare reports it, so it is set to the caller's clock.
    fs::last_write_time(draft, TimeOf(now), error);
    // Counting down frees each number before it is filled. With two copies, copy 1 replaces copy 2
    // and the draft then becomes copy 1.
    for (int number = kCopies - 1; number >= 1; --number) {
        if (fs::exists(CopyPath(number), error))
            fs::rename(CopyPath(number), CopyPath(number + 1), error);
    }
    fs::rename(draft, CopyPath(1), error);
    if (error) {
        drop();
        return "The copy of the database cannot be kept: " + error.message();
    }
    return std::nullopt;
}

} // namespace Server
