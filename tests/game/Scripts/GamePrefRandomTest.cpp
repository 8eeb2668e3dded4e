// Drawing new random levels from the dictionary: small dictionaries made in
// the test, and the dictionaries the build made.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/BDD/DataBaseAccess.h"
#include "game/BDD/DictionaryFixture.h"
#include "game/BDD/QuerysBDD.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/StartingRandomLevels.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/ReadFromResources.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "support/RecordingPreferenceStore.h"

namespace {

using Strings = std::vector<std::string>;

// One dictionary entry for makeTuttiDictionary. Rows marked tutti are the ones whose letters a
// board can be drawn from; the rest only serve as words a board may or may not form.
struct Row {
    const char* word;  // normalized
    bool tutti;
};

// Whether the board (an identifier) can form the word shown: it holds the
// required letter and only letters of the board.
bool formable(const std::string& word, const std::string& id) {
    // Works on characters, not bytes, so an accented letter or Ñ counts as one. The board's first
    // character is the required one, and the empty check must come before board[0] is read. For
    // "DAIPRST", "DART" passes, while "STAR" fails for lack of a D; letters may be used more than
    // once.
    const Strings board = WordText::characters(id);
    const Strings letters = WordText::characters(word);
    return !board.empty() && std::find(letters.begin(), letters.end(), board[0]) != letters.end() &&
           std::all_of(letters.begin(), letters.end(),
                       [&](const std::string& c) { return std::find(board.begin(), board.end(), c) != board.end(); });
}

// Gives each test an English setup on top of DictionaryFixture. Derived fixtures call this SetUp
// first and then choose their own language or resources, so the last call decides.
class GamePrefRandomTest : public DictionaryFixture {
protected:
    void SetUp() override {
        DictionaryFixture::SetUp();
        useLanguage("en");
    }

    // NAME.zip holding NAME.rar with the rows, their tutti marks included.
    void makeTuttiDictionary(const std::string& name, const std::vector<Row>& rows) {
        std::vector<std::string> words;
        for (const Row& row : rows) words.emplace_back(row.word);
        // The words go in unmarked first; the tutti column is then set by an update on the
        // finished file.
        const std::filesystem::path file = makeDatabase(name + ".rar", words);
        {
            // The connection lives in its own block so that it is closed before readFile takes the
            // bytes of the file for the archive.
            SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
            SQLite::Statement mark(db, "UPDATE word SET tutti = 1 WHERE WORD = ?");
            for (const Row& row : rows) {
                if (!row.tutti) continue;
                mark.bind(1, row.word);
                mark.exec();
                // A statement that has been run must be reset before it can be bound again, or the
                // next marked row would fail.
                mark.reset();
            }
        }
        makeArchive(name + ".zip", {{name + ".rar", readFile(file)}});
    }

    // DISPART is the only marked word, so each draw gives a board of its seven letters and only
    // the required letter varies. DOG and PARTING can never be formed; the other words depend on
    // the draw: with T required, AID and SPA drop out, with D required, STAR, TRAPS and SPA do.
    void makeEnglish() {
        makeTuttiDictionary("EN", {{"DISPART", true}, {"DART", false}, {"STAR", false}, {"TRAPS", false},
                                   {"SPA", false}, {"AID", false}, {"DOG", false}, {"PARTING", false}});
    }
};

TEST_F(GamePrefRandomTest, ANewLevelIsAPangramsBoardWithEveryWordItForms) {
    makeEnglish();
    const std::string id = GamePref::generarUnNouNivellRandom();
    ASSERT_EQ(WordText::characters(id).size(), 7u) << id;
    // Drops the required letter, which stands first whatever its place in the alphabet; the other
    // six must be sorted, as in "D" followed by "AIPRST". Cutting one byte is enough because these
    // letters are plain ASCII.
    const std::string others = id.substr(1);
    EXPECT_TRUE(std::is_sorted(others.begin(), others.end())) << id;
    EXPECT_EQ(std::set<char>(id.begin(), id.end()), (std::set<char>{'D', 'I', 'S', 'P', 'A', 'R', 'T'}));

    EXPECT_EQ(GamePref::getRandomNivell(), id);
    const Strings words = GamePref::getAllNivellRandomWords(id);
    // The expected list is worked out from the drawn identifier, since the required letter differs
    // from run to run.
    Strings expected;
    for (const char* w : {"AID", "DART", "DISPART", "SPA", "STAR", "TRAPS"}) {
        if (formable(w, id)) expected.emplace_back(w);
    }
    // Compared as sets, so order is left open here. The count on the next line would still reveal
    // a word listed twice.
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()), std::set<std::string>(expected.begin(), expected.end()));
    EXPECT_EQ(GamePref::getNWordsRandom(id), static_cast<int>(expected.size()));
    // No separator may be left at the end of the stored list. back() needs a non-empty string,
    // which this is because DISPART fits the board whichever letter is required.
    EXPECT_EQ(engine::prefs().getString("wordsNivell_en_" + id).back() == ',', false);
}

