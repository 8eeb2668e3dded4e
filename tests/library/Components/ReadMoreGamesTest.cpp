#include "library/Scripts/Components/ReadMoreGames.h"

#include <gtest/gtest.h>

#include "library/Scripts/Components/MoreGamesDialog.h"

namespace {

TEST(ReadMoreGamesTest, ThreeLinesEndingInALineFeedGiveFourEntries) {
    EXPECT_EQ(ReadMoreGames::lines("a\nb\r\nc\n"), (std::vector<std::string>{"a", "b\r", "c", ""}));
    EXPECT_EQ(ReadMoreGames::lines(""), std::vector<std::string>{""});
}

TEST(MoreGamesDialogTest, AnEntryNeedsANameAndAPackage) {
    auto full = MoreGamesDialog::parse("Letters|games.septet.letters|letters.png\r");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->name, "Letters");
    EXPECT_EQ(full->package, "games.septet.letters");
    EXPECT_EQ(full->picture, "letters.png");
    auto noPicture = MoreGamesDialog::parse("Cards|games.cards");
    ASSERT_TRUE(noPicture);
    EXPECT_EQ(noPicture->picture, "");
    EXPECT_EQ(MoreGamesDialog::parse("Bad|games.x|../../secret")->picture, "");
    for (const char* bad : {"", "Only a name", "|games.x", "Name|not a package", "Name|javascript:x.y"})
        EXPECT_FALSE(MoreGamesDialog::parse(bad)) << bad;
}

}  // namespace
