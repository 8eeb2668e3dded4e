/*
 * Keeps a flag picture in step with the current language by comparing the code on every update, so
 * no language change has to notify it. A click switches on the body of the language dialog, which
 * must already be on the screen.
 */
#include "library/Scripts/Idiomes/FlagChoosser.h"

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"

std::size_t FlagChoosser::flagIndex(const std::string& code) {
    for (std::size_t i = 0; i < flagOrder.size(); ++i)
        if (flagOrder[i] == code) return i;
    return 0;
}

void FlagChoosser::onStart() {
    refreshFlag();
    auto* button = gameObject().getComponent<engine::Button>();
    if (!button) return;
    engine::Ref<FlagChoosser> self(this);
    button->onClick().addListener([self] {
        if (FlagChoosser* flag = self.get()) flag->openDialog();
    });
}

void FlagChoosser::onUpdate() { refreshFlag(); }

void FlagChoosser::refreshFlag() {
    const std::string current = Idioma::getIdioma();
    // Most updates end here. idioma starts empty, so the first call with a language code sets the
    // picture.
    if (idioma == current) return;
    idioma = current;
    Logs::info("changeIdioma() " + idioma);
    engine::Image* image = imageFlag ? imageFlag.get() : gameObject().getComponent<engine::Image>();
    const std::size_t index = flagIndex(idioma);
    // "ca" takes picture 7, and a code without a flag, such as "hu", takes picture 0. If banderas
    // is too short, the old picture stays.
    if (image && index < banderas.size()) image->setSprite(banderas[index]);
}

void FlagChoosser::openDialog() {
    engine::Object* dialog = engine::world().find(dialogName);
    engine::Object* body = dialog ? dialog->find("Body") : nullptr;
    if (!body) {
        Logs::error("FlagChoosser: no \"" + dialogName + "/Body\" on the screen");
        return;
    }
    body->setActive(true);
}