TEST_F(GamePrefRandomTest, TheRequiredLetterIsAnyOfThePangramsLetters) {
    makeEnglish();
    std::set<char> required;
    // Sixty draws from seven letters make it practically certain that more than three turn up if
    // the choice is even, so the test needs no fixed seed. at(0) throws on an empty draw instead
    // of reading past its end.
    for (int draw = 0; draw < 60; ++draw) required.insert(QuerysBDD::getLletresTuttiRandom().at(0));
    EXPECT_GT(required.size(), 3u);
    for (char c : required) EXPECT_NE(std::string("DISPART").find(c), std::string::npos) << c;
}

TEST_F(GamePrefRandomTest, TheListIsInDisplayForm) {
    useLanguage("es");
    // The rows are in stored form, where an asterisk stands in the place of the Ñ that the drawn
    // identifier shows. BA*ISTO thus has seven different characters and makes a full board.
    makeTuttiDictionary("ES", {{"BA*ISTO", true}, {"BA*O", false}, {"TABA", false}});
    const std::string id = GamePref::generarUnNouNivellRandom();
    ASSERT_FALSE(id.empty());
    EXPECT_NE(id.find("Ñ"), std::string::npos);
    for (const std::string& w : GamePref::getAllNivellRandomWords(id)) {
        EXPECT_EQ(w.find('*'), std::string::npos) << w;
        EXPECT_TRUE(formable(w, id)) << w;
    }
}

TEST_F(GamePrefRandomTest, DrawingTheSameLevelAgainKeepsItsProgress) {
    makeEnglish();
    const std::string first = GamePref::generarUnNouNivellRandom();
    // Progress is stored before redrawing, so that a draw which cleared the words or the points of
    // its level would be noticed.
    GamePref::saveNewPlayerWord("DISPART", first);
    GamePref::addScore(17, first);
    std::string again;
    // Only seven identifiers are possible here, one for each required letter, so 200 tries nearly
    // always meet the first again. The assertion after the loop keeps an unlucky run from checking
    // the wrong level.
    for (int draw = 0; draw < 200 && again != first; ++draw) again = GamePref::generarUnNouNivellRandom();
    ASSERT_EQ(again, first);
    EXPECT_EQ(GamePref::getPlayerWords(first), "DISPART");
    EXPECT_EQ(GamePref::getScore(first), 17);
}

// The stored word lists of random levels: the current one and those
// played; the others go as soon as their level is no longer current, those
// an older version left included.
TEST_F(GamePrefRandomTest, AThousandDrawsKeepOnlyTheCurrentListAndThePlayedOnes) {
    // Three marked words with different letter sets, times seven required letters, give 21
    // possible boards. That leaves ample room for the more than ten different draws asserted
    // below.
    makeTuttiDictionary("EN", {{"DISPART", true}, {"PARTING", true}, {"COASTED", true}, {"DART", false},
                               {"STAR", false}, {"TRAPS", false}, {"PART", false}, {"COAST", false}, {"GRIT", false}});
    const std::string played = GamePref::generarUnNouNivellRandom();
    ASSERT_FALSE(played.empty());
    GamePref::saveNewPlayerWord("DISPART", played);
    // Lists an older version left: of levels never played, and one with a
    // score; and another language's.
    for (const char* id : {"ACEILPS", "BDEIMNO", "CEHIMOR"}) engine::prefs().setString(std::string("wordsNivell_en_") + id, "X");
    // This level has points but no found words: a score alone must be enough for its list to be
    // kept.
    engine::prefs().setString("wordsNivell_en_AEGLNRT", "ANGLER");
    engine::prefs().setInt("score_en_AEGLNRT", 6);
    engine::prefs().setString("wordsNivell_es_ACEILPS", "X");
    std::set<std::string> drawn;
    for (int draw = 0; draw < 1000; ++draw) drawn.insert(GamePref::generarUnNouNivellRandom());
    ASSERT_GT(drawn.size(), 10u);

    std::set<std::string> lists;
    // Listing the keys needs the concrete memory store; the cast to a reference throws if another
    // kind of store is installed.
    auto& store = dynamic_cast<engine::MemoryPreferenceStore&>(engine::prefs());
    store.forEach([&](const std::string& key, const auto&) {
        // rfind with position 0 matches only at the start of the key. The prefix "wordsNivell_en_"
        // is 15 characters long, so what remains is the identifier.
        if (key.rfind("wordsNivell_en_", 0) == 0) lists.insert(key.substr(15));
    });
    // Being a set, this also holds when the last draw happens to be the played level again: the
    // two entries then become one. The three lists seeded without progress must be absent.
    std::set<std::string> expected{GamePref::getRandomNivell(), played, "AEGLNRT"};
    EXPECT_EQ(lists, expected);
    EXPECT_TRUE(engine::prefs().hasKey("wordsNivell_es_ACEILPS"));
    EXPECT_EQ(GamePref::getPlayerWords(played), "DISPART");
}

