/*
 * Feeds small level files to the checker and looks for the fault each one should give, from the
 * file's form to the single words. The fixture writes the file into a temporary folder that serves
 * as the game's resources, and gives the checker a dictionary of a few words, so each text can
 * break a chosen rule. Further tests cover how words are split into board letters, how the
 * offensive and exclusion lists are read, and what the command prints and returns.
 */
#include "app/cli/LevelsVerify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/services/Resources.h"
#include "engine/services/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Small limits, so that a fixture of two short levels is a valid language.
LevelsVerify::Rules smallRules() {
    LevelsVerify::Rules rules;
    rules.minLevels = 2;
    rules.minWords = 3;
    rules.maxWords = 5;
    rules.minCatalanDoubleUnitLevels = 1;
    return rules;
}

// Each line holds seven letters, a semicolon and the words. The first letter is required in every
// word: R in the first level, D in the second. REALIST and DISPART use all seven letters of their
// boards, which each level needs.
const std::string kGoodLevels =
    "R,A,E,T,S,L,I;ARTS,STAR,TEARS,REALIST\n"
    "D,A,I,P,R,S,T;DART,RAPID,DISPART\n";

class LevelsVerifyTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder_ / "dics");
        scope_->setResources(std::make_unique<engine::FolderResources>(folder_));
    }

    void writeLevels(const std::string& lang, const std::string& text) {
        // Binary mode keeps carriage returns and line feeds as given, which the tests of line
        // endings rely on. The stream is a temporary, so the file is closed before the checker
        // reads it.
        std::ofstream(folder_ / "dics" / (lang + ".txt"), std::ios::binary) << text;
    }

    std::vector<std::string> check(const std::string& lang, const std::string& text) {
        writeLevels(lang, text);
        engine::prefs().setString("IDIOMA", lang);
        return LevelsVerify::checkLanguage(lang, dictionary(), offensive_, smallRules());
    }

    // Looks the word up in words_ at the time of the call, so a test may replace the set before it
    // runs a check.
    AnswerJudge::Dictionary dictionary() const {
        return [this](std::string_view word) { return words_.contains(std::string(word)); };
    }

    engine::ScopedContext scope_;
    septet_test::TempFolder temp_;
    // Initialized from temp_, which must therefore stay declared above it.
    const fs::path folder_ = temp_.path();
    // STARK is here so that its fault is the missing K tile and not an unknown word; SEAT is here
    // so that its fault is the missing R. TSAR is left out on purpose.
    std::set<std::string> words_{"ARTS", "STAR", "TEARS", "REALIST", "SEAT", "STARK", "DART", "RAPID", "DISPART",
                                 "TRAILS"};
    std::unordered_set<std::string> offensive_;
};

// Looks for a part of a message among all the faults, because one broken level may give several.
bool mentions(const std::vector<std::string>& faults, const std::string& text) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(text) != std::string::npos; });
}

std::string joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += f + " | ";
    return all;
}

TEST_F(LevelsVerifyTest, WellFormedLevelsPass) {
    EXPECT_EQ(check("en", kGoodLevels), std::vector<std::string>{});
}

struct BadLevels {
    // Becomes the end of the test's name, so it may hold only letters and digits.
    const char* name;
    std::string text;
    std::string fault;
};

class LevelsVerifyFaultTest : public LevelsVerifyTest, public ::testing::WithParamInterface<BadLevels> {};

TEST_P(LevelsVerifyFaultTest, ReportsTheFault) {
    const std::vector<std::string> faults = check("en", GetParam().text);
    EXPECT_TRUE(mentions(faults, GetParam().fault)) << joined(faults);
}

