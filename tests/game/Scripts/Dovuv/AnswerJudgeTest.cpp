/*
 * Pins down how a typed word is judged against a board: the verdict, the points and how often the
 * dictionary is asked. The tables show the order of the checks: length, words found before, the
 * required letter, and the dictionary last, so a word rejected earlier costs no query. Scoring,
 * splitting the found words and counting letters are also tested on their own. The dictionary is
 * passed in as a function, which lets the tests count its calls or make it throw.
 */
#include "game/Scripts/Dovuv/AnswerJudge.h"

#include <gtest/gtest.h>

#include <set>

#include "game/BDD/SqliteException.h"

namespace {

using Verdict = AnswerJudge::Verdict;

// A dictionary that knows a fixed set of words and counts its queries.
struct CountingDictionary {
    // The transparent comparator lets find take a string_view without building a string.
    std::set<std::string, std::less<>> words;
    int queries = 0;
    // The returned function points back to this object, so the object must outlive it. Queries are
    // counted for unknown words as well.
    AnswerJudge::Dictionary asFunction() {
        return [this](std::string_view word) {
            ++queries;
            return words.find(word) != words.end();
        };
    }
};

// The first unit of a board is the required one, here D; STAR is rejected for lacking it.
const std::vector<std::string> kBoard{"D", "A", "I", "P", "R", "S", "T"};

// The found words come as one string joined by comma and blank. A query count of 0 states that the
// verdict fell before the dictionary was asked.
struct JudgeCase {
    const char* why;
    std::vector<std::string> board;
    const char* found;
    const char* typed;
    Verdict verdict;
    int points;
    int queries;
};

// GoogleTest finds this overload by the type of its argument and prints the reason instead of the
// raw bytes of the struct.
void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.why; }

class AnswerJudgeTest : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(AnswerJudgeTest, VerdictPointsAndQueries) {
    const JudgeCase& c = GetParam();
    // Only the words are given, so the query count starts at 0 for each case.
    CountingDictionary dictionary{{"SAD", "DART", "RAPID", "DISPART", "ASPIDISTRA", "ARTS", "STAR", "ANY", "COL·LEGA", "COL·LEGAS", "DID"}};
    AnswerJudge::Result result = AnswerJudge::judge(c.board, c.found, c.typed, dictionary.asFunction());
    EXPECT_EQ(result.verdict, c.verdict) << c.why;
    EXPECT_EQ(result.points, c.points) << c.why;
    EXPECT_EQ(dictionary.queries, c.queries) << c.why;
}

// Three characters give 1 point, four give 2, and longer words one point per character; a pangram
// adds 10, so DISPART gets 7 + 10 = 17. The middle dot counts as a character here: COL·LEGA has
// eight and gets 8, and COL·LEGAS, which also uses the S, gets 9 + 10 = 19. STAR after STARS ends
// as MissingMiddle rather than WordFound, which shows that a found word must match whole.
INSTANTIATE_TEST_SUITE_P(
    Rules, AnswerJudgeTest,
    ::testing::Values(
        JudgeCase{"empty word", kBoard, "", "", Verdict::WordShort, 0, 0},
        JudgeCase{"two letters without the required one", kBoard, "", "AS", Verdict::WordShort, 0, 0},
        JudgeCase{"short beats found", kBoard, "AD", "AD", Verdict::WordShort, 0, 0},
        JudgeCase{"found before", kBoard, "ARTS, SAD", "SAD", Verdict::WordFound, 0, 0},
        JudgeCase{"found beats missing letter", kBoard, "ARTS, STAR", "STAR", Verdict::WordFound, 0, 0},
        JudgeCase{"required letter missing", kBoard, "", "STAR", Verdict::MissingMiddle, 0, 0},
        JudgeCase{"required letter compared by case", kBoard, "", "sad", Verdict::MissingMiddle, 0, 0},
        JudgeCase{"not in the dictionary", kBoard, "", "DAPS", Verdict::WrongWord, 0, 1},
        JudgeCase{"three letters", kBoard, "", "SAD", Verdict::Accepted, 1, 1},
        JudgeCase{"four letters", kBoard, "SAD", "DART", Verdict::Accepted, 2, 1},
        JudgeCase{"five letters", kBoard, "", "RAPID", Verdict::Accepted, 5, 1},
        JudgeCase{"pangram of seven", kBoard, "", "DISPART", Verdict::Accepted, 17, 1},
        JudgeCase{"pangram of ten", kBoard, "", "ASPIDISTRA", Verdict::Accepted, 20, 1},
        JudgeCase{"prefix of a found word is new", kBoard, "ARTS, STARS", "STAR", Verdict::MissingMiddle, 0, 0},
        JudgeCase{"no found words (mode New)", kBoard, "", "DID", Verdict::Accepted, 1, 1},
        JudgeCase{"NY held whole", {"NY", "A", "E", "I", "O", "U", "S"}, "", "ANY", Verdict::Accepted, 1, 1},
        JudgeCase{"L·L held whole", {"L·L", "C", "O", "E", "G", "A", "S"}, "", "COL·LEGA", Verdict::Accepted, 8, 1},
        // Only a word that uses all seven units is a pangram.
        JudgeCase{"L·L pangram", {"L·L", "C", "O", "E", "G", "A", "S"}, "", "COL·LEGAS", Verdict::Accepted, 19, 1},
        JudgeCase{"two L are no L·L", {"L·L", "C", "O", "E", "G", "A", "S"}, "", "COLLEGA", Verdict::MissingMiddle, 0, 0}));

