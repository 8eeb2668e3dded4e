/*
 * Checks that services installed in a context are found through the static lookups, and that
 * either of two switches makes those lookups answer null.
 */
#include "library/Scripts/Plugins/SimulatedAds/AdPlatforms.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "library/Ads/FakeAdServices.h"

namespace {

class AdPlatformsTest : public ::testing::Test {
protected:
    // The scope and both services are built before this body, as members with their own
    // initialisers. The nullptr leaves advertising out, which the first test relies on.
    AdPlatformsTest() { AdPlatforms::install(*scope, consent, nullptr, mediation); }

    engine::ScopedContext scope;
    std::shared_ptr<fake_ads::Consent> consent = std::make_shared<fake_ads::Consent>();
    std::shared_ptr<fake_ads::Mediation> mediation = std::make_shared<fake_ads::Mediation>();
};

TEST_F(AdPlatformsTest, TheInstalledServicesAreReachedAndAMissingOneIsNull) {
    EXPECT_EQ(AdPlatforms::consent(), consent.get());
    EXPECT_EQ(AdPlatforms::mediation(), mediation.get());
    EXPECT_EQ(AdPlatforms::advertising(), nullptr);
    EXPECT_TRUE(AdPlatforms::adsOn());
}

TEST_F(AdPlatformsTest, TheRunSwitchAndTheStoredPreferenceTurnAdsOff) {
    engine::prefs().setInt(AdPlatforms::adsOffKey, 1);
    EXPECT_FALSE(AdPlatforms::adsOn());
    EXPECT_EQ(AdPlatforms::consent(), nullptr);
    // Going back to 0 shows the preference is not latched, so turnOffForRun below is tested alone.
    engine::prefs().setInt(AdPlatforms::adsOffKey, 0);
    EXPECT_TRUE(AdPlatforms::adsOn());
    AdPlatforms::turnOffForRun();
    EXPECT_FALSE(AdPlatforms::adsOn());
    EXPECT_EQ(AdPlatforms::mediation(), nullptr);
}

}  // namespace
