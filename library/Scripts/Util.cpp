#include "library/Scripts/Util.h"

#include "engine/core/Context.h"
#include "engine/ui/Text.h"

void Util::showToast(engine::Component& mb, const std::string& text, float seconds) {
    engine::World& world = engine::world();
    if (!world.findWithTag(toastTag).empty()) return;
    if (!world.hasTemplate(toastTemplate)) return;
    engine::Object* toast = world.instantiate(toastTemplate);
    if (!toast) return;
    if (engine::Object* label = toast->find("Toast/TextToast")) {
        if (auto* widget = label->getComponent<engine::Text>()) widget->setText(text);
    }
    if (mb.isActiveAndEnabled()) mb.startRoutine(hideToastAfter(seconds));
}

engine::Routine Util::hideToastAfter(float seconds) {
    co_await engine::waitSeconds(seconds);
    engine::World& world = engine::world();
    for (engine::Object* part : world.findWithTag(toastTag)) world.destroy(*part);
}
