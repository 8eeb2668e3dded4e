#pragma once

#include <filesystem>
#include <string>

#include "engine/services/PreferenceRows.h"

namespace SQLite {
class Database;
}

namespace engine {

// The copy of the last good preference file, beside it as
// "<file>.backup": made when the file has just been found sound, read when
// the file is found damaged, so that a file damaged beyond reading still
// gives back what it held then.
class PreferenceBackup {
public:
    static std::filesystem::path pathOf(const std::filesystem::path& file);

    // Copies the open, checked database into the backup with SQLite's
    // online backup: into a new file first (no link followed), synced,
    // then renamed over the old backup, so a stopped copy never replaces a
    // good one. "" when done, else the reason.
    static std::string make(SQLite::Database& from, const std::filesystem::path& file);

    // Adds to `salvaged` every value of the backup whose key it lacks: a
    // value read from the damaged file is newer than the backup's. The
    // number of values added.
    static int fillFrom(const std::filesystem::path& file, PreferenceRows::Salvage& salvaged);
};

}  // namespace engine
