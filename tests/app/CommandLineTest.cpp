/*
 * Checks how CommandLine takes named options and flags out of an argument list. The tests build a
 * line, take a name from it, and compare the value or error, and for successful takes also what
 * remaining() still holds.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// An empty value means that the option was absent, which counts as success and leaves the
// arguments untouched.
struct TakeCase {
    Args args;
    std::optional<std::string> value;
    Args remaining;
};

TEST(CommandLineTest, OptionsAreTakenWhereverTheyStandAndTheRestKeepsItsOrder) {
    // "--data-dirx" stays because a name has to match whole. Of two settings the first wins, yet
    // both are removed: "/first" is the value and nothing remains.
    const TakeCase cases[] = {
        {{}, std::nullopt, {}},
        {{"--data-dir", "/d"}, "/d", {}},
        {{"--data-dir=/d"}, "/d", {}},
        {{"words", "check", "--data-dir", "/d", "--lang", "en", "-x", "WORD"}, "/d",
         {"words", "check", "--lang", "en", "-x", "WORD"}},
        {{"levels", "--", "-h", "--data-dirx", "--help"}, std::nullopt, {"levels", "--", "-h", "--data-dirx", "--help"}},
        {{"--data-dir", "/first", "--data-dir", "/second"}, "/first", {}},
    };
    for (const TakeCase& c : cases) {
        CommandLine line(c.args);
        std::optional<std::filesystem::path> value;
        std::string error;
        ASSERT_TRUE(line.takeOption("--data-dir", value, error)) << error;
        EXPECT_EQ(value ? std::optional<std::string>(value->string()) : std::nullopt, c.value);
        EXPECT_EQ(line.remaining(), c.remaining);
    }
}

TEST(CommandLineTest, AnOptionWithoutItsValueSaysSo) {
    // The value can be missing in three ways: nothing follows the name, nothing follows the "=",
    // or the next argument is empty.
    for (const Args& args : {Args{"--data-dir"}, Args{"--data-dir="}, Args{"words", "--data-dir", ""}}) {
        CommandLine line(args);
        std::optional<std::filesystem::path> value;
        std::string error;
        EXPECT_FALSE(line.takeOption("--data-dir", value, error));
        EXPECT_EQ(error, "--data-dir needs a value");
    }
    // The same failure with a string target instead of a path; the message names the option asked
    // for.
    CommandLine line(Args{"--size"});
    std::optional<std::string> size;
    std::string error;
    EXPECT_FALSE(line.takeOption("--size", size, error));
    EXPECT_EQ(error, "--size needs a value");
}

TEST(CommandLineTest, FlagsAreTakenWhereverTheyStand) {
    CommandLine line(Args{"words", "--verbose", "check"});
    EXPECT_TRUE(line.takeFlag("--verbose"));
    EXPECT_EQ(line.remaining(), (Args{"words", "check"}));
    // The first call removed the only "--verbose", so a second one finds none.
    EXPECT_FALSE(line.takeFlag("--verbose"));
}

}  // namespace
