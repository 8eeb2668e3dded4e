#include "library/Scripts/BackButton.h"

#include "engine/core/Context.h"
#include "library/Scripts/Components/DialogBody.h"
#include "library/Scripts/SceneManagerTarno.h"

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
    if (DialogBody* dialog = DialogBody::lastShown()) {
        dialog->close();
        return;
    }
    if (!isQuitOnBack) {
        SceneManagerTarno::openSceneStatic(scene);
        return;
    }
    // Quitting would close the editor's play session, not the app.
    if (!engine::ctx().device().isEditor()) engine::ctx().quit();
}
