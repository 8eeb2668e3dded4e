/*
 * Checks how GamePref keeps the game mode, the levels, the found words and the points in the
 * preference store. The fixture installs a memory log, a recording store and a few small levels,
 * with English selected; tests then write through GamePref and read back both through it and
 * through the raw keys. Found words are kept by language and board letters, points by language and
 * level number, or by the identifier for random levels. Changing the language in mid-test
 * therefore switches to another set of keys.
 */
#include "game/Scripts/GamePref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/services/Log.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "library/LevelResources.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"
#include "support/MemoryLog.h"

namespace {

using Strings = std::vector<std::string>;

// A memory store that remembers which keys were written.
class RecordingPrefs : public engine::MemoryPreferenceStore {
public:
    // Notes the key and then passes the value on, so the store still works normally. Only integer
    // and string writes are noted, and as a set: repeated writes to one key count once.
    void setInt(std::string_view key, int value) override {
        written.insert(std::string(key));
        MemoryPreferenceStore::setInt(key, value);
    }
    void setString(std::string_view key, std::string_view value) override {
        written.insert(std::string(key));
        MemoryPreferenceStore::setString(key, value);
    }
    // Tests clear this after their preparation, so that it shows only what the checked calls
    // wrote.
    std::set<std::string> written;
};

class GamePrefTest : public ::testing::Test {
protected:
    void SetUp() override {
        log_ = &septet_test::installMemoryLog(*scope_);
        auto prefs = std::make_unique<RecordingPrefs>();
        // The plain pointer is taken before the move, after which the scope owns the store. The
        // language is saved last so that it lands in the new store.
        prefs_ = prefs.get();
        scope_->setPrefs(std::move(prefs));
        Idioma::saveIdioma("en");
        // Levels 0 and 5 share their letters in another order; level 4 is the
        // board R, A, E, T, S, L, I.
        resources_.set("dics/en", "E,J,A,V,L,P,I;JAVA\nD,A,I,P,R,S,T;DART\nE,A,I,J,L,P,V;JAVA\nA,B,C,D,E,F,G;BAD\n"
                                  "R,A,E,T,S,L,I;ARTS,STAR,TRAILS,REALIST\nE,V,P,L,J,I,A;JAVA");
        // French has the single level 0, with the letters of English level 4. Tests use this both
        // to compare languages and to ask for a level that does not exist.
        resources_.set("dics/fr", "R,A,E,T,S,L,I;ARTS,STAR");
    }

    static std::string lastLineOf(const std::vector<engine::MemoryLogSink::Entry>& entries) {
        // back() must not be called on an empty log, so that case gives an empty text.
        return entries.empty() ? "" : entries.back().message;
    }

