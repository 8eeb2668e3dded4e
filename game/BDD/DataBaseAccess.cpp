#include "game/BDD/DataBaseAccess.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>
#include <system_error>

#include "engine/services/RegularFile.h"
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

std::filesystem::path installLockPath(const engine::DataFolder& place) { return place.root() / kInstallLock; }

// The installation's lock, waited for while another process holds it. One
// that cannot be taken is logged, and the installation goes on without it.
class InstallLock {
public:
    InstallLock(const DataBaseAccess::Place& place, const std::string& dbName)
        : path_(installLockPath(place.folder)), lock_(path_, engine::FileLock::Wait::Yes) {
        if (lock_.held()) return;
        place.log.write(engine::LogLevel::Error,
                        "Dictionary " + dbName + ": cannot lock " + path_.string() + ": " + lock_.error().message());
    }

private:
    std::filesystem::path path_;
    engine::FileLock lock_;
};

// A dictionary file that opens but holds no word cannot judge any word.
void checkHoldsWords(SQLite::Database& db, const std::string& dbName) {
    // A dictionary of an older build lacks the columns the queries test.
    SQLite::Statement probe(db, "SELECT WORD, tutti, mask, known FROM word LIMIT 1");
    if (!probe.executeStep()) throw SQLite::Exception("the dictionary " + dbName + " holds no word", SQLITE_CORRUPT);
    SQLite::Statement known(db, "SELECT WORD, mask FROM known_word LIMIT 1");
}

// Refuses what is not a regular file before SQLite opens it: a link (the
// open does not follow it), a folder, or a FIFO (opened without waiting for
// a writer, which a plain open would do forever).
void checkRegularFile(const std::filesystem::path& file, const std::string& dbName) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw SQLite::Exception("cannot open the dictionary " + dbName + ": " +
                                    (error == ELOOP ? std::string("it is a link") : std::generic_category().message(error)),
                                SQLITE_CANTOPEN);
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    if (!regular) throw SQLite::Exception("the dictionary " + dbName + " is not a regular file", SQLITE_CANTOPEN);
    // SQLite opens the journal's name too (to look for a hot journal),
    // following a link there and waiting forever on a FIFO.
    if (std::string why = engine::RegularFile::databaseRefusal(file); !why.empty())
        throw SQLite::Exception("cannot open the dictionary " + dbName + ": " + why, SQLITE_CANTOPEN);
}

// SQLite refuses a link at the file's name (3.31 and later; the check
// above refuses it anyway).
#ifdef SQLITE_OPEN_NOFOLLOW
constexpr int kNoFollow = SQLITE_OPEN_NOFOLLOW;
#else
constexpr int kNoFollow = 0;
#endif

// The kept connections of the installed context, one per database file.
struct KeptConnections {
    std::map<std::string, std::unique_ptr<KeptConnection>, std::less<>> byName;
};

KeptConnections& keptConnections() {
    engine::Context& context = engine::ctx();
    if (KeptConnections* kept = context.service<KeptConnections>()) return *kept;
    auto made = std::make_shared<KeptConnections>();
    context.provide<KeptConnections>(made);
    return *made;
}

}  // namespace

SQLite::Database DataBaseAccess::getConnection2() { return getConnection2(Idioma::getIdioma()); }

SQLite::Database DataBaseAccess::getConnection2(std::string_view lang) {
    deleteDB(lang);
    return openInstalled(lang);
}

KeptConnection& DataBaseAccess::keptConnection(std::string_view lang) {
    KeptConnections& kept = keptConnections();
    const std::string dbName = getDBName(lang);
    if (auto found = kept.byName.find(dbName); found != kept.byName.end()) return *found->second;
    auto made = std::make_unique<KeptConnection>(getConnection2(lang));
    return *kept.byName.emplace(dbName, std::move(made)).first->second;
}

DataBaseAccess::Place DataBaseAccess::here() {
    engine::Context& context = engine::ctx();
    return {context.dataFolder(), context.resources(), context.log()};
}

SQLite::Database DataBaseAccess::openInstalled(std::string_view lang) { return openInstalled(here(), lang); }

SQLite::Database DataBaseAccess::openInstalled(const Place& place, std::string_view lang) {
    const std::string dbName = getDBName(lang);
    const bool fresh = !place.folder.exists(dbName);
    if (fresh) install(place, lang);
    try {
        SQLite::Database db = openChecked(place, lang);
        if (fresh) return db;
        const std::string shipped = shippedVersion(place, lang);
        if (shipped.empty() || installedVersion(db) == shipped) return db;
        return replaceStale(place, lang, shipped) ? openChecked(place, lang) : std::move(db);
    } catch (const SQLite::Exception& e) {
        if (!fresh) throw;
        // A database that cannot be read is removed at once, so that it
        // never stands in the way of the next installation.
        place.folder.remove(dbName);
        throw SqliteException("The installed dictionary " + dbName + " is not usable: " + e.what());
    }
}

std::string DataBaseAccess::shippedVersion(std::string_view lang) { return shippedVersion(here(), lang); }

std::string DataBaseAccess::shippedVersion(const Place& place, std::string_view lang) {
    const std::optional<std::string> text = place.resources.loadText(getDBNameVersion(lang));
    return text ? WordText::trim(*text) : std::string();
}

std::string DataBaseAccess::installedVersion(SQLite::Database& db) {
    // A dictionary of an older build has no table about.
    if (!db.tableExists("about")) return "";
    SQLite::Statement query(db, "SELECT value FROM about WHERE name = 'version'");
    return query.executeStep() ? query.getColumn(0).getString() : std::string();
}

