/*
 * Stands in for the consent, advertising and mediation platforms by recording the game's calls in
 * public fields and playing replies back when a test asks for them. A request stores its callback;
 * an answering function takes or copies that callback and runs it on a short-lived thread that has
 * ended by the time the function returns. Ads and banners are shared between the game and the
 * lists here, so a test can still read their counters and flags after the game has let them go.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "library/Scripts/Plugins/SimulatedAds/AdvertisingPlatform.h"
#include "library/Scripts/Plugins/SimulatedAds/ConsentPlatform.h"
#include "library/Scripts/Plugins/SimulatedAds/MediationPlatform.h"

// Ad services that hold every request until the test answers it, and then
// answer from a thread of their own, as the real services may.
namespace fake_ads {

// Joining before returning means the work has finished and its writes are visible to the test, so
// the plain fields of the fakes need no lock. The work must not wait for the calling thread, which
// is blocked in join, and an exception that leaves it ends the program.
template <class Work>
void onServiceThread(Work work) {
    std::thread(std::move(work)).join();
}

class Consent : public ConsentPlatform {
public:
    // Every call adds its flag to the list, but a second request made before an answer replaces
    // the first one's completion.
    void requestConsentInfoUpdate(bool underAge, Completion done) override {
        underAgeFlags.push_back(underAge);
        update = std::move(done);
    }
    void loadAndShowFormIfRequired(Completion done) override { form = std::move(done); }
    bool canRequestAds() const override { return mayRequest; }
    Choice choice() const override { return chosen; }

    void answerUpdate(std::optional<std::string> error = std::nullopt) {
        // The field is emptied before the callback runs, so a request made from inside the
        // callback is kept for the next answer. A request must be waiting: an empty std::function
        // throws when called, here on the service thread.
        onServiceThread([this, error] { std::exchange(update, nullptr)(error); });
    }
    void answerForm(std::optional<std::string> error = std::nullopt) {
        onServiceThread([this, error] { std::exchange(form, nullptr)(error); });
    }

    std::vector<bool> underAgeFlags;
    Completion update;
    Completion form;
    bool mayRequest = true;
    Choice chosen = Choice::Given;
};

class AdsInterstitial : public AdvertisingPlatform::Interstitial {
public:
    void setListener(AdvertisingPlatform::InterstitialListener l) override { listener = std::move(l); }
    // Good for one showing: the first show, or destroy, makes it false for the rest of the ad's
    // life.
    bool canShow() const override { return !destroyed && shows == 0; }
    void show() override { ++shows; }
    void destroy() override { destroyed = true; }
    std::string responseInfo() const override { return "fake response"; }

    AdvertisingPlatform::InterstitialListener listener;
    int shows = 0;
    bool destroyed = false;
};

// Loading only counts the call; the test reports the outcome by calling the listener itself. The
// destroyed flag does not change shown, so the two can be checked apart.
class Banner : public AdvertisingPlatform::BannerView {
public:
    Banner(std::string forUnit, AdvertisingPlatform::BannerPosition at) : unit(std::move(forUnit)), position(at) {}
    void setListener(AdvertisingPlatform::BannerListener l) override { listener = std::move(l); }
    void load() override { ++loads; }
    void show() override { shown = true; }
    void hide() override { shown = false; }
    void destroy() override { destroyed = true; }

    std::string unit;
    AdvertisingPlatform::BannerPosition position;
    AdvertisingPlatform::BannerListener listener;
    int loads = 0;
    bool shown = false;
    bool destroyed = false;
};

class Advertising : public AdvertisingPlatform {
public:
    struct Meta {
        Partner partner;
        std::string key;
        MetaValue value;
    };
    struct Load {
        std::string unit;
        InterstitialLoaded done;
    };

    void setPartnerMetaData(Partner partner, const std::string& key, const MetaValue& value) override {
        meta.push_back({partner, key, value});
    }
    void initialize(std::function<void()> done) override { initializing.push_back(std::move(done)); }
    void loadInterstitial(const std::string& unit, InterstitialLoaded done) override {
        loads.push_back({unit, std::move(done)});
    }
    std::shared_ptr<BannerView> createBanner(const std::string& unit, BannerPosition position) override {
        // The list keeps its own reference, so a banner stays readable after the game has
        // destroyed and released it.
        banners.push_back(std::make_shared<Banner>(unit, position));
        return banners.back();
    }

    void answerInitialize() {
        // The whole list is taken before any callback runs, so an initialize called from one of
        // them waits for the next answer and does not disturb the loop.
        auto waiting = std::exchange(initializing, {});
        onServiceThread([waiting] {
            for (auto& done : waiting) done();
        });
    }
    // Answers the oldest load waiting; returns the ad it filled.
    std::shared_ptr<AdsInterstitial> fill() {
        auto ad = std::make_shared<AdsInterstitial>();
        answerLoad(ad, std::nullopt);
        return ad;
    }
    void failLoad(const std::string& error) { answerLoad(nullptr, error); }
    // Answers in order of asking, and a load must be waiting. With loads for A and then B, the
    // first call answers A and leaves B at the front. The entry is removed before its callback
    // runs, so a reload started there queues behind B.
    void answerLoad(std::shared_ptr<AdsInterstitial> ad, std::optional<std::string> error) {
        Load load = std::move(loads.front());
        loads.erase(loads.begin());
        onServiceThread([load, ad, error] { load.done(ad, error); });
    }

    std::vector<Meta> meta;
    std::vector<std::function<void()>> initializing;
    std::vector<Load> loads;
    std::vector<std::shared_ptr<Banner>> banners;
};

// One template serves interstitial and rewarded ads, which differ here only in base class and
// listener type. Unlike AdsInterstitial it can be used repeatedly: fill makes it ready, show uses
// that up, and another fill is needed before the next show.
template <class Base, class Listener>
class MediationAd : public Base {
public:
    explicit MediationAd(std::string unit) : unit_(std::move(unit)) {}
    void setListener(Listener l) override { listener = std::move(l); }
    void load() override { ++loads; }
    bool isReady() const override { return ready && !destroyed; }
    void show() override {
        ++shows;
        ready = false;
    }
    void destroy() override { destroyed = true; }
    const std::string& unit() const override { return unit_; }

    // The load waiting is answered: filled.
    void fill() {
        // Set before the listener is told, so a listener that asks isReady at once gets true. A
        // destroyed ad still answers false.
        ready = true;
        onServiceThread([this] { listener.loaded("fake ad"); });
    }

    Listener listener;
    int loads = 0;
    int shows = 0;
    bool ready = false;
    bool destroyed = false;

private:
    std::string unit_;
};

using MediationInterstitial = MediationAd<MediationPlatform::Interstitial, MediationPlatform::InterstitialListener>;
using MediationRewarded = MediationAd<MediationPlatform::Rewarded, MediationPlatform::RewardedListener>;

class Mediation : public MediationPlatform {
public:
    struct Start {
        std::string appKey;
        std::function<void(const std::string&)> onSuccess;
        std::function<void(const std::string&)> onFailure;
    };

    void setConsent(bool given) override { consents.push_back(given); }
    void validateIntegration() override { ++validations; }
    std::string version() const override { return "fake 1.0"; }
    void start(const std::string& appKey, std::function<void(const std::string&)> onSuccess,
               std::function<void(const std::string&)> onFailure) override {
        starts.push_back({appKey, std::move(onSuccess), std::move(onFailure)});
    }
    // Handlers are only collected; a test that wants an impression reported has to call them
    // itself.
    void addImpressionHandler(ImpressionHandler handler) override { impressionHandlers.push_back(std::move(handler)); }
    std::shared_ptr<Interstitial> createInterstitial(const std::string& unit) override {
        interstitials.push_back(std::make_shared<MediationInterstitial>(unit));
        return interstitials.back();
    }
    std::shared_ptr<Rewarded> createRewarded(const std::string& unit) override {
        rewarded.push_back(std::make_shared<MediationRewarded>(unit));
        return rewarded.back();
    }

    void succeedStart() {
        // The latest start is copied and stays in the list, so the same start can be answered more
        // than once, for instance failed and then succeeded. At least one start must have been
        // made.
        Start started = starts.back();
        onServiceThread([started] { started.onSuccess("fake configuration"); });
    }
    void failStart() {
        Start started = starts.back();
        onServiceThread([started] { started.onFailure("no network"); });
    }

    std::vector<bool> consents;
    int validations = 0;
    std::vector<Start> starts;
    std::vector<ImpressionHandler> impressionHandlers;
    std::vector<std::shared_ptr<MediationInterstitial>> interstitials;
    std::vector<std::shared_ptr<MediationRewarded>> rewarded;
};

}  // namespace fake_ads