// A drawn level and its list reach the store together, or neither does.
TEST_F(GamePrefRandomTest, ANewLevelIsStoredInOneWrite) {
    makeEnglish();
    auto store = std::make_unique<septet_test::RecordingPreferenceStore>();
    // The reference is taken before the pointer is moved into the scope. It stays valid because
    // only the ownership moves, not the store itself.
    septet_test::RecordingPreferenceStore& recorded = *store;
    store->setString("IDIOMA", "en");
    scope_->setPrefs(std::move(store));
    DataBaseAccess::saveDeleteDBB(true);
    // A level no draw here can give, never played.
    GamePref::saveRandomNivell("ACEILPS", "PLACE");
    // Forgets the writes made while preparing, so that the size checked below counts the draw
    // alone.
    recorded.writes.clear();

    const std::string id = GamePref::generarUnNouNivellRandom();
    ASSERT_FALSE(id.empty());
    ASSERT_EQ(recorded.writes.size(), 1u);
    // The single write names three keys: the new current level, its word list, and the list of the
    // level that stopped being current and was never played.
    EXPECT_EQ(recorded.writes[0], (std::set<std::string>{"randomNivell_en", "wordsNivell_en_" + id, "wordsNivell_en_ACEILPS"}));
}

// A dictionary from which no level can be made. Empty rows mean that no dictionary is created at
// all.
struct NoLevelCase {
    const char* name;
    std::vector<Row> rows;
};

// GoogleTest finds this function by the argument's type and prints the case by its name instead of
// its raw bytes.
void PrintTo(const NoLevelCase& c, std::ostream* os) { *os << c.name; }

class GamePrefNoLevelTest : public GamePrefRandomTest, public ::testing::WithParamInterface<NoLevelCase> {};

