/*
 * Checks that the stored text size, a percentage, becomes the screen's text scale.
 */
#include "library/Scripts/TextSizeSetting.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"

namespace {

TEST(TextSizeSettingTest, TheStoredSizeScalesTheScreensTextsAndOnlyOfferedSizesCount) {
    struct Case {
        int stored;
        float scale;
    };
    // 140 is not rounded to the nearest offered size: like 0, it counts as 100.
    const Case cases[] = {{100, 1.0f}, {125, 1.25f}, {150, 1.5f}, {140, 1.0f}, {0, 1.0f}};
    for (const Case& c : cases) {
        // A context for each case, so that no size or scale carries over.
        engine::ScopedContext scope;
        engine::prefs().setInt(TextSizeSetting::key, c.stored);
        TextSizeSetting::apply();
        EXPECT_FLOAT_EQ(engine::ctx().screen().textScale(), c.scale) << c.stored;
    }
    engine::ScopedContext fresh;
    TextSizeSetting::setPercent(150);
    EXPECT_FLOAT_EQ(engine::ctx().screen().textScale(), 1.5f) << "a new choice shows at once";
    EXPECT_EQ(TextSizeSetting::percent(), 150);
}

}  // namespace