// The separator is exactly a comma and a blank: without the blank, "ARTS,STAR" is a single entry
// and STAR is not in it. Entries match whole and by case.
TEST(AnswerJudgeFoundTest, FoundWordsSplitAtCommaAndBlank) {
    EXPECT_TRUE(AnswerJudge::exiteixWord("ARTS, STAR", "ARTS"));
    EXPECT_TRUE(AnswerJudge::exiteixWord("ARTS, STAR", "STAR"));
    EXPECT_FALSE(AnswerJudge::exiteixWord("ARTS, STAR", "ART"));
    EXPECT_FALSE(AnswerJudge::exiteixWord("ARTS,STAR", "STAR"));
    EXPECT_FALSE(AnswerJudge::exiteixWord("", "ART"));
    EXPECT_FALSE(AnswerJudge::exiteixWord("ARTS, STAR", "arts"));
}

// The judge remembers nothing between calls: what was found before must be passed in, and the
// second round asks the dictionary again.
TEST(AnswerJudgeFoundTest, SameWordIsAcceptedAgainWithoutFoundWords) {
    CountingDictionary dictionary{{"SAD"}};
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(AnswerJudge::judge(kBoard, "", "SAD", dictionary.asFunction()).accepted());
    }
    EXPECT_EQ(dictionary.queries, 2);
}

// The board stands last and has a default, so a row names one only where the board matters.
struct ScoreCase {
    const char* word;
    int points;
    std::vector<std::string> board = kBoard;
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.word; }

class AnswerJudgeScoreTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(AnswerJudgeScoreTest, Points) {
    EXPECT_EQ(AnswerJudge::getScore(GetParam().word, GetParam().board), GetParam().points) << GetParam().word;
}

// Two boards with L·L, the second with a plain L as well. SATEL·LIT misses the O of the first and
// the separate L of the second, so it is no pangram on either.
const std::vector<std::string> kCatalanBoard{"E", "S", "T", "O", "L·L", "I", "A"};
const std::vector<std::string> kBothLs{"L·L", "E", "L", "A", "S", "T", "I"};

// Being a pangram depends on the units of the board, not on the number of different letters.
// PLAÇUETA has eight characters, Ç counting as one: 8 + 10 = 18 on its own board, but 8 on the
// default one. SATEL·LITAL has a further L outside L·L, so it uses all seven units: 11 + 10 = 21.
INSTANTIATE_TEST_SUITE_P(
    Lengths, AnswerJudgeScoreTest,
    ::testing::Values(ScoreCase{"SAD", 1}, ScoreCase{"DART", 2}, ScoreCase{"RAPID", 5}, ScoreCase{"DISPART", 17},
                      ScoreCase{"ASPIDISTRA", 20}, ScoreCase{"DISPIRITS", 9}, ScoreCase{"DARTDART", 8},
                      ScoreCase{"ABCDEFGH", 8}, ScoreCase{"ABCDEFA", 7},
                      ScoreCase{"PLAÇUETA", 18, {"P", "L", "A", "Ç", "U", "E", "T"}},
                      // Seven distinct characters, but not the seven units of this board.
                      ScoreCase{"PLAÇUETA", 8}, ScoreCase{"NYA", 1}, ScoreCase{"L·LA", 2},
                      // L·L is one unit: its middle dot is no seventh letter.
                      ScoreCase{"SATEL·LIT", 9, kCatalanBoard}, ScoreCase{"ESTOL·LIA", 19, kCatalanBoard},
                      // Where the board also has L, the L inside L·L does not use it.
                      ScoreCase{"SATEL·LIT", 9, kBothLs}, ScoreCase{"SATEL·LITAL", 21, kBothLs},
                      // NY is one unit too.
                      ScoreCase{"ANYESTIR", 18, {"NY", "A", "E", "S", "T", "I", "R"}},
                      // No board: seven distinct characters.
                      ScoreCase{"DISPART", 17, {}}));

// Letters are counted differently from points: SATEL·LIT has 8 letters here, while getScore counts
// its dot too and gives 9. NY counts as two letters, and a letter of several bytes, such as ß, as
// one.
TEST(AnswerJudgeLettersTest, TheMiddleDotIsNoLetter) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"SATEL·LIT", 8}, {"COL·LEGA", 7}, {"PLAÇA", 5}, {"NYA", 3}, {"STRAßE", 6}, {"", 0}};
    for (auto [word, letters] : cases) EXPECT_EQ(AnswerJudge::letterCount(word), letters) << word;
}

// An exception from the dictionary does not leave judge; its cause selects the verdict, and no
// points are given. SAD passes all the earlier checks on this board, so the dictionary is really
// asked.
TEST(AnswerJudgeDictionaryTest, UnusableDictionaryGivesItsOwnVerdict) {
    const struct {
        SqliteException::Cause cause;
        Verdict verdict;
        const char* tag;
    } cases[] = {{SqliteException::Cause::Unusable, Verdict::DictionaryError, "dictionary_error"},
                 {SqliteException::Cause::DiskFull, Verdict::DiskFull, "dictionary_disk_full"}};
    for (const auto& c : cases) {
        AnswerJudge::Dictionary broken = [&](std::string_view) -> bool { throw SqliteException("no dictionary", c.cause); };
        AnswerJudge::Result result = AnswerJudge::judge(kBoard, "", "SAD", broken);
        EXPECT_EQ(result.verdict, c.verdict) << c.tag;
        EXPECT_EQ(result.points, 0) << c.tag;
        EXPECT_EQ(AnswerJudge::tagOf(result.verdict), c.tag);
    }
}

}  // namespace
