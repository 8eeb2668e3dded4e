/*
 * Checks how CliArguments splits a command line into options, command and operands, and how it
 * reports misuse. Mistakes are thrown as BadArguments by the reading and checking methods; run()
 * turns them into one error line and a status. Most tests read the thrown message through a small
 * helper.
 */
#include "app/cli/CliArguments.h"
#include "game/Languages/Languages.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// The message of the BadArguments that step throws; empty when it throws none.
std::string badArgumentsOf(const std::function<void()>& step) {
    // Another type of exception is not caught here and fails the test.
    try {
        step();
    } catch (const CliArguments::BadArguments& e) {
        return e.what();
    }
    return "";
}

TEST(CliArgumentsTest, ReadsOptionsCommandAndOperandsInAnyOrder) {
    std::vector<std::string> boards;
    CliArguments line;
    // The first plain word is the command and the later ones are operands, as are "-" and the
    // unknown "-x". The last "--lang" wins, so "xx" is dropped without complaint, and language()
    // gives "EN" back in lower case.
    line.read({"--lang", "xx", "judge", "-", "--board", "A,B", "-x", "--lang", "EN", "word", "-h"},
              {{"--board", [&](const std::string& value) { boards.push_back(value); }}});
    EXPECT_EQ(line.command, "judge");
    EXPECT_EQ(line.operands, (Args{"-", "-x", "word"}));
    EXPECT_EQ(line.lang, "EN");
    EXPECT_TRUE(line.help);
    EXPECT_EQ(boards, (Args{"A,B"}));
    EXPECT_EQ(line.language(), "en");
}

struct BadCase {
    Args args;
    const char* message;
};

TEST(CliArgumentsTest, BadCommandLinesSayWhy) {
    const BadCase cases[] = {
        {{"check", "--frob"}, "unknown option --frob"},
        {{"check", "--lang"}, "--lang needs a value"},
        {{"--board"}, "--board needs a value"},
    };
    for (const BadCase& c : cases) {
        CliArguments line;
        // "--board" has to be registered, or its missing value would be reported as an unknown
        // option. The handler has nothing to do, since no case gives it a value.
        EXPECT_EQ(badArgumentsOf([&] { line.read(c.args, {{"--board", [](const std::string&) {}}}); }), c.message);
    }
}

TEST(CliArgumentsTest, LanguageMustBeGivenAndBeAGameLanguage) {
    CliArguments line;
    // The command's name opens the message when the language is missing.
    line.command = "list";
    EXPECT_EQ(badArgumentsOf([&] { (void)line.language(); }), "list needs --lang L");
    line.lang = "RU";
    EXPECT_EQ(badArgumentsOf([&] { (void)line.language(); }),
              "unknown language \"RU\" (one of ca de en es fr it nl pt)");
    // Every language of the game must pass the check and come back unchanged.
    for (const std::string& code : Languages::gameCodes()) {
        EXPECT_EQ(CliArguments::checkedLanguage(std::string(code)), code);
    }
}

TEST(CliArgumentsTest, OperandCountsOutsideTheBoundsFail) {
    CliArguments line;
    line.command = "show";
    line.operands = {"1", "2"};
    // Both bounds are inclusive, so two operands fit 1 to 2. With at most one allowed, the message
    // names the first operand too many, "2".
    EXPECT_EQ(badArgumentsOf([&] { line.expectOperands(1, 2); }), "");
    EXPECT_EQ(badArgumentsOf([&] { line.expectOperands(3, 3); }), "show: missing argument (see --help)");
    EXPECT_EQ(badArgumentsOf([&] { line.expectOperands(1, 1); }), "show: unexpected argument \"2\"");
}

TEST(CliArgumentsTest, RunTurnsBadArgumentsIntoOneLineAndStatusTwo) {
    std::ostringstream err;
    // A status returned by the step itself passes through, and nothing is written.
    EXPECT_EQ(CliArguments::run("septet words", err, [] { return 1; }), 1);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(CliArguments::run("septet words", err, []() -> int { throw CliArguments::BadArguments("no"); }),
              CliArguments::kBadArguments);
    EXPECT_EQ(err.str(), "septet words: no\n");
}

}  // namespace
