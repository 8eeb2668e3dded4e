#pragma once

#include <functional>
#include <memory>
#include <string>

// The platform's mediation service as the game uses it: its consent
// signal, its start, interstitials and rewarded videos.
//
// Reached through engine::ctx().service<MediationPlatform>() (see
// AdPlatforms); a run without one shows no ads of this service.
//
// Requests are made on the main thread. Handlers and events may be called
// on any thread, the caller's included, at any time after the request;
// callers hand their work to the main thread. A listener is set on the
// main thread before the ad is loaded, and the service calls its handlers
// only after that; an empty handler is not called.
class MediationPlatform {
public:
    // The service's text form of an ad and its network.
    using AdInfo = std::string;

    struct Reward {
        std::string name;
        int amount = 0;
    };

    struct InterstitialListener {
        std::function<void(const AdInfo&)> loaded;
        std::function<void(const std::string& error)> loadFailed;
        std::function<void(const AdInfo&)> displayed;
        std::function<void(const std::string& error, const AdInfo&)> displayFailed;
        std::function<void(const AdInfo&)> clicked;
        std::function<void(const AdInfo&)> closed;
        std::function<void(const AdInfo&)> infoChanged;
    };

    struct RewardedListener {
        std::function<void(const AdInfo&)> loaded;
        std::function<void(const std::string& error)> loadFailed;
        std::function<void(const AdInfo&)> displayed;
        std::function<void(const std::string& error, const AdInfo&)> displayFailed;
        std::function<void(const AdInfo&, const Reward&)> rewarded;
        std::function<void(const AdInfo&)> clicked;
        std::function<void(const AdInfo&)> closed;
        std::function<void(const AdInfo&)> infoChanged;
    };

    // One ad unit's ad: loaded, shown, loaded again (rewarded) or replaced.
    class Ad {
    public:
        virtual ~Ad() = default;
        virtual void load() = 0;
        // True once loaded and until shown.
        virtual bool isReady() const = 0;
        // Without a placement name.
        virtual void show() = 0;
        // Lets go of the ad; no event is called afterwards.
        virtual void destroy() = 0;
        virtual const std::string& unit() const = 0;
    };
    class Interstitial : public Ad {
    public:
        virtual void setListener(InterstitialListener listener) = 0;
    };
    class Rewarded : public Ad {
    public:
        virtual void setListener(RewardedListener listener) = 0;
    };

    // summary: the data's text form; allData: every field of it.
    using ImpressionHandler = std::function<void(const std::string& summary, const std::string& allData)>;

    virtual ~MediationPlatform() = default;

    virtual void setConsent(bool consent) = 0;
    // Diagnostic output only.
    virtual void validateIntegration() = 0;
    // The version of the service's own engine.
    virtual std::string version() const = 0;
    // Starts the service without a user identifier; exactly one of the two
    // handlers runs, once.
    virtual void start(const std::string& appKey, std::function<void(const std::string& configuration)> onSuccess,
                       std::function<void(const std::string& error)> onFailure) = 0;
    // Each handler added is called for every impression from then on.
    virtual void addImpressionHandler(ImpressionHandler handler) = 0;

    virtual std::shared_ptr<Interstitial> createInterstitial(const std::string& unit) = 0;
    virtual std::shared_ptr<Rewarded> createRewarded(const std::string& unit) = 0;

    // Returns once every request made so far has been answered, for runs
    // that must be repeatable (scripts). An ad on screen counts as
    // answered. A service that cannot tell returns at once.
    virtual void waitIdle() {}
};
