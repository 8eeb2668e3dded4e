#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

// The platform's advertising service as the game uses it: consent signals
// for the partner networks it mediates, its start, interstitials and one
// banner view.
//
// Reached through engine::ctx().service<AdvertisingPlatform>() (see
// AdPlatforms); a run without one shows no ads of this service.
//
// Requests are made on the main thread. Callbacks and events may be called
// on any thread, the caller's included, at any time after the request;
// callers hand their work to the main thread. A listener is set on the
// main thread before the ad is loaded or shown, and the service calls its
// handlers only after that; an empty handler is not called.
class AdvertisingPlatform {
public:
    // The partner networks whose adapters take consent meta-data.
    enum class Partner {
        MediationNetwork,  // the mediation service's own ad network
        SecondNetwork,     // a second network with consent meta-data of its own
    };
    using MetaValue = std::variant<std::string, bool>;

    // What an ad earned: value in millionths of the currency unit.
    struct Paid {
        std::int64_t valueMicros = 0;
        std::string currencyCode;
    };

    struct InterstitialListener {
        std::function<void(const Paid&)> paid;
        std::function<void()> impression;
        std::function<void()> clicked;
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const std::string& error)> failedToShow;
    };

    // One loaded interstitial; shown at most once.
    class Interstitial {
    public:
        virtual ~Interstitial() = default;
        virtual void setListener(InterstitialListener listener) = 0;
        // False once shown or destroyed.
        virtual bool canShow() const = 0;
        virtual void show() = 0;
        // Lets go of the ad; no event is called afterwards.
        virtual void destroy() = 0;
        // The service's description of the response that filled the ad.
        virtual std::string responseInfo() const = 0;
    };

    // Either may be empty, even both.
    using InterstitialLoaded =
        std::function<void(std::shared_ptr<Interstitial> ad, std::optional<std::string> error)>;

    struct BannerListener {
        std::function<void(const std::string& responseInfo)> loaded;
        std::function<void(const std::string& error)> failedToLoad;
        std::function<void(const Paid&)> paid;
        std::function<void()> impression;
        std::function<void()> clicked;
        std::function<void()> opened;
        std::function<void()> closed;
    };

    enum class BannerPosition { Top, Bottom };

    // One banner of the adaptive kind, anchored at the full width of the
    // screen in its current orientation.
    class BannerView {
    public:
        virtual ~BannerView() = default;
        virtual void setListener(BannerListener listener) = 0;
        // Requests an ad with a fresh request.
        virtual void load() = 0;
        virtual void show() = 0;
        virtual void hide() = 0;
        // Removes the view; no event is called afterwards.
        virtual void destroy() = 0;
    };

    virtual ~AdvertisingPlatform() = default;

    // Stored by the partner's adapter for later ad requests.
    virtual void setPartnerMetaData(Partner partner, const std::string& key, const MetaValue& value) = 0;
    // done runs once the service has started.
    virtual void initialize(std::function<void()> done) = 0;
    virtual void loadInterstitial(const std::string& unit, InterstitialLoaded done) = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& unit, BannerPosition position) = 0;

    // Returns once every request made so far has been answered, for runs
    // that must be repeatable (scripts). An ad on screen counts as
    // answered. A service that cannot tell returns at once.
    virtual void waitIdle() {}
};
