/*
 * Keeps the ad services in the engine context and hands them out through getters that check the
 * switch on each call. Turning ads off therefore shows at the next getter call, while a pointer
 * fetched earlier stays as it was.
 */
#include "library/Scripts/Plugins/SimulatedAds/AdPlatforms.h"

#include "engine/core/Context.h"

namespace {

// Present in a context whose run was started with --no-ads.
struct AdsOffForRun {};

template <class T>
T* whenOn() {
    return AdPlatforms::adsOn() ? engine::ctx().service<T>() : nullptr;
}

template <class T>
void provideSettled(engine::Context& context, std::shared_ptr<T> service) {
    if (!service) return;
    // Taken before the move empties service; being weak, it lets the settler outlive the service
    // without keeping it alive.
    std::weak_ptr<T> weak = service;
    context.provide<T>(std::move(service));
    context.dispatcher().addSettler([weak] {
        if (auto held = weak.lock()) held->waitIdle();
    });
}

}  // namespace

ConsentPlatform* AdPlatforms::consent() { return whenOn<ConsentPlatform>(); }

AdvertisingPlatform* AdPlatforms::advertising() { return whenOn<AdvertisingPlatform>(); }

MediationPlatform* AdPlatforms::mediation() { return whenOn<MediationPlatform>(); }

bool AdPlatforms::adsOn() {
    engine::Context& c = engine::ctx();
    // A missing preference reads as 0, which leaves ads on.
    return !c.service<AdsOffForRun>() && c.prefs().getInt(adsOffKey, 0) != 1;
}

// The marker carries no data; its presence alone is what adsOn() tests.
void AdPlatforms::turnOffForRun() { engine::ctx().provide(std::make_shared<AdsOffForRun>()); }

void AdPlatforms::install(engine::Context& context, std::shared_ptr<ConsentPlatform> consent,
                          std::shared_ptr<AdvertisingPlatform> advertising,
                          std::shared_ptr<MediationPlatform> mediation) {
    provideSettled(context, std::move(consent));
    provideSettled(context, std::move(advertising));
    provideSettled(context, std::move(mediation));
}
