/*
 * Checks the list of further games from its download to its entries. The text is split at line
 * feeds, and each line is parsed into a name, a package and an optional picture. The fetch test
 * runs the component against a local web server and compares the lines it hands on with those it
 * logs.
 */
#include "library/Scripts/Components/ReadMoreGames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Context.h"
#include "engine/net/CurlWebRequests.h"
#include "library/Scripts/Logs.h"
#include "support/MemoryLog.h"
#include "support/TestWebServer.h"

#include "library/Scripts/Components/MoreGamesDialog.h"

namespace {

TEST(ReadMoreGamesTest, ThreeLinesEndingInALineFeedGiveFourEntries) {
    // Only the line feed separates, so the carriage return stays on "b", and the text after the
    // last line feed counts as an entry even when it is empty.
    EXPECT_EQ(ReadMoreGames::lines("a\nb\r\nc\n"), (std::vector<std::string>{"a", "b\r", "c", ""}));
    EXPECT_EQ(ReadMoreGames::lines(""), std::vector<std::string>{""});
}

TEST(MoreGamesDialogTest, AnEntryNeedsANameAndAPackage) {
    auto full = MoreGamesDialog::parse("Letters|games.septet.letters|letters.png\r");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->name, "Letters");
    EXPECT_EQ(full->package, "games.septet.letters");
    // The carriage return that the splitting leaves on a line is gone from the last field here.
    EXPECT_EQ(full->picture, "letters.png");
    auto noPicture = MoreGamesDialog::parse("Cards|games.cards");
    ASSERT_TRUE(noPicture);
    EXPECT_EQ(noPicture->picture, "");
    // A picture that is a path and not a plain name is dropped, but the entry itself stays.
    EXPECT_EQ(MoreGamesDialog::parse("Bad|games.x|../../secret")->picture, "");
    for (const char* bad : {"", "Only a name", "|games.x", "Name|not a package", "Name|javascript:x.y"})
        EXPECT_FALSE(MoreGamesDialog::parse(bad)) << bad;
}

}  // namespace

namespace {

TEST(ReadMoreGamesFetchTest, LogsEachLineOfTheListCutToAReasonableLength) {
    engine::ScopedContext context;
    context->setWebRequests(std::make_unique<engine::CurlWebRequests>(context->dispatcherHandle()));
    engine::MemoryLogSink& log = septet_test::installMemoryLog(*context);
    // The debug switch is static and outlives this test, so its value is kept here and put back at
    // the end.
    const bool debug = Logs::isDebug();
    Logs::setDebug(true);
    TestWebServer server;
    const std::string longLine(5000, 'g');
    server.answer("/more/games.txt", {200, "Letters|games.a.b\n" + longLine + "\n"});
    ::setenv("SEPTET_MORE_GAMES_SERVER", server.url("/more").c_str(), 1);
    std::vector<std::string> listed;
    auto root = std::make_unique<engine::Object>("Root");
    root->addComponent<ReadMoreGames>().onList = [&](const std::vector<std::string>& lines) { listed = lines; };
    // The server's address is in the environment and onList is set before the component enters the
    // world, so both are ready when it starts its request.
    engine::world().addRoot(std::move(root));
    context->dispatcher().settle();
    ::unsetenv("SEPTET_MORE_GAMES_SERVER");
    Logs::setDebug(debug);

    // The two lines end in line feeds, so the empty text after the second makes the third entry.
    EXPECT_EQ(listed.size(), 3u);
    std::vector<std::string> logged;
    for (const auto& entry : log.entries()) logged.push_back(entry.message);
    EXPECT_THAT(logged, ::testing::Contains("Letters|games.a.b"));
    EXPECT_THAT(logged, ::testing::Contains(std::string(ReadMoreGames::maxLoggedLine, 'g') + "..."));
    EXPECT_EQ(server.requests().at(0).path, "/more/games.txt");
}

}  // namespace