// A valid level to follow the broken one, so that the file still has the two levels smallRules
// asks for.
const std::string kSecond = "D,A,I,P,R,S,T;DART,RAPID,DISPART\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, LevelsVerifyFaultTest,
    ::testing::Values(
        BadLevels{"MissingRequiredLetter", "R,A,E,T,S,L,I;ARTS,SEAT,REALIST\n" + kSecond,
                  "level 1: SEAT is rejected on the board (missing_middle)"},
        BadLevels{"NotInDictionary", "R,A,E,T,S,L,I;ARTS,TSAR,REALIST\n" + kSecond, "TSAR is rejected on the board (wrong_word)"},
        BadLevels{"LetterOffTheBoard", "R,A,E,T,S,L,I;ARTS,STARK,REALIST\n" + kSecond, "STARK cannot be typed"},
        BadLevels{"LowerCaseWord", "R,A,E,T,S,L,I;ARTS,star,REALIST\n" + kSecond, "star cannot be typed"},
        BadLevels{"DuplicateWord", "R,A,E,T,S,L,I;ARTS,ARTS,REALIST\n" + kSecond, "ARTS is listed twice"},
        BadLevels{"NoPangram", "R,A,E,T,S,L,I;ARTS,STAR,TRAILS\n" + kSecond, "level 1: no pangram"},
        BadLevels{"UnusedTile", "R,A,E,T,S,L,I;ARTS,STAR,TEARS\n" + kSecond, "level 1: no word uses the letter L"},
        BadLevels{"TooFewWords", "R,A,E,T,S,L,I;ARTS,REALIST\n" + kSecond, "2 words, not 3 to 5"},
        BadLevels{"TooManyWords", "R,A,E,T,S,L,I;ARTS,STAR,TEARS,TRAILS,REALIST,SEAT\n" + kSecond, "6 words, not 3 to 5"},
        BadLevels{"ForeignLetter", "R,A,E,T,S,L,Ñ;ARTS,STAR,REALIST\n" + kSecond, "\"Ñ\" is no letter of the en alphabet"},
        BadLevels{"RepeatedLetter", "R,A,E,T,S,L,R;ARTS,STAR,REALIST\n" + kSecond, "the letter R is on the board twice"},
        BadLevels{"SixLetters", "R,A,E,T,S,L;ARTS,STAR,REALIST\n" + kSecond, "level 1: the board is not seven letters"},
        BadLevels{"SameBoardTwice", kGoodLevels + "R,I,L,S,T,E,A;ARTS,STAR,REALIST\n", "level 3: the board RAEILST"},
        BadLevels{"FewerLevels", "R,A,E,T,S,L,I;ARTS,STAR,REALIST\n", "1 levels, fewer than 2"},
        BadLevels{"CarriageReturns", "R,A,E,T,S,L,I;ARTS,STAR,REALIST\r\n" + kSecond, "line 1 ends with a carriage return"},
        BadLevels{"EmptyLastLine", kGoodLevels + "\n", "line 3 is empty"},
        BadLevels{"NoFinalLineFeed", kGoodLevels.substr(0, kGoodLevels.size() - 1), "the last line has no line feed"},
        BadLevels{"ByteOrderMark", "\xEF\xBB\xBF" + kGoodLevels, "byte-order mark"}),
    [](const ::testing::TestParamInfo<BadLevels>& param) { return std::string(param.param.name); });

TEST_F(LevelsVerifyTest, OffensiveWordsFailWhateverTheDictionarySays) {
    // TEARS is in the dictionary and fits the board, so without this entry the same file passes.
    offensive_.insert("TEARS");
    EXPECT_TRUE(mentions(check("en", kGoodLevels), "TEARS is an offensive word"));
}

// The folder exists but no file is written for this language. The whole list is compared, so the
// missing file must be the only fault reported.
TEST_F(LevelsVerifyTest, MissingResourceFails) {
    engine::prefs().setString("IDIOMA", "fr");
    EXPECT_EQ(LevelsVerify::checkLanguage("fr", dictionary(), offensive_, smallRules()),
              std::vector<std::string>{"no level resource dics/fr"});
}

TEST_F(LevelsVerifyTest, CatalanWithoutDoubleUnitsFails) {
    words_ = {"GALL", "COLLA", "ALLO", "COLL", "CALL"};
    // Neither board has L·L or NY as a tile; the double L in COLL is two taps of a plain L. The X
    // and other tiles stay unused, so further faults may come with the one looked for.
    const std::string plain = "C,O,L,E,G,A,X;COLLA,COLL,CALL\nL,O,C,E,G,A,X;ALLO,COLL,CALL\n";
    EXPECT_TRUE(mentions(check("ca", plain), "0 levels with L·L or NY, fewer than 1"));
}

