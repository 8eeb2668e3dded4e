// The daily puzzles the built dictionaries give: every language has a year
// of boards without a repeat, each of 20 to 50 known words with a pangram.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/services/Resources.h"
#include "game/BDD/DictionaryFixture.h"
#include "game/BDD/QuerysBDD.h"
#include "game/Languages/Languages.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/DailyPuzzle.h"
#include "game/Scripts/DailyShare.h"
#include "game/Scripts/RankLadder.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "game/Scripts/Dovuv/AnswerJudge.h"
#include "game/Scripts/DailyBoards.h"
#include "game/Scripts/LettersGame.h"
#include "game/Scripts/DailyBoardsByScanning.h"

namespace {

class DailyPuzzleContentTest : public DictionaryFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        DictionaryFixture::SetUp();
        scope_->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
        DailyPuzzle::forgetBoards();
        useLanguage(GetParam());
    }
    void TearDown() override { DailyPuzzle::forgetBoards(); }
};

TEST_P(DailyPuzzleContentTest, AYearOfDatesGivesNoBoardTwice) {
    const std::string& lang = GetParam();
    EXPECT_GE(DailyPuzzle::boards(lang).size(), 366U);
    std::set<std::vector<std::string>> seen;
    std::string date = "2026-12-20";
    for (int i = 0; i < 366; ++i, date = DailyPuzzle::addDays(date, 1)) {
        const DailyBoard board = DailyPuzzle::boardOf(lang, date);
        ASSERT_EQ(board.letters.size(), 7U) << date;
        std::vector<std::string> set = board.letters;
        std::sort(set.begin() + 1, set.end());
        EXPECT_TRUE(seen.insert(set).second) << date << " repeats a board";
    }
    EXPECT_NE(DailyPuzzle::boardOf(lang, "2025-06-01"), DailyPuzzle::boardOf(lang, "2025-06-02"));
}

TEST_P(DailyPuzzleContentTest, EveryBoardHoldsTwentyToFiftyKnownWordsWithAPangram) {
    const std::string& lang = GetParam();
    for (const DailyBoard& board : DailyPuzzle::boards(lang)) {
        EXPECT_GE(board.words.size(), 20U);
        EXPECT_LE(board.words.size(), 50U);
        EXPECT_TRUE(std::any_of(board.words.begin(), board.words.end(),
                                [&](const std::string& w) { return AnswerJudge::isPangram(w, board.letters); }));
    }
    // The words are the dictionary's known words (asked one by one for a few boards).
    const DailyBoard today = DailyPuzzle::boardOf(lang, "2025-06-01");
    for (const std::string& word : today.words) EXPECT_TRUE(QuerysBDD::isKnown(word, lang)) << word;
}

// The game's builder gives the boards of the plain scan of every group, on
// the language's dictionary as it is built now: 400 dates from the first.
TEST_P(DailyPuzzleContentTest, TheBoardsAreThoseOfThePlainScanForFourHundredDates) {
    const std::string& lang = GetParam();
    std::vector<std::string> known;
    for (const std::string& word : QuerysBDD::getParaules({"SELECT WORD FROM known_word", {}}, lang))
        known.push_back(WordText::reclearText(WordText::trim(word)));
    const std::vector<DailyBoard> plain =
        septet_test::dailyBoardsByScanning(known, LettersGame::alphabetOf(lang), DailyBoards::seedOf(lang));
    ASSERT_EQ(DailyPuzzle::boards(lang).size(), plain.size());
    std::string date(DailyPuzzle::firstDate);
    for (std::size_t day = 0; day < 400; ++day, date = DailyPuzzle::addDays(date, 1)) {
        ASSERT_EQ(DailyPuzzle::boardOf(lang, date), plain[day % plain.size()]) << date;
    }
}

// On a fresh data folder, the boards are built on a thread of their own,
// which installs the dictionary, and come back through the dispatcher.
TEST_P(DailyPuzzleContentTest, PreparedBoardsComeBackThroughTheDispatcher) {
    const std::string& lang = GetParam();
    DailyPuzzle::prepare(lang);
    ASSERT_TRUE(DailyPuzzle::isPreparing(lang));
    engine::ctx().dispatcher().settle();
    EXPECT_FALSE(DailyPuzzle::isPreparing(lang));
    EXPECT_TRUE(std::filesystem::exists(data() / DataBaseAccess::getDBName(lang)));
    const std::vector<DailyBoard> prepared = DailyPuzzle::boards(lang);
    DailyPuzzle::forgetBoards();
    EXPECT_EQ(prepared, DailyPuzzle::boards(lang));
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// Without threads the boards are built on the main thread, a slice each
// time the dispatcher runs, so that the page draws between them; they are
// those of a build in one go. The dictionary is installed first, as the
// page's is before its screens ask for the boards.
TEST_P(DailyPuzzleContentTest, WithoutThreadsTheBoardsComeInSlices) {
    const std::string& lang = GetParam();
    DataBaseAccess::openInstalled(lang);
    DailyPuzzle::prepare(lang);
    int slices = 0;
    while (DailyPuzzle::isPreparing(lang)) {
        ASSERT_LT(slices, 100000);
        engine::ctx().dispatcher().runPending();
        ++slices;
    }
    // The first slice waits for the dispatcher, and so do the boards once
    // the last is done (how many there are between depends on the machine).
    EXPECT_GE(slices, 2);
    const std::vector<DailyBoard> sliced = DailyPuzzle::boards(lang);
    DailyPuzzle::forgetBoards();
    EXPECT_EQ(sliced, DailyPuzzle::boards(lang));
}
#endif

// A context that ends while its boards are built waits for the thread,
// which works in the folder it was handed to the end; its result goes to
// no other context.
TEST_P(DailyPuzzleContentTest, AContextEndingDuringABuildWaitsForIt) {
    const std::string& lang = GetParam();
    const std::filesystem::path folder = data() / "ending";
    std::filesystem::create_directories(folder);
    {
        engine::ScopedContext ending;
        ending->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
        ending->setDataFolder(std::make_unique<engine::DataFolder>(folder));
        DailyPuzzle::prepare(lang);
        ASSERT_TRUE(DailyPuzzle::isPreparing(lang));
    }
    EXPECT_TRUE(std::filesystem::exists(folder / DataBaseAccess::getDBName(lang)));
    EXPECT_FALSE(DailyPuzzle::isPreparing(lang));
    EXPECT_EQ(engine::ctx().dispatcher().pendingCount(), 0U);
    EXPECT_FALSE(std::filesystem::exists(data() / DataBaseAccess::getDBName(lang)));
}

// The share text names the rank in the interface language; for a year of
// boards and every rank, it holds no word of the board but the game's name.
TEST_P(DailyPuzzleContentTest, NoShareTextOfAYearHoldsAWordOfItsBoard) {
    const std::string& lang = GetParam();
    Idioma::saveIdioma(lang);
    std::string date = "2026-12-20";
    for (int i = 0; i < 366; ++i, date = DailyPuzzle::addDays(date, 1)) {
        const std::vector<std::string>& words = DailyPuzzle::boardOf(lang, date).words;
        DailyShare::Result result = DailyShare::resultOf(date);
        result.game = "";
        for (int rank = 0; rank <= RankLadder::top; ++rank) {
            result.rank = rank;
            const std::string text = DailyShare::text(result, words);
            ASSERT_FALSE(DailyShare::holdsAWord(text, words)) << date << "\n" << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DailyPuzzleContentTest, ::testing::ValuesIn(Languages::gameCodes()),
                         [](const auto& p) { return p.param; });

}  // namespace
