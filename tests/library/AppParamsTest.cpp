#include "library/Scripts/AppParams.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Names of keys in the saved game: another spelling would lose what
// players have stored under them.
TEST(AppParamsTest, StoredKeyNamesKeepTheirSpelling) {
    EXPECT_EQ(AppParams::deleteDBB, "DELETE_DBB_17");
    EXPECT_EQ(AppParams::firtsTimeCoins, "firts_time_coins_1");
    EXPECT_EQ(AppParams::firtsTime, "isFirstTime1");
}

// The build's identifiers must have the forms the ad services accept; a
// mistyped settings file shows up here rather than as ads that never load.
TEST(AppParamsTest, IdentifiersOfTheBuildHaveTheServicesForms) {
    const std::regex application(R"(pub-\d+~\d{10})");
    const std::regex adUnit(R"(pub-\d+/\d{10})");
    const std::regex mediationUnit("[a-z0-9]{16}");
    EXPECT_TRUE(std::regex_match(AppParams::adsAndroidIdentifier, application));
    EXPECT_TRUE(std::regex_match(AppParams::adsIphoneIdentifier, application));
    for (const auto* unit : {&AppParams::adsAndroidSmallid, &AppParams::adsAndroidFullid, &AppParams::adsIphoneSmallid,
                             &AppParams::adsIphoneFullid})
        EXPECT_TRUE(std::regex_match(*unit, adUnit)) << *unit;
    for (const auto* unit : {&AppParams::mediationSmallBannerAndroid, &AppParams::mediationFullBannerAndroid,
                             &AppParams::mediationRewardsBannerAndroid})
        EXPECT_TRUE(std::regex_match(*unit, mediationUnit)) << *unit;
    EXPECT_TRUE(std::regex_match(AppParams::gameId, std::regex("[a-z0-9]{9}")));
    EXPECT_TRUE(std::regex_match(AppParams::appPackage, std::regex(R"([a-z][a-z0-9_]*(\.[a-z][a-z0-9_]*)+)")));
    // No mediation units are configured on iOS.
    EXPECT_EQ(AppParams::mediationSmallBannerIOS, "");
    EXPECT_EQ(AppParams::mediationFullBannerIOS, "");
    EXPECT_EQ(AppParams::mediationRewardsBannerIOS, "");
}

}  // namespace
