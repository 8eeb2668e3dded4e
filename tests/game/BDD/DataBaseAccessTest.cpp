#include "game/BDD/DataBaseAccess.h"

#include <gtest/gtest.h>
#ifndef __EMSCRIPTEN__
#include <sched.h>
#include <sys/mount.h>
#endif
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "game/BDD/DictionaryFixture.h"
#include "game/BDD/QuerysBDD.h"
#include "game/BDD/SqliteException.h"
#include "game/BDD/WordSpelling.h"
#include "game/Scripts/Dovuv/AnswerJudge.h"
#include "library/Scripts/AppParams.h"

namespace {

struct NameCase {
    const char* lang;
    const char* name;
};

// googletest finds this overload through the argument's namespace and uses it to show the language
// instead of raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.lang; }

class DataBaseAccessNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(DataBaseAccessNameTest, NamesFollowTheLanguage) {
    engine::ScopedContext scope;
    // Has to come first: the getters without an argument derive their names from the saved
    // language.
    Idioma::saveIdioma(GetParam().lang);
    const std::string name = GetParam().name;
    EXPECT_EQ(DataBaseAccess::getName(), name);
    // Despite its ending, the .rar file is the SQLite database itself; the .zip is the archive it
    // is delivered in.
    EXPECT_EQ(DataBaseAccess::getDBName(), name + ".rar");
    EXPECT_EQ(DataBaseAccess::getDBNameZip(), name + ".zip");
    EXPECT_EQ(DataBaseAccess::getDBInstallPath(GetParam().lang), engine::ctx().dataFolder().root() / (name + ".rar"));
}

// The last two rows cover languages without a dictionary of their own, which fall back to English.
INSTANTIATE_TEST_SUITE_P(Languages, DataBaseAccessNameTest,
                         ::testing::Values(NameCase{"ca", "CA"}, NameCase{"de", "DE"}, NameCase{"en", "EN"},
                                           NameCase{"es", "ES"}, NameCase{"fr", "FR"}, NameCase{"it", "IT"},
                                           NameCase{"nl", "NL"}, NameCase{"pt", "PT"}, NameCase{"ru", "EN"},
                                           NameCase{"hu", "EN"}));

class DataBaseAccessTest : public DictionaryFixture {
protected:
    bool installed(const std::string& file) const { return std::filesystem::exists(data() / file); }
};

TEST_F(DataBaseAccessTest, FirstQueryInstallsTheDictionaryAndSetsTheResetKey) {
    useLanguage("es");
    // The dictionary writes ñ as an asterisk and uses capitals, so the query "año" has to be
    // turned into "A*O" before the lookup.
    makeDictionary("ES", {"A*O", "CASA"});
    // With the key not yet stored, the reset counts as still due. The query below carries it out
    // and stores 1.
    EXPECT_TRUE(DataBaseAccess::isDeleteBDD());

    EXPECT_TRUE(QuerysBDD::existParaula("año"));

    EXPECT_TRUE(installed("ES.rar"));
    // The archive is copied to the data folder only for the installation and removed once the
    // database is out.
    EXPECT_FALSE(installed("ES.zip"));
    EXPECT_FALSE(DataBaseAccess::isDeleteBDD());
    EXPECT_EQ(engine::prefs().getInt(AppParams::deleteDBB), 1);
    EXPECT_EQ(log().count("Database not in Persistent path"), 1u);
    EXPECT_EQ(log().count("Database written"), 1u);
}

TEST_F(DataBaseAccessTest, LaterQueriesUseTheInstalledFile) {
    useLanguage("es");
    makeDictionary("ES", {"CASA"});
    ASSERT_TRUE(QuerysBDD::existParaula("casa"));
    // With the archive gone a second installation would fail, so the next query can succeed only
    // from the installed file.
    std::filesystem::remove(assets() / "ES.zip");

    EXPECT_TRUE(QuerysBDD::existParaula("casa"));
    EXPECT_EQ(log().count("Database not in Persistent path"), 1u);
}

TEST_F(DataBaseAccessTest, ResetKeyDeletesOnlyTheCurrentLanguageOnce) {
    makeDictionary("ES", {"NUEVA"});
    makeDictionary("FR", {"NOUVEAU"});
    // Old databases for both languages are in place before the reset has run, each with a word
    // that its new archive lacks.
    std::filesystem::copy_file(makeDatabase("old-es", {"VIEJA"}), data() / "ES.rar");
    std::filesystem::copy_file(makeDatabase("old-fr", {"VIEUX"}), data() / "FR.rar");
    useLanguage("es");

    EXPECT_TRUE(QuerysBDD::existParaula("nueva"));
    EXPECT_FALSE(QuerysBDD::existParaula("vieja"));

    useLanguage("fr");
    // The Spanish query has used up the reset, which is one key for all languages, so the old
    // French file stays and its new archive is not read.
    EXPECT_TRUE(QuerysBDD::existParaula("vieux"));
    EXPECT_FALSE(QuerysBDD::existParaula("nouveau"));
}

TEST_F(DataBaseAccessTest, SetResetKeyKeepsTheInstalledFile) {
    // True marks the reset as done. No archive is made here, so deleting the installed file would
    // make the query fail.
    DataBaseAccess::saveDeleteDBB(true);
    std::filesystem::copy_file(makeDatabase("kept", {"GUARDADA"}), data() / "ES.rar");
    useLanguage("es");

    EXPECT_TRUE(QuerysBDD::existParaula("guardada"));
    EXPECT_EQ(log().count("Database not in Persistent path"), 0u);
}

TEST_F(DataBaseAccessTest, SaveDeleteStoresTheFlagAsIntegers) {
    DataBaseAccess::saveDeleteDBB(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::prefs().getInt(AppParams::deleteDBB, -1), 0);
    // The meaning is inverted: a stored false says the deletion is still due, and a stored true
    // says it is finished.
    EXPECT_TRUE(DataBaseAccess::isDeleteBDD());
    DataBaseAccess::saveDeleteDBB(true);
    EXPECT_EQ(engine::prefs().getInt(AppParams::deleteDBB, -1), 1);
    EXPECT_FALSE(DataBaseAccess::isDeleteBDD());
}

// Each archive that cannot give a dictionary: the query fails with
// SqliteException, the reason is logged, nothing is left installed.
struct BrokenArchive {
    const char* what;
    std::vector<std::pair<std::string, std::string>> entries;  // empty: no archive at all
    const char* logged;
};

void PrintTo(const BrokenArchive& c, std::ostream* os) { *os << c.what; }

// Takes the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in Test a second time.
class DataBaseAccessBrokenTest : public DataBaseAccessTest, public ::testing::WithParamInterface<BrokenArchive> {};

TEST_P(DataBaseAccessBrokenTest, FailsCleanlyAndTriesAgainNextTime) {
    useLanguage("it");
    const BrokenArchive& broken = GetParam();
    if (!broken.entries.empty()) makeArchive("IT.zip", broken.entries);

    EXPECT_THROW(QuerysBDD::existParaula("casa"), SqliteException);
    EXPECT_FALSE(installed("IT.rar"));
    // The archive copy must be gone too, or a failed attempt would leave a useless file in the
    // data folder.
    EXPECT_FALSE(installed("IT.zip"));
    EXPECT_GE(log().count(broken.logged), 1u) << broken.what;

    // A good archive now replaces the broken one. The same query must work without a restart, so a
    // failure may not be remembered.
    makeDictionary("IT", {"CASA"});
    EXPECT_TRUE(QuerysBDD::existParaula("casa")) << broken.what;
}

// The cases fail at successive stages: finding the archive, finding the database inside it, and
// opening what was extracted. The 4096 letters in the last one unpack normally but have no SQLite
// header.
INSTANTIATE_TEST_SUITE_P(
    Archives, DataBaseAccessBrokenTest,
    ::testing::Values(BrokenArchive{"missing archive", {}, "IT.zip is not in the asset folder"},
                      BrokenArchive{"archive without the database", {{"OTHER.rar", "x"}}, "could not be installed"},
                      BrokenArchive{"database that is not SQLite", {{"IT.rar", std::string(4096, 'x')}}, "not usable"}));

TEST_F(DataBaseAccessTest, CorruptArchiveFailsCleanly) {
    useLanguage("it");
    // Starts with the signature of a zip entry, so a look at the first four bytes would accept it;
    // the failure comes from reading what follows.
    std::ofstream(assets() / "IT.zip", std::ios::binary) << "PK\x03\x04 this is not a zip archive";

    EXPECT_THROW(QuerysBDD::existParaula("casa"), SqliteException);
    EXPECT_GE(log().count("Extracting IT.zip"), 1u);
    EXPECT_FALSE(installed("IT.rar"));
    EXPECT_FALSE(installed("IT.zip"));
}

TEST_F(DataBaseAccessTest, CorruptInstalledFileIsReplaced) {
    // Marks the reset as done, so the damaged file is replaced because it is unusable and not
    // because of the one-time deletion.
    DataBaseAccess::saveDeleteDBB(true);
    useLanguage("nl");
    makeDictionary("NL", {"HUIS"});
    std::ofstream(data() / "NL.rar", std::ios::binary) << std::string(8192, '\x7f');

    EXPECT_TRUE(QuerysBDD::existParaula("huis"));
    EXPECT_GE(log().count("Dictionary NL.rar"), 1u);
    // Exactly one installation: the damaged file is dropped and the normal path for a missing
    // database then runs once.
    EXPECT_EQ(log().count("Database not in Persistent path"), 1u);
}

// Only the database is taken out of the archive: names that would leave the
// data folder, other files and links stay in it.
TEST_F(DataBaseAccessTest, OnlyTheDatabaseEntryIsExtracted) {
    useLanguage("pt");
    // The database is read back as raw bytes so that it can be packed beside the other entries.
    const std::string database = readFile(makeDatabase("PT.rar", {"CASA"}));
    makeArchive("PT.zip", {{"../escaped.rar", "outside"},
                           {"/tmp/septet-absolute-escape.rar", "outside"},
                           {"sub/../../escaped2.rar", "outside"},
                           {"OTHER.rar", "another file"},
                           {"link", "/etc/passwd"},
                           {"PT.rar", database}});

    EXPECT_TRUE(QuerysBDD::existParaula("casa"));
    EXPECT_FALSE(std::filesystem::exists(data().parent_path() / "escaped.rar"));
    EXPECT_FALSE(std::filesystem::exists(data().parent_path() / "escaped2.rar"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/septet-absolute-escape.rar"));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(data())) left.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    // The lock file stays in the folder after an installation; the archive copy does not.
    EXPECT_EQ(left, (std::vector<std::string>{"PT.rar", "dictionaries.lock"}));
    // Six entries went in and one was extracted, which leaves five.
    EXPECT_EQ(log().count("left 5 other entries"), 1u);
}

// A link planted where the database or the archive goes is replaced, never
// written through.
TEST_F(DataBaseAccessTest, PlantedLinksAreReplacedNotFollowed) {
    useLanguage("pt");
    makeDictionary("PT", {"CASA"});
    const auto outside = data().parent_path() / "outside";
    std::filesystem::create_directories(outside);
    // The three targets do not exist. Opening one of these links for writing would create its
    // target, so an empty outside folder shows that none was followed.
    std::filesystem::create_symlink(outside / "db", data() / "PT.rar");
    std::filesystem::create_symlink(outside / "zip", data() / "PT.zip");
    std::filesystem::create_symlink(outside / "part", data() / "PT.rar.part");

    EXPECT_TRUE(QuerysBDD::existParaula("casa"));
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    // Without this, a link to some working database would pass the query as well; the installed
    // name must be a regular entry of its own.
    EXPECT_FALSE(std::filesystem::is_symlink(data() / "PT.rar"));
}

TEST_F(DataBaseAccessTest, ExtractionStopsAtTheSizeLimit) {
    useLanguage("it");
    // 80 MB of zeros pack into a small archive: a zip bomb.
    makeArchive("IT.zip", {{"IT.rar", std::string(80u << 20, '\0')}});

    EXPECT_THROW(QuerysBDD::existParaula("casa"), SqliteException);
    EXPECT_GE(log().count("more than 67108864"), 1u);
    EXPECT_FALSE(installed("IT.rar"));
    EXPECT_FALSE(installed("IT.zip"));
    // Extraction was under way when the limit stopped it, so a partly written file under a
    // temporary name must be cleaned up as well.
    for (const auto& entry : std::filesystem::directory_iterator(data()))
        EXPECT_FALSE(engine::DataFolder::isTemporaryName(entry.path().filename().string())) << entry.path();
}

TEST_F(DataBaseAccessTest, InstalledDictionaryWithoutWordsIsReinstalled) {
    DataBaseAccess::saveDeleteDBB(true);
    useLanguage("nl");
    makeDictionary("NL", {"HUIS"});
    // This is a valid SQLite file that opens without error, so only a check for at least one word
    // can find it unusable.
    std::filesystem::copy_file(makeDatabase("empty", {}), data() / "NL.rar");

    EXPECT_TRUE(QuerysBDD::existParaula("huis"));
    EXPECT_GE(log().count("holds no word"), 1u);
    EXPECT_EQ(log().count("Database not in Persistent path"), 1u);
}

// A data folder of an older build holds a dictionary of another version
// than the one shipped: it is replaced when the language is opened, and
// the new one's spellings show.
struct StaleCase {
    const char* what;
    bool olderLayout;     // no column shown
    const char* version;  // "" for no table about
};

void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.what; }

class DataBaseAccessStaleTest : public DataBaseAccessTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(DataBaseAccessStaleTest, AnInstalledDictionaryOfAnotherVersionIsReplaced) {
    // The one-time reset of an older update is done: only the version tells.
    DataBaseAccess::saveDeleteDBB(true);
    useLanguage("es");
    useOlderLayout(GetParam().olderLayout);
    stamp(GetParam().version);
    std::filesystem::copy_file(makeDatabase("old", {"VIEJA", "DIA"}), data() / "ES.rar");
    useOlderLayout(false);
    stamp("v2");
    spell("DIA", "día");
    makeDictionary("ES", {"NUEVA", "DIA"});
    shipVersion("ES", "v2");

    EXPECT_TRUE(QuerysBDD::existParaula("nueva"));
    EXPECT_FALSE(QuerysBDD::existParaula("vieja"));
    EXPECT_EQ(WordSpelling::shown("DIA", "es"), "DÍA");
    EXPECT_EQ(log().count("of another build"), 1u);
    EXPECT_EQ(log().count("installing version v2"), 1u);
    for (const auto& entry : std::filesystem::directory_iterator(data()))
        EXPECT_FALSE(engine::DataFolder::isTemporaryName(entry.path().filename().string())) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Installs, DataBaseAccessStaleTest,
                         ::testing::Values(StaleCase{"older layout, no version", true, ""},
                                           StaleCase{"this layout, no version", false, ""},
                                           StaleCase{"this layout, an older version", false, "v1"}));

// An up-to-date dictionary is opened as it is: the archive (here with
// other words) is not unpacked again.
TEST_F(DataBaseAccessTest, AnUpToDateDictionaryIsNotInstalledAgain) {
    DataBaseAccess::saveDeleteDBB(true);
    useLanguage("es");
    stamp("v2");
    std::filesystem::copy_file(makeDatabase("installed", {"INSTALADA"}), data() / "ES.rar");
    makeDictionary("ES", {"EMPAQUETADA"});
    shipVersion("ES", "v2");
    const auto before = std::filesystem::last_write_time(data() / "ES.rar");

    EXPECT_TRUE(QuerysBDD::existParaula("instalada"));
    EXPECT_FALSE(QuerysBDD::existParaula("empaquetada"));
    EXPECT_EQ(std::filesystem::last_write_time(data() / "ES.rar"), before);
    EXPECT_EQ(log().count("Database written"), 0u);
}

// When the shipped dictionary cannot be unpacked, the installed one stays
// and judges: a player never loses the dictionary to a failed update.
TEST_F(DataBaseAccessTest, AStaleDictionaryServesWhenTheShippedOneCannotBeInstalled) {
    DataBaseAccess::saveDeleteDBB(true);
    useLanguage("es");
    std::filesystem::copy_file(makeDatabase("old", {"VIEJA"}), data() / "ES.rar");
    shipVersion("ES", "v2");
    std::ofstream(assets() / "ES.zip", std::ios::binary) << "PK\x03\x04 this is not a zip archive";

    EXPECT_TRUE(QuerysBDD::existParaula("vieja"));
    EXPECT_GE(log().count("could not be replaced: keeping version none"), 1u);
    std::filesystem::remove(assets() / "ES.zip");
    EXPECT_TRUE(QuerysBDD::existParaula("vieja"));
}

// A dictionary of an older build without spellings, with no newer one to
// replace it: its words show as typed and it goes on judging (it is not
// removed as unusable, which would leave the game without a dictionary).
TEST_F(DataBaseAccessTest, ADictionaryWithoutSpellingsShowsWordsAsTypedAndStays) {
    DataBaseAccess::saveDeleteDBB(true);
    useLanguage("es");
    useOlderLayout(true);
    std::filesystem::copy_file(makeDatabase("old", {"DIA", "TENIA"}), data() / "ES.rar");

    EXPECT_EQ(WordSpelling::shown(std::vector<std::string>{"DIA", "TENIA"}, "es"),
              (std::vector<std::string>{"DIA", "TENIA"}));
    EXPECT_TRUE(QuerysBDD::existParaula("tenia"));
    EXPECT_TRUE(installed("ES.rar"));
    EXPECT_EQ(log().count("Dictionary ES.rar"), 0u);
}

TEST_F(DataBaseAccessTest, ANulByteEndsNoWord) {
    useLanguage("en");
    makeDictionary("EN", {"HEN"});
    EXPECT_TRUE(QuerysBDD::existParaula("HEN"));
    // The explicit length keeps the NUL inside the string. Code that treated it as a C string
    // would stop after HEN and wrongly find the word.
    EXPECT_FALSE(QuerysBDD::existParaula(std::string("HEN\0X", 5)));
    // A trailing NUL counts as well: four bytes are not the three-letter word.
    EXPECT_FALSE(QuerysBDD::existParaula(std::string("HEN\0", 4)));
}

TEST_F(DataBaseAccessTest, LeftoversOfAKilledInstallationAreRemoved) {
    // Temporary names with a process number, copied archives of more than one language and a
    // partial database all have to go.
    for (const char* name : {".EN.zip.tmp4242-0", ".prefs.tmp1-12", "EN.zip", "CA.zip", "EN.rar.part"})
        std::ofstream(data() / name) << "left over";
    // These resemble leftovers but are not: an installed database, a .tmp name without the leading
    // dot and number, a plain hidden file and a backup of an archive.
    for (const char* name : {"EN.rar", "notes.tmp", ".hidden", "EN.zip.bak"}) std::ofstream(data() / name) << "kept";

    DataBaseAccess::removeLeftovers();

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(data())) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    // The lock file belongs in the list although neither loop above writes it.
    EXPECT_EQ(left, (std::vector<std::string>{".hidden", "EN.rar", "EN.zip.bak", "dictionaries.lock", "notes.tmp"}));
}

// Two processes installing the same dictionary at once both get it, and
// neither sees a half-written file.
TEST_F(DataBaseAccessTest, TwoProcessesInstallingAtOnceBothSucceed) {
    // The one-time reset of an update is done: this is a plain first install.
    DataBaseAccess::saveDeleteDBB(true);
    useLanguage("ca");
    std::vector<std::string> words;
    // Together with "CASA" this makes 2001 words, so an installation has more to write and the
    // processes are likelier to overlap.
    for (int i = 0; i < 2000; ++i) words.push_back("PARAULA" + std::to_string(i));
    words.push_back("CASA");
    makeDictionary("CA", words);

    std::vector<pid_t> children;
    for (int i = 0; i < 4; ++i) {
        // Each child inherits the saved language and the same data folder, and all four start
        // without an installed database, so they compete for one installation.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            bool found = false;
            // No exception may leave the child's branch, or the copied test process would carry on
            // as a second test runner. A throw leaves found false and so becomes exit code 1.
            try {
                found = QuerysBDD::existParaula("casa");
            } catch (...) {
            }
            // Ends the child without running destructors or exit handlers; the fixture's cleanup
            // would otherwise act on folders that the parent and the other children still use.
            _exit(found ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child killed by a signal has no exit code, so WIFEXITED must hold before WEXITSTATUS
        // means anything.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // The parent asks last, after every child has ended, to show that the file they left behind is
    // usable.
    EXPECT_TRUE(QuerysBDD::existParaula("casa"));
}

// The queries share one connection, opened once: a file removed under it
// (another process's update) does not stop the game's lookups.
TEST_F(DataBaseAccessTest, QueriesShareTheConnectionOpenedFirst) {
    useLanguage("en");
    makeDictionary("EN", {"HEN", "HENS"});
    ASSERT_TRUE(QuerysBDD::existParaula("hen"));
    std::filesystem::remove(data() / "EN.rar");
    std::filesystem::remove(assets() / "EN.zip");

    EXPECT_TRUE(QuerysBDD::existParaula("hens"));
    EXPECT_FALSE(QuerysBDD::existParaula("cat"));
    EXPECT_EQ(log().count("Database not in Persistent path"), 1u);
}

// What may be planted where the installed database goes: never followed,
// never waited on; the game installs its own copy in its place, or says
// clearly why it cannot.
struct PlantedCase {
    const char* what;
    void (*plant)(const std::filesystem::path& at, const std::filesystem::path& outside);
    bool installs;
};

void PrintTo(const PlantedCase& c, std::ostream* os) { *os << c.what; }

class DataBaseAccessPlantedTest : public DataBaseAccessTest, public ::testing::WithParamInterface<PlantedCase> {};

TEST_P(DataBaseAccessPlantedTest, ThePlantedFileIsNeitherFollowedNorWaitedOn) {
    DataBaseAccess::saveDeleteDBB(true);
    useLanguage("pt");
    makeDictionary("PT", {"CASA"});
    const auto outside = data().parent_path() / "outside";
    std::filesystem::create_directories(outside);
    // A real dictionary outside the data folder, with another word.
    std::filesystem::copy_file(makeDatabase("PT-outside.rar", {"FORA"}), outside / "PT.rar");
    GetParam().plant(data() / "PT.rar", outside);

    if (GetParam().installs) {
        EXPECT_TRUE(QuerysBDD::existParaula("casa"));
        EXPECT_FALSE(QuerysBDD::existParaula("fora"));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(data() / "PT.rar")));
    } else {
        EXPECT_THROW(QuerysBDD::existParaula("casa"), SqliteException);
        EXPECT_GE(log().count("not a regular file"), 1u);
    }
    EXPECT_EQ(std::filesystem::file_size(outside / "PT.rar"), std::filesystem::file_size(data().parent_path() / "made" / "PT-outside.rar"));
}

INSTANTIATE_TEST_SUITE_P(
    Plants, DataBaseAccessPlantedTest,
    ::testing::Values(
        PlantedCase{"a link to a dictionary outside",
                    [](const std::filesystem::path& at, const std::filesystem::path& outside) {
                        std::filesystem::create_symlink(outside / "PT.rar", at);
                    },
                    true},
        PlantedCase{"a FIFO", [](const std::filesystem::path& at, const std::filesystem::path&) { ::mkfifo(at.c_str(), 0600); },
                    true},
        PlantedCase{"a folder with a file in it",
                    [](const std::filesystem::path& at, const std::filesystem::path&) {
                        std::filesystem::create_directories(at);
                        std::ofstream(at / "kept") << "x";
                    },
                    false}));

// The packed archive is read in place, and only when it is a regular file.
TEST_F(DataBaseAccessTest, AnArchiveThatIsALinkOrAFifoIsRefused) {
    useLanguage("pt");
    makeDictionary("PT", {"CASA"});
    std::filesystem::rename(assets() / "PT.zip", assets() / "real.zip");
    std::filesystem::create_symlink(assets() / "real.zip", assets() / "PT.zip");
    EXPECT_THROW(QuerysBDD::existParaula("casa"), SqliteException);
    EXPECT_GE(log().count("it is a link"), 1u);

    std::filesystem::remove(assets() / "PT.zip");
    ASSERT_EQ(::mkfifo((assets() / "PT.zip").c_str(), 0600), 0);
    EXPECT_THROW(QuerysBDD::existParaula("casa"), SqliteException);
    EXPECT_FALSE(installed("PT.rar"));

    std::filesystem::remove(assets() / "PT.zip");
    std::filesystem::rename(assets() / "real.zip", assets() / "PT.zip");
    EXPECT_TRUE(QuerysBDD::existParaula("casa"));
}

TEST_F(DataBaseAccessTest, LinkOutOfTheDataFolderIsNotFollowed) {
    useLanguage("pt");
    std::filesystem::create_directories(data().parent_path() / "elsewhere");
    // The entry "link/escaped.rar" contains no "..", so by its name it stays inside the data
    // folder; this link is what would carry it to the folder elsewhere.
    std::filesystem::create_directory_symlink(data().parent_path() / "elsewhere", data() / "link");
    const std::string database = readFile(makeDatabase("PT.rar", {"CASA"}));
    makeArchive("PT.zip", {{"link/escaped.rar", "outside"}, {"PT.rar", database}});

    EXPECT_TRUE(QuerysBDD::existParaula("casa"));
    EXPECT_FALSE(std::filesystem::exists(data().parent_path() / "elsewhere" / "escaped.rar"));
}

// Mounts a tmpfs of `bytes` on folder in a mount namespace of this process
// alone (a user namespace too when not root). False when the system allows
// neither.
bool mountSmallDisk(const std::filesystem::path& folder, std::size_t bytes) {
#ifdef __EMSCRIPTEN__
    // Node has neither namespaces nor mounts (nor fork: the web run leaves
    // the test out).
    (void)folder;
    (void)bytes;
    return false;
#else
    if (geteuid() != 0) {
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    } else if (unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string options = "size=" + std::to_string(bytes);
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
#endif
}

bool unmountSmallDisk(const std::filesystem::path& folder) {
#ifdef __EMSCRIPTEN__
    (void)folder;
    return false;
#else
    return umount(folder.c_str()) == 0;
#endif
}

// What a child on a disk too small for the dictionary saw.
enum FullDisk { Said = 0, NotSaid, NoFailure, LeftFiles, NotAfterwards, CannotMount = 77 };

// A disk with no room for the dictionary (a real ENOSPC, on a tmpfs of
// 16 KB) is said to be full, in the board's own message; nothing is left
// half written, and once there is room the next word installs it.
TEST_F(DataBaseAccessTest, AFullDiskIsSaidToBeFull) {
    DataBaseAccess::saveDeleteDBB(true);
    useLanguage("es");
    std::vector<std::string> words;
    for (int i = 0; i < 3000; ++i) words.push_back("PALABRA" + std::to_string(i));
    words.push_back("CASA");
    makeDictionary("ES", words);

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (!mountSmallDisk(data(), 16 << 10)) _exit(CannotMount);
        int seen = NoFailure;
        try {
            QuerysBDD::existParaula("casa");
        } catch (const SqliteException& e) {
            seen = e.diskFull() ? Said : NotSaid;
        }
        const std::vector<std::string> board{"C", "A", "S", "E", "R", "T", "O"};
        if (seen == Said && AnswerJudge::tagOf(AnswerJudge::judge(board, "", "CASA").verdict) != "dictionary_disk_full")
            seen = NotSaid;
        for (const auto& entry : std::filesystem::directory_iterator(data()))
            if (seen == Said && entry.path().filename() != "dictionaries.lock") seen = LeftFiles;
        if (seen == Said && (!unmountSmallDisk(data()) || !QuerysBDD::existParaula("casa"))) seen = NotAfterwards;
        _exit(seen);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == CannotMount) GTEST_SKIP() << "no mount namespace here: cannot make a small disk";
    EXPECT_EQ(WEXITSTATUS(status), Said) << "1 not said full, 2 no failure, 3 files left, 4 not installed afterwards";
}

}  // namespace
