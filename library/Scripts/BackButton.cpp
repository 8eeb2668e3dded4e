#include "library/Scripts/BackButton.h"

#include "engine/core/Context.h"
#include "engine/core/World.h"
#include "engine/services/Browser.h"
#include "library/Scripts/SceneManagerTarno.h"
#include "library/Scripts/Templates/DialogQuitTemplate.h"

namespace {

constexpr const char* quitTemplate = "DialogQuit";

// The desktop window asks before it quits. The page (a context with the
// browser's services), run as a desktop, keeps the phone's back key: its
// tab is left, not the game quit.
bool asksBeforeQuitting(engine::PlatformKind platform) {
    if (engine::ctx().service<engine::Browser>()) return false;
    return platform == engine::PlatformKind::Desktop || platform == engine::PlatformKind::MacDesktop;
}

void onClick(engine::Object& dialog, const char* path, std::function<void()> action) {
    engine::Object* object = dialog.find(path);
    auto* button = object ? object->getComponent<engine::Button>() : nullptr;
    if (button) button->onClick().addListener(std::move(action));
}

}  // namespace

void BackButton::onStart() {
    engine::Button* button = ButtonBack.get();
    if (!button) return;
    // The button may outlive this component; the listener checks first.
    engine::Ref<BackButton> self(this);
    button->onClick().addListener([self] {
        if (BackButton* b = self.get()) b->back();
    });
}

void BackButton::onUpdate() {
    if (engine::ctx().input().getKeyDown(engine::Key::Escape)) back();
}

void BackButton::back() {
    if (engine::Layer* open = engine::world().layers().top()) {
        open->back();
        return;
    }
    if (!isQuitOnBack) {
        SceneManagerTarno::openSceneStatic(scene);
        return;
    }
    if (asksBeforeQuitting(engine::ctx().device().platform))
        askToQuit();
    else
        quit();
}

void BackButton::quit() {
    // Quitting would close the editor's play session, not the app.
    if (!engine::ctx().device().isEditor()) engine::ctx().quit();
}

void BackButton::askToQuit() {
    engine::World& world = engine::world();
    if (!world.hasTemplate(quitTemplate)) registerDialogQuitTemplate(world);
    engine::Object* dialog = world.instantiate(quitTemplate);
    if (!dialog) {
        quit();
        return;
    }
    engine::Ref<engine::Object> target(dialog);
    auto close = [target] {
        if (engine::Object* d = target.get()) engine::world().destroy(*d);
    };
    onClick(*dialog, "ImageBackground/Buttons/ButtonNo", close);
    onClick(*dialog, "ImageBackground/Buttons/ButtonYes", [self = engine::Ref<BackButton>(this), close] {
        close();
        if (BackButton* b = self.get()) b->quit();
    });
    if (auto* layer = dialog->getComponent<engine::Layer>()) layer->onBack = close;
}
