/*
 * Drives simulated asset transfers frame by frame and checks what the caller's handlers receive. A
 * test starts a fetch with handlers that copy progress and result into a FetchOutcome, then ticks
 * the world to move the transfer on. The first setting is the number of frames a transfer takes,
 * the second how many of the first transfers fail. The last tests cover reading those settings
 * from text, and the fetcher for packaged assets, which answers on a later dispatcher run and not
 * inside fetch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Context.h"
#include "engine/services/SimulatedAssetFetcher.h"

namespace {

using ::testing::ElementsAre;
using FetchProgress = engine::AssetFetcher::Progress;

// What one transfer reported: its progress and, once ended, its outcome.
struct FetchOutcome {
    // Grows by one entry per progress report, side by side with totals, so its length also tells
    // how many reports came.
    std::vector<std::uint64_t> received;
    std::vector<std::uint64_t> totals;
    bool ended = false;
    std::optional<std::string> error;
};

// The handlers keep a reference, so outcome has to live for as long as the transfer may still
// report.
engine::AssetFetcher::Handlers recordFetchInto(FetchOutcome& outcome) {
    return {[&outcome](FetchProgress p) {
                outcome.received.push_back(p.received);
                outcome.totals.push_back(p.total);
            },
            [&outcome](const std::optional<std::string>& error) {
                outcome.ended = true;
                outcome.error = error;
            }};
}

class SimulatedAssetFetcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 300 bytes divide evenly by the frame counts used here: three frames give steps of 100,
        // two give steps of 150.
        folder_.write("EN.zip", std::string(300, 'x'));
        scope_->setResources(std::make_unique<engine::FolderResources>(folder_.path()));
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::world().tick(1.0f / 60);
    }

    septet_test::TempFolder folder_;
    // Declared after folder_, so the context and the resources it holds are destroyed before the
    // folder is removed.
    engine::ScopedContext scope_;
};

TEST_F(SimulatedAssetFetcherTest, ATransferReportsOnceAFrameAndEndsWithTheAssetHere) {
    engine::SimulatedAssetFetcher fetcher(engine::SimulatedAssetFetcher::Settings{3, 0});
    FetchOutcome outcome;
    EXPECT_FALSE(fetcher.isHere("EN.zip"));
    fetcher.fetch("EN.zip", recordFetchInto(outcome));
    // Nothing before fetch returns, nor when a settling run meets no new frame.
    engine::ctx().dispatcher().settle();
    EXPECT_TRUE(outcome.received.empty());
    frames(2);
    // Two of three frames have run: 300 * 1/3 = 100, then 300 * 2/3 = 200. The asset must not
    // count as here until the last step.
    EXPECT_THAT(outcome.received, ElementsAre(100, 200));
    EXPECT_FALSE(outcome.ended);
    EXPECT_FALSE(fetcher.isHere("EN.zip"));
    frames(1);
    EXPECT_THAT(outcome.received, ElementsAre(100, 200, 300));
    EXPECT_THAT(outcome.totals, ElementsAre(300, 300, 300));
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.error, std::nullopt);
    EXPECT_TRUE(fetcher.isHere("EN.zip"));
    EXPECT_THAT(fetcher.started(), ElementsAre("EN.zip"));
}

TEST_F(SimulatedAssetFetcherTest, TheFirstTransfersFailAndAMissingFileEndsAsNotFound) {
    engine::SimulatedAssetFetcher fetcher(engine::SimulatedAssetFetcher::Settings{2, 1});
    FetchOutcome offline, again, missing;
    fetcher.fetch("EN.zip", recordFetchInto(offline));
    frames(2);
    EXPECT_EQ(offline.error, "the network is unreachable");
    // The failing transfer gets halfway, 150 of 300, and its second frame brings the error in
    // place of a report of 300.
    EXPECT_THAT(offline.received, ElementsAre(150));
    EXPECT_FALSE(fetcher.isHere("EN.zip"));

    fetcher.fetch("EN.zip", recordFetchInto(again));
    // Both transfers run over the same two frames. The single failure was used up by the first
    // fetch, so the missing file must end with its own 404 and not with the network error.
    fetcher.fetch("XX.zip", recordFetchInto(missing));
    frames(2);
    EXPECT_EQ(again.error, std::nullopt);
    EXPECT_TRUE(fetcher.isHere("EN.zip"));
    EXPECT_EQ(missing.error, "no file XX.zip to fetch (404)");
    EXPECT_FALSE(fetcher.isHere("XX.zip"));
}

TEST_F(SimulatedAssetFetcherTest, AnAnswerAfterTheFetcherIsGoneIsDropped) {
    FetchOutcome outcome;
    {
        engine::SimulatedAssetFetcher fetcher(engine::SimulatedAssetFetcher::Settings{1, 0});
        fetcher.fetch("EN.zip", recordFetchInto(outcome));
    }
    // The one-frame transfer was still open when its fetcher was destroyed. outcome sits outside
    // that block, so a late answer would show up here as ended.
    frames(2);
    EXPECT_FALSE(outcome.ended);
}

TEST(SimulatedAssetFetcherSettings, AreReadFromTextAndABadOneIsNamed) {
    struct Case {
        const char* text;
        int frames;
        int failures;
        std::size_t warnings;
    };
    // A rejected entry leaves its default, 3 frames or 0 failures, and adds one warning, while the
    // good entries beside it still count: "frames=0,fail=1" gives 3 and 1. The last row has a
    // value out of range, an unknown name and a name with no value, hence three warnings. Spaces
    // around names and values are ignored.
    const Case cases[] = {
        {"", 3, 0, 0},
        {"frames=5", 5, 0, 0},
        {" fail = 2 , frames=1", 1, 2, 0},
        {"frames=0,fail=1", 3, 1, 1},
        {"frames=601", 3, 0, 1},
        {"fail=-1,speed=3,frames", 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> warnings;
        const auto settings = engine::SimulatedAssetFetcher::Settings::parse(c.text, warnings);
        EXPECT_EQ(settings.frames, c.frames);
        EXPECT_EQ(settings.failures, c.failures);
        EXPECT_EQ(warnings.size(), c.warnings);
    }
    std::vector<std::string> warnings;
    engine::SimulatedAssetFetcher::Settings::parse("speed=3", warnings);
    EXPECT_THAT(warnings, ElementsAre("bad fetch setting \"speed=3\" (frames=1..600, fail=0..1000)"));
}

TEST(PackagedAssets, HasEverythingAndAFetchEndsOnTheNextRun) {
    engine::ScopedContext scope;
    engine::PackagedAssets assets;
    EXPECT_TRUE(assets.isHere("EN.zip"));
    bool ended = false;
    // Starts with a text so that the final nullopt can only have come from the handler.
    std::optional<std::string> error = "unset";
    // The progress handler is left empty, since only the end of the fetch is checked.
    assets.fetch("EN.zip", {{}, [&](const std::optional<std::string>& e) {
                                ended = true;
                                error = e;
                            }});
    EXPECT_FALSE(ended);
    engine::ctx().dispatcher().runPending();
    EXPECT_TRUE(ended);
    EXPECT_EQ(error, std::nullopt);
}

}  // namespace