TEST_F(LevelsVerifyTest, ACatalanPangramUsesEveryUnitAsTheGameScoresIt) {
    // SATEL·LIT has seven distinct characters but six units of the board:
    // no O, and its middle dot is no letter. The board's O is then unused.
    words_ = {"SATEL·LIT", "TESI", "SETA", "COL·LEGUES", "SOC", "CEGUES"};
    // The second level is the counterpart: COL·LEGUES splits into C, O, L·L, E, G, U, E and S,
    // which covers all seven tiles, so no fault may name that level.
    const std::string levels = "S,A,T,E,L·L,I,O;SATEL·LIT,TESI,SETA\nC,O,L·L,E,G,U,S;COL·LEGUES,SOC,CEGUES\n";
    const std::vector<std::string> faults = check("ca", levels);
    EXPECT_TRUE(mentions(faults, "level 1: no pangram")) << joined(faults);
    EXPECT_TRUE(mentions(faults, "level 1: no word uses the letter O")) << joined(faults);
    EXPECT_FALSE(mentions(faults, "level 2")) << joined(faults);
}

TEST_F(LevelsVerifyTest, CatalanDoubleUnitsAreTypedWhole) {
    words_ = {"COL·LEGA", "COLLA", "ALLO", "COLL", "CALL"};
    // The first board has both L·L and L, so COL·LEGA takes the double tile and COLL the single
    // one twice. That one level is enough for the minimum of one with a double unit.
    const std::string dotted = "C,O,L·L,E,G,A,L;COL·LEGA,COLL,CALL\nL,O,C,E,G,A,X;ALLO,COLL,CALL\n";
    const std::vector<std::string> faults = check("ca", dotted);
    EXPECT_FALSE(mentions(faults, "L·L or NY")) << joined(faults);
    EXPECT_FALSE(mentions(faults, "COL·LEGA")) << joined(faults);
}

struct Typing {
    const char* word;
    std::vector<std::string> letters;
    bool typed;
};

// A tile may be used more than once and in any order, as A is in PLAÇA. NYANY needs the longer
// unit although N is on the board too, since N alone would leave a Y that has no tile. COLLEGA
// fails because the board has L·L but no single L, and the empty word does not count as typed.
TEST(LevelsVerifyTyping, WordsAreSequencesOfTheBoardsUnits) {
    const Typing cases[] = {
        {"COL·LEGA", {"C", "O", "L·L", "E", "G", "A", "X"}, true},
        {"COLLEGA", {"C", "O", "L·L", "E", "G", "A", "X"}, false},
        {"ANY", {"A", "NY", "E", "I", "O", "R", "S"}, true},
        {"ANY", {"A", "N", "E", "I", "O", "R", "S"}, false},
        {"NYANY", {"NY", "A", "N", "E", "I", "O", "R"}, true},
        {"PLAÇA", {"P", "L", "A", "Ç", "E", "I", "O"}, true},
        {"PLACA", {"P", "L", "A", "Ç", "E", "I", "O"}, false},
        {"", {"A", "B", "C", "D", "E", "F", "G"}, false},
    };
    for (const Typing& c : cases) {
        EXPECT_EQ(LevelsVerify::typedOnBoard(c.word, c.letters), c.typed) << c.word;
    }
}

TEST(LevelsVerifyOffensive, ListsAreReadInNormalizedForm) {
    const septet_test::TempFolder temp;
    const fs::path folder = temp.path();
    // The comment, the blank line and the spaces around a word must all be dropped. Words are
    // stored in capitals without accents, but Ñ stays apart from N and becomes "*", so "coño" is
    // found as CO*O.
    temp.write("es.excluded.txt", "# vulgar words\nCabrón\n  coño \n\n");
    const auto words = LevelsVerify::readOffensive(folder, "es");
    EXPECT_TRUE(words.contains("CABRON"));
    EXPECT_TRUE(words.contains("CO*O"));
    // A language without a list file gives an empty set and no error.
    EXPECT_TRUE(LevelsVerify::readOffensive(folder, "ca").empty());
}

