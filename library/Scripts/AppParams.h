#pragma once

#include <string>

#include "library/Scripts/BuildSettings.h"

// Values that change from one of the maker's apps to the next: ad-service
// identifiers, the names of three preference keys, the rewarded-video pay
// and the pauses between interstitials. The identifiers come from the
// build's settings file.
class AppParams {
public:
    inline static const std::string appPackage = BuildSettings::appPackage;

    inline static const std::string adsAndroidIdentifier = BuildSettings::adsAndroidAppId;
    inline static const std::string adsAndroidSmallid = BuildSettings::adsAndroidBanner;
    inline static const std::string adsAndroidFullid = BuildSettings::adsAndroidFull;
    inline static const std::string adsIphoneIdentifier = BuildSettings::adsIosAppId;
    inline static const std::string adsIphoneSmallid = BuildSettings::adsIosBanner;
    inline static const std::string adsIphoneFullid = BuildSettings::adsIosFull;

    // No mediation units are configured on iOS.
    inline static const std::string mediationSmallBannerAndroid = BuildSettings::mediationBannerAndroid;
    inline static const std::string mediationSmallBannerIOS = "";
    inline static const std::string mediationFullBannerAndroid = BuildSettings::mediationFullAndroid;
    inline static const std::string mediationFullBannerIOS = "";
    inline static const std::string mediationRewardsBannerAndroid = BuildSettings::mediationRewardedAndroid;
    inline static const std::string mediationRewardsBannerIOS = "";
    inline static const std::string gameId = BuildSettings::mediationGameId;

    // Preference key names; stored keys must match them exactly.
    inline static const std::string deleteDBB = "DELETE_DBB_17";
    inline static const std::string firtsTimeCoins = "firts_time_coins_1";
    inline static const std::string firtsTime = "isFirstTime1";

    static constexpr int rewardedCoins = 10;
    static constexpr bool isAdaptativaSmallAds = true;
    static constexpr int SECONDS_AFTER_ADS = 100;
    static constexpr int SECONDS_AFTER_MEDIATION = 150;
};
