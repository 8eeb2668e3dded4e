#pragma once

#include <cstdint>

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "game/BDD/KeptConnection.h"
#include "game/BDD/ZipExtractor.h"

namespace engine {
class DataFolder;
class LogSink;
class Resources;
}  // namespace engine

// The dictionary files of each game language: their names, their
// installation from the packed archive into the data folder, and the
// connection a query opens on them. Every operation without a language
// works on the current one (Idioma::getIdioma).
class DataBaseAccess {
public:
    // Runs the reset check and, when the file is missing, the installation
    // (under a lock of the data folder, so that two processes never install
    // at once); then opens a new read-only connection. Throws
    // SqliteException when the dictionary cannot be installed (its cause
    // DiskFull when the disk has no room for it), and
    // SQLite::Exception when the installed file is unusable (not a regular
    // file, not a database, or a word table without words).
    static SQLite::Database getConnection2();
    static SQLite::Database getConnection2(std::string_view lang);

    // The connection the game's queries share: opened once per language as
    // getConnection2 opens one (the reset check, the installation and the
    // check of the file happen then, not at each query), and kept until the
    // context ends or the file is discarded. Main thread only.
    static KeptConnection& keptConnection(std::string_view lang);

    // The largest dictionary an archive may unpack to: six times the
    // largest that ships, so a zip bomb stops long before the disk is full.
    static constexpr std::uint64_t maxDictionaryBytes = 64ull << 20;

    // What an installation reaches: the data folder, the packed files and
    // the log. A thread other than the main one is given the context's,
    // taken on the main thread (here()), and never reaches the context.
    struct Place {
        const engine::DataFolder& folder;
        const engine::Resources& resources;
        engine::LogSink& log;
    };
    static Place here();

    // Installs the dictionary when it is missing, or again when the
    // installed one is of another version than the one shipped (a data
    // folder of an older build), then opens a new connection as
    // getConnection2 does, without the reset check (which writes the
    // preference store). With a place, for a thread other than the main
    // one. The shipped version is the text resource NAME.version beside the
    // archive (made with it by the dictionary builder), the installed one
    // the row `version` of the database's table `about`; with no version
    // shipped, the installed dictionary is kept as it is. When the shipped
    // one cannot be installed, the installed one stays and serves.
    static SQLite::Database openInstalled(std::string_view lang);
    static SQLite::Database openInstalled(const Place& place, std::string_view lang);

    // The reset check: once per reset key, the installed file of the
    // language is deleted.
    static void deleteDB();
    static void deleteDB(std::string_view lang);
    static bool isDeleteBDD();
    static void saveDeleteDBB(bool isDelete);

    // Removes the installed file of a language that turned out unusable,
    // and forgets its kept connection, so that the next query installs a
    // fresh copy. Main thread only.
    static void discardInstalled(std::string_view lang);

    // Removes what an installation or a write killed halfway left in the
    // data folder: temporary files, archives. Run at the game's start; it
    // does nothing while another process installs a dictionary.
    static void removeLeftovers();

    // "CA" for ca and so on; "EN" for en and any other code.
    static std::string getName();
    static std::string getName(std::string_view lang);
    static std::string getDBName();
    static std::string getDBName(std::string_view lang);
    // The version shipped beside the archive, "" when there is none.
    static std::string shippedVersion(std::string_view lang);
    static std::string shippedVersion(const Place& place, std::string_view lang);
    // The text resource of the shipped version: "ES.version" (ES.version.txt).
    static std::string getDBNameVersion(std::string_view lang);
    static std::string getDBNameZip();
    static std::string getDBNameZip(std::string_view lang);
    static std::filesystem::path getDBInstallPath(std::string_view lang);
    static std::filesystem::path getDBInstallPathZip(std::string_view lang);

private:
    static void install(const Place& place, std::string_view lang);
    // Unpacks the archive over the installed file (through a temporary
    // file and a rename); what went wrong, diskFull for lack of room.
    static ZipExtractor::Result extractArchive(const Place& place, std::string_view lang);
    // Opens the installed file read-only, never through a link and only
    // when it is a regular file, and checks that it holds words.
    static SQLite::Database openChecked(const Place& place, std::string_view lang);
    // The version an installed dictionary holds, "" for one of an older build.
    static std::string installedVersion(SQLite::Database& db);
    // Replaces the installed dictionary by the shipped one, under the
    // installation's lock; false when the installed one stays (the
    // archive is missing or cannot be unpacked, the disk is full).
    static bool replaceStale(const Place& place, std::string_view lang, const std::string& shipped);
};
