#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdServices.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>

#include "library/Plugins/SimulatedAds/SimulatedAdsFixture.h"
#include "library/Scripts/Plugins/SimulatedAds/AdPlatforms.h"

namespace {

class SimulatedAdServicesTest : public SimulatedAdsFixture {
protected:
    void TearDown() override { ::unsetenv("SEPTET_SIM_ADS"); }
};

// A scripted run's settling: the services' answers, with what they wrote
// on their threads, are in before the next step, whatever the delay.
TEST_F(SimulatedAdServicesTest, InstalledTheyAnswerBeforeTheDispatchersSettlingEnds) {
    ::setenv("SEPTET_SIM_ADS", "consent=not-required,delay=30", 1);
    SimulatedAdServices::install(*scope);
    ASSERT_NE(AdPlatforms::consent(), nullptr);
    ASSERT_NE(AdPlatforms::advertising(), nullptr);
    ASSERT_NE(AdPlatforms::mediation(), nullptr);
    EXPECT_TRUE(logged("[ads] simulated ad services: consent=not-required,fill=yes,fail=none,delay=30"));

    CallbackTrace trace;
    AdPlatforms::consent()->requestConsentInfoUpdate(false, [&](auto error) { trace.add(error ? "failed" : "updated"); });
    AdPlatforms::advertising()->initialize([&] { trace.add("started"); });
    engine::ctx().dispatcher().settle();
    auto events = trace.events();
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"started", "updated"}));
    EXPECT_TRUE(trace.allOffThisThread());
    EXPECT_TRUE(AdPlatforms::consent()->canRequestAds());
    // Written on the service's thread, taken to the log on this one.
    EXPECT_TRUE(logged("[ads] advertising service started"));
}

TEST_F(SimulatedAdServicesTest, WithoutTheVariableTheyKeepQuietAboutTheirSettings) {
    ::unsetenv("SEPTET_SIM_ADS");
    SimulatedAdServices::install(*scope);
    EXPECT_NE(AdPlatforms::consent(), nullptr);
    EXPECT_EQ(log->count("simulated ad services"), 0u);
}

}  // namespace
