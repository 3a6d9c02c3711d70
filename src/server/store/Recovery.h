// What the check of the database found when the backend started.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Server {

struct Recovery
{
    enum class Outcome {
        // The database was sound, or there was none yet.
        Sound,
        // It was damaged and the newest good copy took its place.
        Restored,
        // It was damaged and no copy was good, so a new database was begun.
        Begun,
    };

    Outcome outcome = Outcome::Sound;
    // What was wrong with the database.
    std::string problem;
    // Where the damaged database went; empty when it was missing.
    std::filesystem::path setAsideAs;
    // When the restored copy was kept, in seconds since 1970-01-01 UTC.
    std::int64_t copyTime = 0;

    // One sentence for the operator's terminal; empty when the database was sound.
    std::string Describe() const;
};

} // namespace Server
