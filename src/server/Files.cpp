#include "server/Files.h"

#include "server/Failure.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Server {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxNameLength = 128;

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

} // namespace

const std::string& SafeName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.' ||
        !std::ranges::all_of(name, IsNameCharacter))
        throw BadRequest("A name holds only letters, digits, '_', '-' and '.', and does not start with '.'");
    return name;
}

void MakePrivateFolder(const fs::path& folder)
{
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
    const fs::path draft = (path.parent_path() / ".").concat(path.filename().string());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    file.close();
    if (!file)
        throw std::runtime_error("Cannot write " + path.string());
    fs::rename(draft, path);
}

} // namespace Server
