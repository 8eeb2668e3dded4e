/*
 * Keeps the sound setting in the preferences and lets a button flip it. The setting is read afresh
 * at each playback and each click, so no copy in memory can disagree with it.
 */
#include "library/Scripts/Components/ComponentSo.h"

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "library/Scripts/Logs.h"

namespace {
// 1 (or absent) is on, anything else off.
constexpr const char* SO = "ComponentSoss";
constexpr int kOn = 1;
constexpr int kOff = 0;
}  // namespace

bool ComponentSo::isSound() { return engine::prefs().getInt(SO, kOn) == kOn; }

void ComponentSo::Play(engine::AudioSource& audio, std::shared_ptr<const engine::AudioClip> so) {
    // Checked before the clip is replaced, so a source that is playing keeps its clip.
    if (!isSound() || audio.isPlaying()) return;
    audio.clip = std::move(so);
    audio.play();
}

void ComponentSo::onStart() {
    button_ = gameObject().getComponent<engine::Button>();
    if (!button_) {
        Logs::error("ComponentSo: no button on " + gameObject().path());
        return;
    }
    showState(isSound());
    // The listener reaches this component through a Ref, so a click that comes after it is gone
    // does nothing.
    engine::Ref<ComponentSo> self(this);
    button_->onClick().addListener([self] {
        if (ComponentSo* so = self.get()) so->toggle();
    });
}

void ComponentSo::toggle() {
    const bool on = !isSound();
    engine::prefs().setInt(SO, on ? kOn : kOff);
    showState(on);
}

void ComponentSo::showState(bool on) {
    engine::Button* button = button_.get();
    engine::Image* image = button ? button->targetGraphic() : nullptr;
    if (image) image->setSprite(on ? soOn : soOff);
}
