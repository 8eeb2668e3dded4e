/*
 * Checks which contrast is used, the player's stored choice or else the host's wish, and that a
 * change reaches the palette, the host and the open screen. apply() works out the choice and sets
 * the shared palette; setHigh() stores one and has the scene built again.
 */
#include "library/Scripts/ContrastSetting.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Context.h"
#include "library/Plugins/Bridges/RecordingPlatformBridge.h"
#include "library/Scripts/Palette.h"

namespace {

class ContrastSettingTest : public ::testing::Test {
protected:
    void SetUp() override { scope->provide<PlatformBridge>(bridge); }
    // The next test starts in the game's own colours, whatever this one chose.
    void TearDown() override { Palette::shown = Palette::standard; }

    engine::ScopedContext scope;
    std::shared_ptr<RecordingPlatformBridge> bridge = std::make_shared<RecordingPlatformBridge>();
};

TEST_F(ContrastSettingTest, ThePlayersChoiceHoldsAndUntilThereIsOneTheHostsDoes) {
    constexpr int none = -1;
    struct Case {
        bool hostAsks;
        int stored;
        bool high;
    };
    // A stored 0 is a choice too: it wins over a host that asks for more contrast. Just a missing
    // value leaves it to the host.
    const Case cases[] = {{false, none, false}, {true, none, true}, {true, 0, false}, {false, 1, true}};
    for (const Case& c : cases) {
        // A new context for each case, so that a choice stored by one is not found by the next.
        engine::ScopedContext run;
        auto host = std::make_shared<RecordingPlatformBridge>();
        host->moreContrast = c.hostAsks;
        run->provide<PlatformBridge>(host);
        if (c.stored != none) engine::prefs().setInt(ContrastSetting::key, c.stored);
        ContrastSetting::apply();
        EXPECT_EQ(ContrastSetting::high(), c.high) << "host " << c.hostAsks << ", stored " << c.stored;
        EXPECT_EQ(Palette::ink, c.high ? Palette::highContrast.ink : Palette::standard.ink);
        EXPECT_EQ(host->themes, std::vector<bool>{c.high}) << "the host draws its own parts in it too";
    }
}

TEST_F(ContrastSettingTest, AChoiceIsStoredAndBuildsTheOpenScreenAgainInIt) {
    std::vector<engine::Color> builtIn;
    // The builder runs at each load and notes the background in force then, so builtIn shows how
    // often the scene was built and in which colours.
    engine::world().registerScene("Menu", [&builtIn] {
        ContrastSetting::apply();
        builtIn.push_back(Palette::background);
        return std::vector<std::unique_ptr<engine::Object>>{};
    });
    engine::world().loadScene("Menu");
    engine::world().applyPendingChanges();
    ContrastSetting::setHigh(true);
    EXPECT_EQ(engine::prefs().getInt(ContrastSetting::key, -1), 1);
    // The rebuild waits for this call. Applying it between the two choices gives each its own
    // build: standard, high contrast, standard.
    engine::world().applyPendingChanges();
    ContrastSetting::setHigh(false);
    engine::world().applyPendingChanges();
    EXPECT_EQ(builtIn, (std::vector<engine::Color>{Palette::standard.background, Palette::highContrast.background,
                                                   Palette::standard.background}));
    EXPECT_EQ(engine::world().sceneName(), "Menu");
}

}  // namespace
