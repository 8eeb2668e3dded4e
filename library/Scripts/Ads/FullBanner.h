#pragma once

// Full-screen interstitial ads shown between screens.
class FullBanner {
public:
    // Asks for an interstitial; returns at once whether or not one is shown.
    static void showInterstitial();
};
