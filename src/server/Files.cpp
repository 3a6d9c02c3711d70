/*
 * Checks names, reads and writes whole files, and moves damaged ones aside. WriteFile fills a
 * draft whose name starts with a dot, which SafeName refuses, so no accepted name can be that of a
 * draft. SetAside numbers its copies from what DamagedCopies finds in the folder.
 */
#include "server/Files.h"

#include "server/Failure.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace Server {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxNameLength = 128;
constexpr std::size_t kSetAsideCopies = 5;
constexpr std::string_view kDamagedSuffix = ".damaged";

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// The numbers of the damaged copies of the file, the oldest first; 0 is one without a number.
std::vector<std::pair<int, fs::path>> DamagedCopies(const fs::path& path)
{
    const std::string prefix = path.filename().string() + std::string(kDamagedSuffix);
    std::vector<std::pair<int, fs::path>> copies;
    std::error_code error;
    // A folder that cannot be opened counts as one without copies, since the error code keeps the
    // iterator from throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const std::string rest = name.substr(prefix.size());
        int number = 0;
        if (!rest.empty()) {
            // For "a.db", the name "a.db.damaged-3" leaves "-3" and gives 3. "-3x" is skipped
            // because the number must reach the end, and "--3" because it reads as -3.
            const auto [end, failed] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), number);
            if (rest.front() != '-' || failed != std::errc() || end != rest.data() + rest.size() ||
                number <= 0)
                continue;
        }
        copies.emplace_back(number, entry.path());
    }
    // Sorting by number puts 10 after 9, which sorting by name would not.
    std::ranges::sort(copies);
    return copies;
}

} // namespace

const std::string& SafeName(const std::string& name)
{
    // Without '/' among the characters a name cannot reach another folder, and the ban on a
    // leading '.' also rules out "..".
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.' ||
        !std::ranges::all_of(name, IsNameCharacter))
        throw BadRequest("A name holds only letters, digits, '_', '-' and '.', and does not start with '.'");
    return name;
}

void MakePrivateFolder(const fs::path& folder)
{
    // True only when the folder was made, so the permissions of an existing one stay as they are.
    if (fs::create_directories(folder))
        fs::permissions(folder, fs::perms::owner_all);
}

std::string ReadFile(const fs::path& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    // "data/x.json" is drafted as "data/.x.json", in the same folder, so that the rename stays
    // within one file system.
    const fs::path draft = (path.parent_path() / ".").concat(path.filename().string());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so a full disk shows in the check below, before the old file
    // is replaced.
    file.close();
    if (!file)
        throw std::runtime_error("Cannot write " + path.string());
    fs::rename(draft, path);
}

fs::path SetAside(const fs::path& path)
{
    std::vector<std::pair<int, fs::path>> copies = DamagedCopies(path);
    const int number = copies.empty() ? 1 : copies.back().first + 1;
    fs::path copy = path;
    copy += std::string(kDamagedSuffix) + "-" + std::to_string(number);
    std::error_code error;
    fs::rename(path, copy, error);
    if (error)
        throw std::runtime_error(path.string() + " is damaged and cannot be set aside: " + error.message());
    copies.emplace_back(number, copy);
    // The new copy counts too: with 3 to 7 present, 8 is added and 3 removed. A failed removal is
    // ignored.
    for (std::size_t drop = 0; drop + kSetAsideCopies < copies.size(); ++drop)
        fs::remove(copies[drop].second, error);
    return copy;
}

} // namespace Server