bool DataBaseAccess::replaceStale(const Place& place, std::string_view lang, const std::string& shipped) {
    const std::string dbName = getDBName(lang);
    const InstallLock lock(place, dbName);
    // Another process may have replaced it while this one waited.
    std::string before;
    try {
        SQLite::Database installed = openChecked(place, lang);
        before = installedVersion(installed);
        if (before == shipped) return true;
    } catch (const SQLite::Exception&) {
        // Unreadable now: the extraction below puts the shipped one in place.
    }
    place.log.write(engine::LogLevel::Info, "Dictionary " + dbName + " of another build (version " +
                                                (before.empty() ? std::string("none") : before) + "), installing version " +
                                                shipped);
    // The archive is written to a temporary file and renamed over the old
    // one: a stop halfway leaves the old dictionary whole, and it keeps
    // serving until the next start tries again.
    if (!extractArchive(place, lang).ok()) {
        place.log.write(engine::LogLevel::Error, "Dictionary " + dbName + " could not be replaced: keeping version " +
                                                     (before.empty() ? std::string("none") : before));
        return false;
    }
    try {
        SQLite::Database installed = openChecked(place, lang);
        const std::string after = installedVersion(installed);
        if (after != shipped) {
            place.log.write(engine::LogLevel::Error, "Dictionary " + dbName + ": the archive holds version " + after +
                                                         ", its version file says " + shipped);
        }
        return true;
    } catch (const SQLite::Exception& e) {
        place.log.write(engine::LogLevel::Error, "Dictionary " + dbName + ": " + e.what());
        return true;
    }
}

SQLite::Database DataBaseAccess::openChecked(const Place& place, std::string_view lang) {
    const std::string dbName = getDBName(lang);
    const std::filesystem::path file = place.folder.root() / dbName;
    checkRegularFile(file, dbName);
    SQLite::Database db(file, SQLite::OPEN_READONLY | kNoFollow);
    checkHoldsWords(db, dbName);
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

void DataBaseAccess::discardInstalled(std::string_view lang) {
    if (KeptConnections* kept = engine::ctx().service<KeptConnections>()) kept->byName.erase(getDBName(lang));
    folder().remove(getDBName(lang));
}

std::string DataBaseAccess::getName() { return getName(Idioma::getIdioma()); }

std::string DataBaseAccess::getName(std::string_view lang) {
    return std::string(Languages::of(lang).dictionary);
}

std::string DataBaseAccess::getDBName() { return getDBName(Idioma::getIdioma()); }
std::string DataBaseAccess::getDBName(std::string_view lang) { return getName(lang) + ".rar"; }
std::string DataBaseAccess::getDBNameVersion(std::string_view lang) { return getName(lang) + ".version"; }
std::string DataBaseAccess::getDBNameZip() { return getDBNameZip(Idioma::getIdioma()); }
std::string DataBaseAccess::getDBNameZip(std::string_view lang) { return getName(lang) + ".zip"; }

std::filesystem::path DataBaseAccess::getDBInstallPath(std::string_view lang) {
    return folder().root() / getDBName(lang);
}

std::filesystem::path DataBaseAccess::getDBInstallPathZip(std::string_view lang) {
    return folder().root() / getDBNameZip(lang);
}

void DataBaseAccess::install(const Place& place, std::string_view lang) {
    const std::string dbName = getDBName(lang);
    const InstallLock lock(place, dbName);
    // Another process may have installed it while this one waited.
    if (place.folder.exists(dbName)) return;
    place.log.write(engine::LogLevel::Info, "Database not in Persistent path");
    if (extractArchive(place, lang).diskFull) {
        throw SqliteException("The dictionary " + dbName + " could not be installed: the disk is full",
                              SqliteException::Cause::DiskFull);
    }
    if (!place.folder.exists(dbName)) throw SqliteException("The dictionary " + dbName + " could not be installed");
}

// Extracts the database straight from the packed archive: from its file in
// the asset folder when it has one, from its bytes otherwise.
ZipExtractor::Result DataBaseAccess::extractArchive(const Place& place, std::string_view lang) {
    const std::string zipName = getDBNameZip(lang);
    const std::optional<std::filesystem::path> packed = place.resources.packedPath(zipName);
    const std::optional<std::string> bytes = packed ? std::nullopt : place.resources.loadBytes(zipName);
    if (!packed && !bytes) place.log.write(engine::LogLevel::Error, "Dictionary archive " + zipName + " is not in the asset folder");
    place.log.write(engine::LogLevel::Info, "Database written");
    if (!packed && !bytes) return {false, 0, zipName + " is not in the asset folder", false};
    const ZipExtractor::Result result =
        packed ? ZipExtractor::extractEntry(*packed, getDBName(lang), place.folder, maxDictionaryBytes)
               : ZipExtractor::extractEntryFromBytes(*bytes, zipName, getDBName(lang), place.folder, maxDictionaryBytes);
    if (!result.ok()) place.log.write(engine::LogLevel::Error, "Extracting " + zipName + ": " + result.error);
    if (result.ignored > 0) {
        place.log.write(engine::LogLevel::Info,
                        "Extracting " + zipName + ": left " + std::to_string(result.ignored) + " other entries in the archive");
    }
    return result;
}

void DataBaseAccess::removeLeftovers() {
    // A process installing right now holds the lock: its files are no
    // leftovers, and the next start cleans what it may leave.
    engine::FileLock lock(installLockPath(folder()), engine::FileLock::Wait::No);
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
