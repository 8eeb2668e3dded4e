#include "game/BDD/DataBaseAccess.h"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <array>

#include "engine/core/Context.h"
#include "game/BDD/SqliteException.h"
#include "game/BDD/WordText.h"
#include "game/BDD/ZipExtractor.h"
#include "library/Scripts/AppParams.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace {

void logLine(engine::LogLevel level, const std::string& text) { engine::log().write(level, text); }

engine::DataFolder& folder() { return engine::ctx().dataFolder(); }

}  // namespace

SQLite::Database DataBaseAccess::getConnection2() { return getConnection2(Idioma::getIdioma()); }

SQLite::Database DataBaseAccess::getConnection2(std::string_view lang) {
    deleteDB(lang);
    if (!folder().exists(getDBName(lang))) install(lang);
    return SQLite::Database(getDBInstallPath(lang).string(), SQLite::OPEN_READONLY);
}

void DataBaseAccess::deleteDB() { deleteDB(Idioma::getIdioma()); }

void DataBaseAccess::deleteDB(std::string_view lang) {
    if (!isDeleteBDD()) return;
    folder().remove(getDBName(lang));
    saveDeleteDBB(true);
}

bool DataBaseAccess::isDeleteBDD() { return engine::prefs().getInt(AppParams::deleteDBB, 0) == 0; }

void DataBaseAccess::saveDeleteDBB(bool isDelete) { engine::prefs().setInt(AppParams::deleteDBB, isDelete ? 1 : 0); }

void DataBaseAccess::discardInstalled(std::string_view lang) { folder().remove(getDBName(lang)); }

std::string DataBaseAccess::getName() { return getName(Idioma::getIdioma()); }

std::string DataBaseAccess::getName(std::string_view lang) {
    static constexpr std::array<std::string_view, 7> kOwnDictionary{"ca", "de", "es", "fr", "it", "nl", "pt"};
    for (std::string_view code : kOwnDictionary) {
        if (lang == code) return WordText::toUpper(code);
    }
    return "EN";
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
    } else if (!folder().write(zipName, *bytes)) {
        logLine(engine::LogLevel::Error, "Could not write " + zipName + " to the data folder (is the disk full?)");
    }
}

void DataBaseAccess::extractArchive(std::string_view lang) {
    const std::string zipName = getDBNameZip(lang);
    if (folder().exists(zipName)) {
        ZipExtractor::Result result = ZipExtractor::extract(getDBInstallPathZip(lang), folder().root());
        if (!result.ok()) logLine(engine::LogLevel::Error, "Extracting " + zipName + ": " + result.error);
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
        SQLite::Statement probe(db, "SELECT WORD, tutti, mask, known FROM word LIMIT 1");
        probe.executeStep();
    } catch (const SQLite::Exception& e) {
        discardInstalled(lang);
        throw SqliteException("The installed dictionary " + dbName + " is not usable: " + e.what());
    }
}
