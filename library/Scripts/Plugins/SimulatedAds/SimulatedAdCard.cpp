#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/Layer.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Templates/AdCardViews.h"
#include "library/Scripts/Templates/AdInterstitialTemplate.h"
#include "library/Scripts/Templates/AdRewardedTemplate.h"

namespace {

const char* templateOf(SimulatedAdCard::Kind kind) {
    return kind == SimulatedAdCard::Kind::Interstitial ? "AdInterstitial" : "AdRewarded";
}

// Sixty frames of 1/60 s add up to a hair under a second: a wait of three
// seconds must reach the three seconds.
constexpr float frameSlack = 1e-3f;

bool reached(float elapsed, float seconds) { return elapsed + frameSlack >= seconds; }

// Whole seconds still to run, counted up.
int wholeSecondsLeft(float total, float elapsed) {
    return static_cast<int>(std::ceil(std::max(0.0f, total - elapsed - frameSlack)));
}

}  // namespace

SimulatedAdCard* SimulatedAdCard::open(Kind kind) {
    engine::World& world = engine::world();
    const std::string name = templateOf(kind);
    if (!world.hasTemplate(name)) {
        if (kind == Kind::Interstitial)
            registerAdInterstitialTemplate(world);
        else
            registerAdRewardedTemplate(world);
    }
    engine::Object* card = world.instantiate(name);
    if (!card) return nullptr;
    world.keepAlive(*card);
    return &card->addComponent<SimulatedAdCard>(kind);
}

bool SimulatedAdCard::closable() const { return kind_ == Kind::Rewarded || reached(elapsed_, closableAfterSeconds); }

void SimulatedAdCard::close() {
    if (closed_ || !closable()) return;
    closed_ = true;
    engine::world().destroy(gameObject());
    if (onClosed) onClosed(rewarded_);
}

void SimulatedAdCard::onCreate() {
    if (engine::Object* object = gameObject().find(AdCardViews::closeButton))
        if (auto* button = object->getComponent<engine::Button>())
            button->onClick().addListener([self = engine::Ref<SimulatedAdCard>(this)] {
                if (self) self->close();
            });
    // Back is the close button: an interstitial takes it (and ignores it)
    // until its close button shows.
    if (auto* layer = gameObject().getComponent<engine::Layer>())
        layer->onBack = [self = engine::Ref<SimulatedAdCard>(this)] {
            if (self) self->close();
        };
    refresh();
}

void SimulatedAdCard::onUpdate() {
    // Once its close button shows (or the video has paid) nothing on the
    // card moves, and it stops reading the frame time: the loop may sleep.
    const bool still = kind_ == Kind::Interstitial ? closable() : rewarded_;
    if (closed_ || still) return;
    elapsed_ += engine::time().unscaledDeltaTime();
    if (kind_ == Kind::Rewarded && !rewarded_ && reached(elapsed_, videoSeconds)) {
        rewarded_ = true;
        if (onRewarded) onRewarded();
    }
    refresh();
}

void SimulatedAdCard::refresh() {
    engine::Object& card = gameObject();
    engine::Object* closeButton = card.find(AdCardViews::closeButton);
    engine::Object* countdown = card.find(AdCardViews::countdown);
    auto* text = countdown ? countdown->getComponent<engine::Text>() : nullptr;
    if (kind_ == Kind::Interstitial) {
        if (closeButton) closeButton->setActive(closable());
        if (countdown) countdown->setActive(!closable());
        if (text) text->setText(std::to_string(wholeSecondsLeft(closableAfterSeconds, elapsed_)));
        return;
    }
    if (engine::Object* bar = card.find("Panel/" + AdCardViews::progress))
        if (auto* image = bar->getComponent<engine::Image>()) image->setFillAmount(elapsed_ / videoSeconds);
    if (text)
        text->setText(rewarded_ ? Idioma::getText("ad_reward_earned")
                                : Idioma::getText("ad_reward_in") + " " +
                                      std::to_string(wholeSecondsLeft(videoSeconds, elapsed_)) + " s");
}
