#include "library/Scripts/Ads/FullBanner.h"

void FullBanner::showInterstitial() {
    // Pacing and ad services come with the ad layer.
}