TEST_F(LevelsVerifyTest, AWordOfAnExclusionTierFailsItsLevel) {
    LevelsVerify::Rules rules = smallRules();
    // Maps the normalized word to the list it came from, so that the message can name the file.
    // TEARS is otherwise a valid word of this level, which leaves this as the only fault.
    rules.excluded = {{"TEARS", "en.archaic.txt"}};
    const std::vector<std::string> letters{"R", "A", "E", "T", "S", "L", "I"};
    const std::vector<std::string> faults =
        LevelsVerify::checkLevel("en", letters, {"ARTS", "STAR", "TEARS", "REALIST"}, dictionary(), offensive_, rules);
    EXPECT_EQ(faults, std::vector<std::string>{"TEARS is on the exclusion list en.archaic.txt"});
    // The same check for a daily board's or a random level's words.
    EXPECT_EQ(LevelsVerify::excludedWord({"STAR", "TEARS"}, rules), "TEARS is on the exclusion list en.archaic.txt");
    // An empty string means that none of the words is excluded.
    EXPECT_EQ(LevelsVerify::excludedWord({"STAR", "ARTS"}, rules), "");
}

// Both es.txt and es.crude.txt are read for "es", while another language's list and a file with
// another ending are passed over. Each word keeps the name of its own file.
TEST(LevelsVerifyExcluded, EveryTierOfTheLanguageIsReadInNormalizedForm) {
    const septet_test::TempFolder temp;
    const fs::path folder = temp.path();
    temp.write("es.txt", "# voseo\ntenés\n");
    temp.write("es.crude.txt", "Caca\n");
    temp.write("en.txt", "thee\n");
    temp.write("es.notes.md", "nono\n");
    const auto words = LevelsVerify::readExcluded(folder, "es");
    EXPECT_EQ(words.size(), 2u);
    EXPECT_EQ(words.at("TENES"), "es.txt");
    EXPECT_EQ(words.at("CACA"), "es.crude.txt");
}

class LevelsVerifyCommandTest : public LevelsVerifyTest {
protected:
    int run(const std::vector<std::string>& args) { return runLevelsVerify(args, out_, err_); }
    std::ostringstream out_;
    std::ostringstream err_;
};

// The summary goes to the output and the single fault to the error stream. Status 1 stands for
// levels that fail, as opposed to 2 for arguments that cannot be used.
TEST_F(LevelsVerifyCommandTest, AFailingLanguageGivesOneLineAndStatusOne) {
    EXPECT_EQ(run({"--lang", "fr", "--offensive", folder_.string()}), 1);
    EXPECT_EQ(out_.str(), "fr fails: no level resource dics/fr\n");
    EXPECT_EQ(err_.str(), "fr: no level resource dics/fr\n");
}

// The command has to put back both states of the preference: a stored language keeps its value,
// and a missing key is missing again afterwards, not stored as an empty string.
TEST_F(LevelsVerifyCommandTest, ThePlayersLanguageIsLeftAsItWas) {
    engine::prefs().setString("IDIOMA", "es");
    run({"--lang", "fr", "--lang", "de", "--offensive", folder_.string()});
    EXPECT_EQ(engine::prefs().getString("IDIOMA", ""), "es");

    engine::prefs().deleteKey("IDIOMA");
    run({"--lang", "fr", "--offensive", folder_.string()});
    EXPECT_FALSE(engine::prefs().hasKey("IDIOMA"));
}

// No level file is written for English either, yet the fault given is that the lists are missing.
TEST_F(LevelsVerifyCommandTest, WithoutOffensiveListsEveryLanguageFails) {
    EXPECT_EQ(run({"--lang", "en", "--offensive", (folder_ / "missing").string()}), 1);
    EXPECT_NE(out_.str().find("en fails: no offensive-word lists"), std::string::npos) << out_.str();
}

TEST_F(LevelsVerifyCommandTest, BadArgumentsGiveStatusTwoAndOneLine) {
    // An unknown language, an option without its value, an unknown option and a stray word. Each
    // case has at least one argument, which the message below reads.
    const std::vector<std::vector<std::string>> cases{{"--lang", "xx"}, {"--lang"}, {"--bogus"}, {"extra"}};
    for (const auto& args : cases) {
        err_.str("");
        EXPECT_EQ(run(args), 2) << args[0];
        const std::string message = err_.str();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
}

TEST_F(LevelsVerifyCommandTest, HelpPrintsTheUsage) {
    EXPECT_EQ(run({"--help"}), 0);
    // Only the beginning is compared, so the rest of the help text can change freely.
    EXPECT_EQ(out_.str().rfind("Usage: septet levels verify", 0), 0U);
}

}  // namespace
