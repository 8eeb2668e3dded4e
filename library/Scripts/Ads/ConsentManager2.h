#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BannerSmall;
class FullBanner;

// The consent flow of a screen: asks the consent service for the player's
// status, lets it show its form when one is required, passes the player's
// choice to the ad partners, starts the advertising service, and then has
// the banner and the first interstitial load. Nothing starts when the
// consent service says ads may not be requested.
class ConsentManager2 : public engine::Component {
public:
    inline static const std::string startingLog = "Inicializando SDK de Anuncios...";

    // Either may be empty. The interstitials are primed through the run's
    // one FullBanner, even when the linked copy has given way to it.
    engine::Ref<FullBanner> fullBanner;
    engine::Ref<BannerSmall> bannerSmall;

    // Set when ads may be requested; the next frame starts them.
    bool isAdsSdkInitialized() const { return *adsMayStart_; }

    // Whether the flow may still show the consent form: from before its
    // screen starts until the form was dismissed, or the service answered
    // that none is needed or could not tell. Never with ads off.
    bool mayStillAsk() const;
    // Whether any shown flow may: what waits for the questions of a start
    // (the daily coins) reads it.
    static bool anyMayStillAsk();

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    enum class Flow { NotStarted, Asking, Ended };

    void onConsentInfo(const std::optional<std::string>& error);
    void onFormDismissed(const std::optional<std::string>& error);
    void startAds();

    bool primesInterstitials_ = false;
    Flow flow_ = Flow::NotStarted;
    // Shared with the service's callbacks.
    std::shared_ptr<std::atomic<bool>> adsMayStart_ = std::make_shared<std::atomic<bool>>(false);
};
