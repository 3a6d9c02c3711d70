#pragma once

#include <filesystem>

/// Where the build put the executables and the backend's content.
inline std::filesystem::path BinFolder()
{
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

inline std::filesystem::path ContentFolder()
{
    return BinFolder().parent_path() / "share/brimlow/content";
}
