/*
 * Tests that the mediation service is started once however many components ask for it, that a
 * failed start may be repeated by a later screen, and that waiting callbacks run on the main
 * thread. The state is static, so it carries over from screen to screen.
 */
#include "library/Scripts/Ads/MediationInit.h"

#include "library/Ads/AdsTestBase.h"
#include "library/Scripts/AppParams.h"

namespace fake_ads {
namespace {

class MediationInitTest : public AdsTest {
protected:
    void openWith(int components) {
        // The counter keeps names distinct when the same number of components is opened again: the
        // first openWith(2) opens "Menu2_1".
        open("Menu" + std::to_string(components) + "_" + std::to_string(++opened), [components](engine::Object& canvas) {
            for (int i = 0; i < components; ++i) canvas.addChild("Init" + std::to_string(i)).addComponent<MediationInit>();
        });
    }
    int opened = 0;
};

TEST_F(MediationInitTest, OneStartAtATimeAFailureMayBeRetriedAndASuccessEndsIt) {
    openWith(2);
    ASSERT_EQ(mediation->starts.size(), 1u);
    EXPECT_EQ(mediation->starts[0].appKey, AppParams::gameId);
    EXPECT_EQ(mediation->validations, 1);

    mediation->failStart();
    tick();
    EXPECT_FALSE(MediationInit::isMediationEnable());
    openWith(1);
    EXPECT_EQ(mediation->starts.size(), 2u);

    mediation->succeedStart();
    EXPECT_TRUE(MediationInit::isMediationEnable());  // set by the service's own thread
    tick();
    openWith(2);
    EXPECT_EQ(mediation->starts.size(), 2u);
}

TEST_F(MediationInitTest, TheWaitingAreToldOnceOnTheMainThread) {
    openWith(1);
    int told = 0;
    MediationInit::whenStarted([&told] { ++told; });
    mediation->succeedStart();
    EXPECT_EQ(told, 0);
    tick();
    tick();
    EXPECT_EQ(told, 1);
    // Once the start has succeeded, a callback runs within the call itself, without a tick.
    MediationInit::whenStarted([&told] { ++told; });
    EXPECT_EQ(told, 2);
}

TEST_F(MediationInitTest, WithAdsOffNothingStarts) {
    AdPlatforms::turnOffForRun();
    openWith(1);
    EXPECT_TRUE(mediation->starts.empty());
}

}  // namespace
}  // namespace fake_ads
