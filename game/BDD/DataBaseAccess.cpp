#include "game/BDD/DataBaseAccess.h"

#include <sqlite3.h>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <array>
#include <cstdint>
#include <system_error>

#include "engine/core/Context.h"
#include "engine/services/FileLock.h"
#include "game/BDD/SqliteException.h"
#include "game/BDD/WordText.h"
#include "game/BDD/ZipExtractor.h"
#include "game/Languages/Languages.h"
#include "library/Scripts/AppParams.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace {

void logLine(engine::LogLevel level, const std::string& text) { engine::log().write(level, text); }

engine::DataFolder& folder() { return engine::ctx().dataFolder(); }

// Held while a dictionary is installed or leftovers are cleaned, so that two
// processes on one data folder (the game and a command-line tool) never
// write the same files at once.
constexpr const char* kInstallLock = "dictionaries.lock";

// The largest dictionary an archive may unpack to: six times the largest
// that ships, so a zip bomb stops long before the disk is full.
constexpr std::uint64_t kMaxDictionaryBytes = 64ull << 20;

std::filesystem::path installLockPath() { return folder().root() / kInstallLock; }

// A dictionary file that opens but holds no word cannot judge any word.
void checkHoldsWords(SQLite::Database& db, const std::string& dbName) {
    // A dictionary of an older build lacks the columns the queries test.
    SQLite::Statement probe(db, "SELECT WORD, tutti, mask, known FROM word LIMIT 1");
    if (!probe.executeStep()) throw SQLite::Exception("the dictionary " + dbName + " holds no word", SQLITE_CORRUPT);
    SQLite::Statement known(db, "SELECT WORD, mask FROM known_word LIMIT 1");
}

}  // namespace

SQLite::Database DataBaseAccess::getConnection2() { return getConnection2(Idioma::getIdioma()); }

SQLite::Database DataBaseAccess::getConnection2(std::string_view lang) {
    deleteDB(lang);
    if (!folder().exists(getDBName(lang))) install(lang);
    SQLite::Database db(getDBInstallPath(lang).string(), SQLite::OPEN_READONLY);
    checkHoldsWords(db, getDBName(lang));
    return db;
}

void DataBaseAccess::deleteDB() { deleteDB(Idioma::getIdioma()); }

void DataBaseAccess::deleteDB(std::string_view lang) {
    // A tool that only reads never removes what a running game may use.
    if (!isDeleteBDD() || !engine::prefs().isSaving()) return;
    folder().remove(getDBName(lang));
    saveDeleteDBB(true);
}

bool DataBaseAccess::isDeleteBDD() { return engine::prefs().getInt(AppParams::deleteDBB, 0) == 0; }

void DataBaseAccess::saveDeleteDBB(bool isDelete) { engine::prefs().setInt(AppParams::deleteDBB, isDelete ? 1 : 0); }

void DataBaseAccess::discardInstalled(std::string_view lang) { folder().remove(getDBName(lang)); }

std::string DataBaseAccess::getName() { return getName(Idioma::getIdioma()); }

std::string DataBaseAccess::getName(std::string_view lang) {
    return std::string(Languages::of(lang).dictionary);
}

std::string DataBaseAccess::getDBName() { return getDBName(Idioma::getIdioma()); }
std::string DataBaseAccess::getDBName(std::string_view lang) { return getName(lang) + ".rar"; }
std::string DataBaseAccess::getDBNameZip() { return getDBNameZip(Idioma::getIdioma()); }
std::string DataBaseAccess::getDBNameZip(std::string_view lang) { return getName(lang) + ".zip"; }

std::filesystem::path DataBaseAccess::getDBInstallPath(std::string_view lang) {
    return folder().root() / getDBName(lang);
}

std::filesystem::path DataBaseAccess::getDBInstallPathZip(std::string_view lang) {
    return folder().root() / getDBNameZip(lang);
}

void DataBaseAccess::install(std::string_view lang) {
    engine::FileLock lock(installLockPath(), engine::FileLock::Wait::Yes);
    if (!lock.held()) {
        logLine(engine::LogLevel::Error,
                "Dictionary " + getDBName(lang) + ": cannot lock " + installLockPath().string() + ": " + lock.error().message());
    }
    // Another process may have installed it while this one waited.
    if (folder().exists(getDBName(lang))) {
        checkInstalled(lang);
        return;
    }
    logLine(engine::LogLevel::Info, "Database not in Persistent path");
    copyArchive(lang);
    logLine(engine::LogLevel::Info, "Database written");
    extractArchive(lang);
    checkInstalled(lang);
}

// Copies the packed archive into the data folder, next to where the
// database goes.
void DataBaseAccess::copyArchive(std::string_view lang) {
    const std::string zipName = getDBNameZip(lang);
    auto bytes = engine::ctx().resources().loadBytes(zipName);
    if (!bytes) {
        logLine(engine::LogLevel::Error, "Dictionary archive " + zipName + " is not in the asset folder");
    } else if (std::error_code error; !folder().write(zipName, *bytes, error)) {
        logLine(engine::LogLevel::Error,
                "Could not write " + zipName + " to the data folder " + folder().root().string() + ": " + error.message());
    }
}

void DataBaseAccess::extractArchive(std::string_view lang) {
    const std::string zipName = getDBNameZip(lang);
    if (folder().exists(zipName)) {
        const ZipExtractor::Result result =
            ZipExtractor::extractEntry(getDBInstallPathZip(lang), getDBName(lang), folder(), kMaxDictionaryBytes);
        if (!result.ok()) logLine(engine::LogLevel::Error, "Extracting " + zipName + ": " + result.error);
        if (result.ignored > 0) {
            logLine(engine::LogLevel::Info, "Extracting " + zipName + ": left " + std::to_string(result.ignored) +
                                                " other entries in the archive");
        }
    }
    folder().remove(zipName);
}

// A database that cannot be read is removed at once, so that it never
// stands in the way of the next installation.
void DataBaseAccess::checkInstalled(std::string_view lang) {
    const std::string dbName = getDBName(lang);
    if (!folder().exists(dbName)) throw SqliteException("The dictionary " + dbName + " could not be installed");
    try {
        SQLite::Database db(getDBInstallPath(lang).string(), SQLite::OPEN_READONLY);
        checkHoldsWords(db, dbName);
    } catch (const SQLite::Exception& e) {
        discardInstalled(lang);
        throw SqliteException("The installed dictionary " + dbName + " is not usable: " + e.what());
    }
}

void DataBaseAccess::removeLeftovers() {
    // A process installing right now holds the lock: its files are no
    // leftovers, and the next start cleans what it may leave.
    engine::FileLock lock(installLockPath(), engine::FileLock::Wait::No);
    if (!lock.held()) return;
    const int temporary = folder().removeTemporaryFiles();
    if (temporary > 0) {
        logLine(engine::LogLevel::Info,
                "Removed " + std::to_string(temporary) + " temporary files left by an interrupted write");
    }
    for (const Languages::Entry& language : Languages::kAll) {
        if (!language.game) continue;
        const std::string_view lang = language.code;
        // The archive and the part file of the older extraction.
        for (const std::string& name : {getDBNameZip(lang), getDBName(lang) + ".part"}) {
            if (folder().remove(name)) logLine(engine::LogLevel::Info, "Removed " + name + " left by an interrupted installation");
        }
    }
}