TEST_P(GamePrefNoLevelTest, LeavesTheCurrentLevelAndSaysNoLevelWasMade) {
    if (!GetParam().rows.empty()) makeTuttiDictionary("EN", GetParam().rows);
    // Nothing has been drawn yet, so the current level is the English starting one. Its words are
    // kept to show that the failed draw changes neither the identifier nor the list.
    ASSERT_EQ(GamePref::getRandomNivell(), "DAIPRST");
    const std::vector<std::string> words = GamePref::getAllNivellRandomWords("DAIPRST");
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(GamePref::generarUnNouNivellRandom(), "");
    EXPECT_EQ(GamePref::getRandomNivell(), "DAIPRST");
    EXPECT_EQ(GamePref::getAllNivellRandomWords("DAIPRST"), words);
    EXPECT_GT(log().count("No random level"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Dictionaries, GamePrefNoLevelTest,
    ::testing::Values(NoLevelCase{"no pangram", {{"DART", false}, {"STAR", false}}},
                      // Letters the board query cannot match: the board forms no word.
                      NoLevelCase{"a board without words", {{"éèêëàáâ", true}}},
                      NoLevelCase{"no dictionary", {}}));

// ---- The dictionaries of the build ----

class GamePrefBuiltDictionaryTest : public GamePrefRandomTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The base setup runs first because it selects English; the staged resources and the language
    // of the parameter then replace its choices.
    void SetUp() override {
        GamePrefRandomTest::SetUp();
        scope_->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
        useLanguage(GetParam());
    }
};

// The draws are random, so the test checks properties rather than fixed words: seven letters,
// between 20 and 120 words, every word formable, and no word twice, shown by the set being as
// large as the list.
TEST_P(GamePrefBuiltDictionaryTest, AGeneratedLevelCanBeFinished) {
    for (int draw = 0; draw < 3; ++draw) {
        const std::string id = GamePref::generarUnNouNivellRandom();
        ASSERT_EQ(WordText::characters(id).size(), 7u) << id;
        EXPECT_EQ(GamePref::getRandomNivell(), id);
        const Strings words = GamePref::getAllNivellRandomWords(id);
        EXPECT_GE(words.size(), 20u) << id;
        EXPECT_LE(words.size(), 120u) << id;
        for (const std::string& w : words) EXPECT_TRUE(formable(w, id)) << id << ": " << w;
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size()) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GamePrefBuiltDictionaryTest,
                         ::testing::Values("ca", "de", "en", "es", "fr", "it", "nl", "pt"));

// A language that ships with a starting level, and the identifier expected for it.
struct StartingLevel {
    const char* lang;
    const char* id;
};

void PrintTo(const StartingLevel& c, std::ostream* os) { *os << c.lang; }

// Gives the raw starting words, before any choice by dictionary. A language without a starting
// level gives an empty view.
std::string_view startingWords(std::string_view lang) {
    for (const auto& level : StartingRandomLevels::levels)
        if (level.lang == lang) return level.words;
    return {};
}

class GamePrefStartingDictionaryTest : public GamePrefRandomTest, public ::testing::WithParamInterface<StartingLevel> {
protected:
    void SetUp() override {
        GamePrefRandomTest::SetUp();
        scope_->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
        useLanguage(GetParam().lang);
    }
};

// Every listed word must be one the dictionary accepts, or the starting
// level could never be completed. Further words the board forms are fine:
// they count towards the level like any other valid word.
TEST_P(GamePrefStartingDictionaryTest, EveryStartingWordIsInTheDictionary) {
    const std::string id = GamePref::getRandomNivell();
    ASSERT_EQ(id, GetParam().id);
    const Strings stored = GamePref::getAllNivellRandomWords(id);
    ASSERT_FALSE(stored.empty());
    std::set<std::string> missing;
    for (const std::string& w : stored) {
        if (!QuerysBDD::existParaula(w)) missing.insert(w);
    }
    // The streamed text is evaluated only when the check fails, so begin() is not dereferenced on
    // an empty set.
    EXPECT_TRUE(missing.empty()) << missing.size() << " listed words the dictionary lacks, such as " << *missing.begin();
}

// Like a drawn level, the starting level lists only the known words; the
// board's other words (obscure ones, such as "DIAPSIDS" in English) are
// still accepted, as bonus words.
TEST_P(GamePrefStartingDictionaryTest, TheStartingListHoldsOnlyKnownWords) {
    const std::string id = GamePref::getRandomNivell();
    const Strings stored = GamePref::getAllNivellRandomWords(id);
    ASSERT_FALSE(stored.empty());
    std::set<std::string> unknown;
    for (const std::string& w : stored) {
        if (!QuerysBDD::isKnown(w, GetParam().lang)) unknown.insert(w);
    }
    EXPECT_TRUE(unknown.empty()) << unknown.size() << " listed words are not known, such as " << *unknown.begin();
    // The one board's query gives the list a drawn level of the same
    // letters gets, in the same order.
    EXPECT_EQ(GamePref::getAllNivellRandomWords(id),
              ReadFromResources::split(QuerysBDD::getParaulesNivellRandom(WordText::characters(id), GetParam().lang), ','));
    // Counts the raw starting words the dictionary accepts. The total must exceed the stored list,
    // which proves that some accepted words were left out of it and not merely rejected.
    std::size_t accepted = 0;
    for (const std::string& w : ReadFromResources::split(std::string(startingWords(GetParam().lang)), ','))
        if (QuerysBDD::existParaula(w)) ++accepted;
    EXPECT_GT(accepted, stored.size()) << "the starting words outside the list stay accepted";
}

INSTANTIATE_TEST_SUITE_P(Languages, GamePrefStartingDictionaryTest,
                         ::testing::Values(StartingLevel{"ca", "EAIJLPV"}, StartingLevel{"en", "DAIPRST"},
                                           StartingLevel{"es", "TCILOPR"}, StartingLevel{"fr", "IELNOQU"}));

}  // namespace
