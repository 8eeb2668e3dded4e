#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "library/Scripts/Plugins/SimulatedAds/AdvertisingPlatform.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdsRuntime.h"

// The simulated advertising service's banner: loads on the service's
// thread (fill=no or fail=load: it fails), and once loaded is drawn as the
// strip "AdBanner" at the top or bottom edge, kept across screens until it
// is hidden or destroyed. A view let go of without destroy() leaves its
// strip on screen, as a real one does.
class SimulatedBannerView : public AdvertisingPlatform::BannerView,
                            public std::enable_shared_from_this<SimulatedBannerView> {
public:
    SimulatedBannerView(std::weak_ptr<SimulatedAdsRuntime> runtime, std::string unit,
                        AdvertisingPlatform::BannerPosition position);

    void setListener(AdvertisingPlatform::BannerListener listener) override;
    void load() override;
    void show() override;
    void hide() override;
    void destroy() override;

    // The strip on screen, if any; main thread.
    engine::Object* strip() const { return root_.get(); }

private:
    enum class State { Created, Loading, Loaded, Failed, Destroyed };
    using Listener = AdvertisingPlatform::BannerListener;

    template <class Pick, class... Args>
    void emit(Pick pick, Args... args);
    // The listener, or an empty one once the ad is destroyed; any thread.
    Listener liveListener() const;
    void answerLoad();
    void removeStrip();
    void note(const std::string& text) const;

    const std::weak_ptr<SimulatedAdsRuntime> runtime_;
    const std::string unit_;
    const AdvertisingPlatform::BannerPosition position_;
    mutable std::mutex mutex_;
    Listener listener_;
    State state_ = State::Created;
    // Main thread.
    engine::Ref<engine::Object> root_;
};
