/*
 * Puts each listed platform kind through three yes-or-no questions and expects exactly one yes:
 * both Mac kinds count as iPhone, and the plain editor counts as desktop. The kind changes on one
 * context between cases, so an answer remembered from an earlier call would fail the next case.
 */
#include "library/Scripts/Platform.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"

namespace {

TEST(PlatformTest, EachPlatformKindAnswersOneQuestion) {
    struct Case {
        engine::PlatformKind kind;
        bool android;
        bool iPhone;
        bool desktop;
    };
    const Case cases[] = {
        {engine::PlatformKind::Android, true, false, false},
        {engine::PlatformKind::IOS, false, true, false},
        {engine::PlatformKind::MacDesktop, false, true, false},
        {engine::PlatformKind::MacEditor, false, true, false},
        {engine::PlatformKind::Desktop, false, false, true},
        {engine::PlatformKind::Editor, false, false, true},
    };
    engine::ScopedContext scope;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        scope->device().platform = c.kind;
        EXPECT_EQ(Platform::isAndroid(), c.android);
        EXPECT_EQ(Platform::isIPhone(), c.iPhone);
        EXPECT_EQ(Platform::isDesktop(), c.desktop);
    }
}

}  // namespace
