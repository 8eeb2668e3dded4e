#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Writes a dictionary: the SQLite database the game queries and the zip
// archive it ships in. The same words give the same bytes.
class DictionaryWriter {
public:
    struct Row {
        std::string word;  // normalized
        bool tutti = false;
        std::uint32_t mask = 0;  // WordMask
        bool known = false;
        // The word as it is written, in lower case, when that differs from
        // its normalized form turned back (día for DIA, não for NAO); ""
        // otherwise.
        std::string spelled;
    };

    // Table `word` (WORD, tutti, mask, known, shown), one row per word, in
    // the order given (byte order); `shown` holds the spelled form or NULL. WORD is the primary key under NOCASE, the
    // collation of SQL LIKE, so the word-exists query is an index lookup.
    // The known words are also a table of their own, `known_word` (WORD,
    // mask), so that a random board reads a few thousand rows, in order.
    // Table `about` (name, value) holds the row `version`: contentVersion
    // of the rows, which the game compares with the version file shipped
    // beside the archive to tell an installed dictionary of another build.
    // Returns that version.
    static std::string writeDatabase(const std::filesystem::path& file, const std::vector<Row>& rows);

    // 16 hex digits of the SHA-256 of the tables' layout and the rows: the
    // same dictionary gives the same version, any change of a word, a mark
    // or the layout another one.
    static std::string contentVersion(const std::vector<Row>& rows);

    // The version file shipped beside an archive: the version and a line
    // end, written under a temporary name and renamed.
    static void writeVersion(const std::filesystem::path& file, const std::string& version);

    // An archive holding the file at its root under entryName, with a
    // fixed date and mode. Written under a temporary name and renamed.
    static void writeArchive(const std::filesystem::path& archive, const std::filesystem::path& file,
                             const std::string& entryName);
};
