/*
 * Checks that the iOS sharing calls reach the platform bridge with their text and image path
 * unchanged.
 */
#include "library/Scripts/Plugins/GeneralSharingiOSBridge.h"

#include <gtest/gtest.h>

#include "library/Plugins/Bridges/RecordingPlatformBridge.h"

namespace {

TEST(GeneralSharingiOSBridgeTest, HandsTextAndImageToTheHostsShareFunctions) {
    engine::ScopedContext scope;
    // The platform is set before sharing, as the test stands for a game running on iOS.
    scope->device().platform = engine::PlatformKind::IOS;
    auto bridge = installRecordingBridge();
    GeneralSharingiOSBridge::ShareSimpleText("12 words é");
    GeneralSharingiOSBridge::ShareTextWithImage("/tmp/cover.png", "with a picture");
    EXPECT_EQ(bridge->iosShared, std::vector<std::string>{"12 words é"});
    ASSERT_EQ(bridge->iosSharedWithImage.size(), 1u);
    // Path first, text second: both are strings, so swapped arguments would still compile.
    EXPECT_EQ(bridge->iosSharedWithImage[0].first, "/tmp/cover.png");
    EXPECT_EQ(bridge->iosSharedWithImage[0].second, "with a picture");
}

}  // namespace
