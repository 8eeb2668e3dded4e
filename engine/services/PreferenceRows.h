#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/services/MemoryPreferenceStore.h"

namespace SQLite {
class Column;
}

namespace engine {

// The rows of the preference file's table `prefs(key, kind, value)`: how a
// row becomes a value, and what of a damaged file can still be read.
class PreferenceRows {
public:
    // How each value is tagged in the `kind` column. The numbers are on
    // disk: never renumber them.
    enum Kind : int { KindInt = 0, KindFloat = 1, KindString = 2 };

    // Takes one row into `values`. A row whose value does not match its
    // kind is skipped rather than guessed at; the setters overwrite it.
    static void take(MemoryPreferenceStore& values, const std::string& key, std::int64_t kind,
                     const SQLite::Column& value);

    struct Salvage {
        MemoryPreferenceStore values;
        int count = 0;  // values recovered
    };
    // Every row of a damaged file (with its write-ahead log) that SQLite
    // can still read, by every way it offers to reach them: the table from
    // either end, each row the key index names, each row by its number.
    // Reads a private copy, so the file is never written; an unreadable
    // file gives nothing.
    static Salvage salvage(const std::filesystem::path& file);
    // Reads every value of a sound file and its write-ahead log from a
    // private copy: for a folder where SQLite cannot make the log's
    // shared-memory file. False, with the reason, when it cannot.
    static bool readCopy(const std::filesystem::path& file, MemoryPreferenceStore& values, std::string& why);
};

}  // namespace engine
