#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Writes a dictionary: the SQLite database the game queries and the zip
// archive it ships in. The same words give the same bytes.
class DictionaryWriter {
public:
    // Table `word` (WORD, tutti), one row per word, words in byte order.
    // WORD is the primary key under NOCASE, the collation of SQL LIKE, so
    // the word-exists query is an index lookup.
    static void writeDatabase(const std::filesystem::path& file, const std::vector<std::string>& words,
                              const std::vector<bool>& tutti);

    // An archive holding the file at its root under entryName, with a
    // fixed date and mode. Written under a temporary name and renamed.
    static void writeArchive(const std::filesystem::path& archive, const std::filesystem::path& file,
                             const std::string& entryName);
};
