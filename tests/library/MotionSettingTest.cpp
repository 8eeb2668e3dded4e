/*
 * Checks which source decides whether motion is reduced: a stored choice, or the host's setting
 * while nothing is stored.
 */
#include "library/Scripts/MotionSetting.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Context.h"
#include "library/Plugins/Bridges/RecordingPlatformBridge.h"

namespace {

TEST(MotionSettingTest, ThePlayersChoiceHoldsAndUntilThereIsOneTheHostsDoes) {
    constexpr int none = -1;
    struct Case {
        bool hostReduces;
        int stored;
        bool reduced;
    };
    // The last two cases set the sources against each other: a stored 0 overrules a host that
    // reduces, a stored 1 a host that does not.
    const Case cases[] = {{false, none, false}, {true, none, true}, {true, 0, false}, {false, 1, true}};
    for (const Case& c : cases) {
        engine::ScopedContext scope;
        auto bridge = std::make_shared<RecordingPlatformBridge>();
        bridge->reducedMotion = c.hostReduces;
        scope->provide<PlatformBridge>(bridge);
        if (c.stored != none) MotionSetting::setReduced(c.stored == 1);
        EXPECT_EQ(MotionSetting::reduced(), c.reduced) << "host " << c.hostReduces << ", stored " << c.stored;
    }
}

}  // namespace
