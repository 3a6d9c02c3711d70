// The file access of the backend, where names may come from a request.
#pragma once

#include <filesystem>
#include <string>

namespace Server {

// Returns the name when it is a single, visible path component, and throws BadRequest otherwise.
const std::string& SafeName(const std::string& name);

// Makes the folder, when it is missing, so that only the user can enter it.
void MakePrivateFolder(const std::filesystem::path& folder);

// Both throw std::runtime_error on failure. A write replaces the file whole or not at all.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// Moves a damaged file out of the way under a number of its own beside it ("NAME.damaged-N"), keeping the
// five newest such copies, and returns where it went. Throws std::runtime_error when it cannot be moved.
std::filesystem::path SetAside(const std::filesystem::path& path);

} // namespace Server