    // Members are built in declaration order, so the context exists before installLevelResources()
    // runs for the next one, and it is destroyed after the others.
    engine::ScopedContext scope_;
    LevelResources& resources_ = installLevelResources();
    engine::MemoryLogSink* log_ = nullptr;
    RecordingPrefs* prefs_ = nullptr;
};

TEST_F(GamePrefTest, AFreshStoreHasNoProgress) {
    EXPECT_EQ(GamePref::getGameMode(), GameMode::Predefinit);
    EXPECT_EQ(GamePref::getNivell(), 0);
    EXPECT_EQ(GamePref::getPlayerWords(4), "");
    EXPECT_EQ(GamePref::getPlayerWords(std::string("DAIPRST")), "");
    EXPECT_EQ(GamePref::getNWordsTrobades(4), 0);
    EXPECT_EQ(GamePref::getNWordsTrobades(std::string("DAIPRST")), 0);
    EXPECT_EQ(GamePref::getScore(4), 0);
    EXPECT_EQ(GamePref::getScore(std::string("DAIPRST")), 0);
    EXPECT_EQ(GamePref::getTotalScore(), 0);
}

// The raw reads use -1 as the default, so a missing "nivell" key could not pass for a stored 5.
TEST_F(GamePrefTest, StoresTheModeAndTheLevelAsIntegers) {
    for (GameMode mode : {GameMode::Random, GameMode::Daily, GameMode::New, GameMode::Predefinit}) {
        GamePref::saveGameMode(mode);
        EXPECT_EQ(GamePref::getGameMode(), mode);
        EXPECT_EQ(engine::prefs().getInt("gameMode", -1), static_cast<int>(mode));
    }
    GamePref::saveNivell(5);
    EXPECT_EQ(GamePref::getNivell(), 5);
    EXPECT_EQ(engine::prefs().getInt("nivell", -1), 5);
}

// Saving returns the whole joined list, not just the new word, and logs the same text. The word is
// not checked against the level: WORD1 is not among the words of level 4.
TEST_F(GamePrefTest, FoundWordsAreJoinedByACommaAndABlank) {
    EXPECT_EQ(GamePref::saveNewPlayerWord("WORD1", 4), "WORD1");
    EXPECT_EQ(GamePref::saveNewPlayerWord("WORD2", 4), "WORD1, WORD2");
    EXPECT_EQ(GamePref::getPlayerWords(4), "WORD1, WORD2");
    EXPECT_EQ(GamePref::getNWordsTrobades(4), 2);
    EXPECT_EQ(lastLineOf(log_->entries()), "WORD1, WORD2");
}

// The board reads the found words every frame: reading them writes nothing.
TEST_F(GamePrefTest, ReadingTheFoundWordsWritesNoLogLine) {
    // With debug off the log could stay empty for another reason, and the test would prove
    // nothing.
    ASSERT_TRUE(Logs::isDebug());
    GamePref::saveNewPlayerWord("WORD1", 4);
    // "RAEILST" is the key of level 4, so this word joins the same list as the one saved by
    // number. Saving writes to the log, hence the clear that follows.
    GamePref::saveNewPlayerWord("WORD2", "RAEILST");
    log_->clear();
    EXPECT_EQ(GamePref::getPlayerWords(4), "WORD1, WORD2");
    EXPECT_EQ(GamePref::getPlayerWords("RAEILST"), "WORD1, WORD2");
    EXPECT_EQ(GamePref::getNWordsTrobades(4), 2);
    EXPECT_TRUE(log_->entries().empty());
}

TEST_F(GamePrefTest, APredefinedLevelKeysWordsByItsLettersAndPointsByItsNumber) {
    GamePref::saveNewPlayerWord("ARTS", 4);
    GamePref::addScore(2, 4);
    GamePref::addScore(5, 4);
    EXPECT_EQ(engine::prefs().getString("wordsPlayer_en_RAEILST"), "ARTS");
    EXPECT_EQ(engine::prefs().getInt("score_en_4"), 7);
    EXPECT_EQ(GamePref::getScore(4), 7);
}

// Levels 0, 2 and 5 all begin with E and hold the same other six letters, so each gives the key
// EAIJLPV. The points were added to level 0 only and must not appear elsewhere.
TEST_F(GamePrefTest, BoardsWithTheSameKeyShareFoundWordsButNotScores) {
    GamePref::saveNewPlayerWord("JAVA", 0);
    GamePref::addScore(2, 0);
    for (int n : {2, 5}) {
        EXPECT_EQ(GamePref::getPlayerWords(n), "JAVA") << n;
        EXPECT_EQ(GamePref::getScore(n), 0) << n;
    }
    // The random level of the same letters shares them as well.
    EXPECT_EQ(GamePref::getPlayerWords(std::string("EAIJLPV")), "JAVA");
    EXPECT_EQ(GamePref::getScore(std::string("EAIJLPV")), 0);
}

// French level 0 and English level 4 have the same letters, so only the language part of the key
// keeps them apart. The English list ends with both words, one saved by number and one by
// identifier.
TEST_F(GamePrefTest, ProgressIsSeparatePerLanguage) {
    GamePref::saveNewPlayerWord("ARTS", 4);
    GamePref::addScore(3, 4);
    GamePref::saveNewPlayerWord("TRAILS", std::string("RAEILST"));
    Idioma::saveIdioma("fr");
    EXPECT_EQ(GamePref::getPlayerWords(0), "");
    EXPECT_EQ(GamePref::getScore(0), 0);
    GamePref::saveNewPlayerWord("ARTS", 0);
    GamePref::addScore(1, 0);
    EXPECT_EQ(engine::prefs().getString("wordsPlayer_fr_RAEILST"), "ARTS");
    EXPECT_EQ(engine::prefs().getInt("score_fr_0"), 1);
    EXPECT_EQ(engine::prefs().getString("wordsPlayer_en_RAEILST"), "ARTS, TRAILS");
}

// The blank after a comma is optional when counting: two commas make three words here.
TEST_F(GamePrefTest, CountingSplitsAtEveryComma) {
    engine::prefs().setString("wordsPlayer_en_DAIPRST", "ADD,ADDS, AID");
    EXPECT_EQ(GamePref::getNWordsTrobades(std::string("DAIPRST")), 3);
}

// Only 2 + 5 count. The 100 points belong to a random level and the 50 to French.
TEST_F(GamePrefTest, TheTotalScoreSumsThePredefinedLevelsOfTheLanguageOnly) {
    GamePref::addScore(2, 0);
    GamePref::addScore(5, 4);
    GamePref::addScore(100, std::string("DAIPRST"));
    Idioma::saveIdioma("fr");
    GamePref::addScore(50, 0);
    Idioma::saveIdioma("en");
    EXPECT_EQ(GamePref::getTotalScore(), 7);
}

// A stored level beyond the levels of a newly chosen language.
TEST_F(GamePrefTest, ALevelThatDoesNotExistStoresAndReadsNothing) {
    // These points are stored while level 4 exists, to show at the end that the calls made in
    // French left them alone.
    GamePref::addScore(4, 4);
    Idioma::saveIdioma("fr");
    // Cleared after the language change, so that only calls for the missing level could add a key.
    // They must return empty or zero values and report an error in the log.
    prefs_->written.clear();
    log_->clear();
    EXPECT_EQ(GamePref::saveNewPlayerWord("ARTS", 4), "");
    GamePref::addScore(3, 4);
    EXPECT_EQ(GamePref::getPlayerWords(4), "");
    EXPECT_EQ(GamePref::getNWordsTrobades(4), 0);
    EXPECT_EQ(GamePref::getScore(4), 0);
    EXPECT_TRUE(prefs_->written.empty());
    EXPECT_GT(log_->count("<color=red>"), 0u);
    Idioma::saveIdioma("en");
    EXPECT_EQ(GamePref::getScore(4), 4);
}

// German has no starting level, so the current identifier is empty. Saving under it must not
// create a key that ends in nothing.
TEST_F(GamePrefTest, TheEmptyRandomIdentifierIsNoLevel) {
    Idioma::saveIdioma("de");
    const std::string none = GamePref::getRandomNivell();
    ASSERT_EQ(none, "");
    prefs_->written.clear();
    EXPECT_EQ(GamePref::saveNewPlayerWord("HAUS", none), "");
    GamePref::addScore(3, none);
    EXPECT_EQ(GamePref::getScore(none), 0);
    EXPECT_TRUE(prefs_->written.empty());
}

// ---- The current random level ----

struct StartingCase {
    const char* lang;
    const char* id;
    int words;
};

void PrintTo(const StartingCase& c, std::ostream* os) { *os << c.lang; }

class GamePrefStartingTest : public GamePrefTest, public ::testing::WithParamInterface<StartingCase> {};

// The first read falls back to the starting level and logs it once. The later read finds it
// stored, so the count of that log line stays at 1.
TEST_P(GamePrefStartingTest, AFreshInstallStartsWithItsRandomLevel) {
    Idioma::saveIdioma(GetParam().lang);
    EXPECT_EQ(GamePref::getRandomNivell(), GetParam().id);
    EXPECT_EQ(log_->count("Agafo el predeefinit!!"), 1u);
    EXPECT_EQ(GamePref::getNWordsRandom(GetParam().id), GetParam().words);
    const Strings words = GamePref::getAllNivellRandomWords(GetParam().id);
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    EXPECT_TRUE(std::all_of(words.begin(), words.end(), [](const std::string& w) { return w.size() >= 3; }));
    EXPECT_EQ(GamePref::getPlayerWords(GetParam().id), "");
    // Read again: stored once.
    EXPECT_EQ(GamePref::getRandomNivell(), GetParam().id);
    EXPECT_EQ(log_->count("Agafo el predeefinit!!"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Languages, GamePrefStartingTest,
                         ::testing::Values(StartingCase{"en", "DAIPRST", 107}, StartingCase{"es", "TCILOPR", 104},
                                           StartingCase{"fr", "IELNOQU", 113}, StartingCase{"ca", "EAIJLPV", 115}));

// An empty list still counts as one word, so a count of 1 does not prove that a level exists; the
// empty identifier does show that there is none.
TEST_F(GamePrefTest, LanguagesWithoutAStartingLevelHaveNoRandomLevel) {
    for (const char* lang : {"de", "it", "nl", "pt", "ru"}) {
        Idioma::saveIdioma(lang);
        EXPECT_EQ(GamePref::getRandomNivell(), "") << lang;
        EXPECT_EQ(GamePref::getNWordsRandom(""), 1) << lang;
    }
}

TEST_F(GamePrefTest, StartingLevelsBeginWithTheListedWords) {
    Idioma::saveIdioma("en");
    const Strings words = GamePref::getAllNivellRandomWords(GamePref::getRandomNivell());
    EXPECT_EQ(words.front(), "ADAPT");
    EXPECT_EQ(words.back(), "TSADIS");
    Idioma::saveIdioma("ca");
    EXPECT_EQ(GamePref::getAllNivellRandomWords(GamePref::getRandomNivell()).front(), "AILLE");
}

// Deleting removes only the current identifier. The word list of the deleted level stays, and the
// next read falls back to the Spanish starting level.
TEST_F(GamePrefTest, DeletingTheRandomLevelBringsBackTheStartingOne) {
    Idioma::saveIdioma("es");
    GamePref::saveRandomNivell("ACEILPS", "PLACE,SPACE");
    ASSERT_EQ(GamePref::getRandomNivell(), "ACEILPS");
    GamePref::deleteRandomNivell();
    EXPECT_FALSE(engine::prefs().hasKey("randomNivell_es"));
    EXPECT_EQ(engine::prefs().getString("wordsNivell_es_ACEILPS"), "PLACE,SPACE");
    EXPECT_EQ(GamePref::getRandomNivell(), "TCILOPR");
}

TEST_F(GamePrefTest, SavingARandomLevelStoresItsIdentifierAndItsWords) {
    GamePref::saveRandomNivell("TADIPRS", "TAD");
    EXPECT_EQ(engine::prefs().getString("randomNivell_en"), "TADIPRS");
    EXPECT_EQ(engine::prefs().getString("wordsNivell_en_TADIPRS"), "TAD");
    EXPECT_EQ(GamePref::getRandomNivell(), "TADIPRS");
    EXPECT_EQ(GamePref::getAllNivellRandomWords("TADIPRS"), (Strings{"TAD"}));
    EXPECT_EQ(GamePref::getNWordsRandom("TADIPRS"), 1);
    // Saving the same identifier again replaces its list, so the count goes from 1 to 3. An
    // identifier never saved gives 1, as an empty list does.
    GamePref::saveRandomNivell("TADIPRS", "TAD,DART,STAR");
    EXPECT_EQ(GamePref::getNWordsRandom("TADIPRS"), 3);
    EXPECT_EQ(GamePref::getNWordsRandom("NOSUCHL"), 1);
}

}  // namespace
