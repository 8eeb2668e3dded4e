#include "engine/web/WebAssetFetcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Context.h"
#include "engine/services/TempFolder.h"

namespace engine {
namespace {

// Under node the page has no fetch() (the tests run without it), so a
// transfer ends at once, as one the network refuses does.
class WebAssetFetcherTest : public testing::Test {
protected:
    void SetUp() override { folder.write("EN.zip", "ABC"); }

    struct FetchOutcome {
        bool ended = false;
        std::optional<std::string> error;
    };
    // The first handler stays empty. The second keeps a reference to the outcome, which must
    // therefore outlive the runPending() call that invokes it.
    AssetFetcher::Handlers recordFetchInto(FetchOutcome& outcome) {
        return {{}, [&outcome](const std::optional<std::string>& error) {
                    outcome.ended = true;
                    outcome.error = error;
                }};
    }

    septet_test::TempFolder folder;
    ScopedContext scope;
    WebAssetFetcher fetcher{folder.path()};
};

TEST_F(WebAssetFetcherTest, AnAssetIsHereOnceItsFileIsInTheAssetFolder) {
    EXPECT_TRUE(fetcher.isHere("EN.zip"));
    EXPECT_FALSE(fetcher.isHere("FR.zip"));
    EXPECT_FALSE(fetcher.isHere("../EN.zip"));
}

// A revision goes into the address, so that no cache answers with another
// one; a revision that is no plain word stays out of it.
TEST(WebAssetAddressTest, TheRevisionIsAskedForWhenItIsAPlainWord) {
    EXPECT_EQ(WebAssetFetcher::address("dictionaries/", "ES.zip", ""), "dictionaries/ES.zip");
    EXPECT_EQ(WebAssetFetcher::address("dictionaries/", "ES.zip", "8c203da3ff2ca8ed"), "dictionaries/ES.zip?v=8c203da3ff2ca8ed");
    EXPECT_EQ(WebAssetFetcher::address("dictionaries/", "ES.zip", "1.2_b-3"), "dictionaries/ES.zip?v=1.2_b-3");
    for (const char* unsafe : {"a b", "x&y=1", "v#2", "ü"})
        EXPECT_EQ(WebAssetFetcher::address("dictionaries/", "ES.zip", unsafe), "dictionaries/ES.zip") << unsafe;
}

TEST_F(WebAssetFetcherTest, AFailedTransferIsToldThroughTheDispatcher) {
    FetchOutcome outcome;
    fetcher.fetch("FR.zip", recordFetchInto(outcome));
    // Even a transfer that fails at once must not call its handler from inside fetch(); the caller
    // hears of it at the next runPending().
    EXPECT_FALSE(outcome.ended);
    ctx().dispatcher().runPending();
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.error, "this page has no fetch()");
    EXPECT_FALSE(fetcher.isHere("FR.zip"));
}

TEST_F(WebAssetFetcherTest, AnUnsafeNameIsRefusedAndAnAnswerNoOneAwaitsIsDropped) {
    FetchOutcome outcome;
    fetcher.fetch("../secret", recordFetchInto(outcome));
    ctx().dispatcher().runPending();
    EXPECT_EQ(outcome.error, "refused to fetch the asset name \"../secret\"");

    septetAssetStored(999999);
    septetAssetProgress(999999, 1, 3);
    EXPECT_EQ(ctx().dispatcher().pendingCount(), 0u);
}

}  // namespace
}  // namespace engine
