/*
 * Finds the language buttons below the dialog each time it is shown, labels them and ties each one
 * found to its language code. The lookup runs before the colouring, because the colouring uses the
 * references the lookup has stored. A click goes through its listener to the language switch,
 * which then colours the buttons again.
 */
#include "library/Scripts/Components/DialogChangeLanguage.h"

#include "library/Scripts/TextToSpeechTarno.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "library/Scripts/ColorUtil.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Idiomes/TextScript.h"

// The pointers stand in the order of `rows`, which has to be kept when a language is added: row 1
// is "en" and gives buttonEN. A row past the end throws from at().
engine::Ref<engine::Button>& DialogChangeLanguage::buttonOf(std::size_t row) {
    std::array<engine::Ref<engine::Button>*, rows.size()> buttons{&buttonES, &buttonEN, &buttonFR,
                                                                  &buttonPT, &buttonIT, &buttonDE,
                                                                  &buttonCA, &buttonNL, &buttonRU};
    return *buttons.at(row);
}

void DialogChangeLanguage::onEnable() {
    prepareButtons();
    colorButtons();
}

void DialogChangeLanguage::prepareButtons() {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        engine::Object* object = gameObject().find(rows[row].path);
        engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr;
        buttonOf(row) = button;
        if (!button) continue;
        if (auto* label = object->getComponent<TextScript>()) label->setTagName(std::string(rows[row].tag));
        bindOnce(*button, rows[row].code);
    }
}

void DialogChangeLanguage::bindOnce(engine::Button& button, std::string_view code) {
    // Showing the dialog again finds the same buttons; without this check each showing would add a
    // listener, and one click would switch the language several times.
    const bool bound = std::any_of(bound_.begin(), bound_.end(), [&button](const auto& b) { return b == &button; });
    if (bound) return;
    bound_.emplace_back(&button);
    // The button may outlive the dialog; the listener checks first.
    engine::Ref<DialogChangeLanguage> self(this);
    button.onClick().addListener([self, language = std::string(code)] {
        if (DialogChangeLanguage* dialog = self.get()) dialog->chooseLanguage(language);
    });
}

void DialogChangeLanguage::colorButtons() {
    const std::string current = Idioma::getIdioma();
    // Goes over every row, so the button of the language chosen before gets its plain look back.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        engine::Button* button = buttonOf(row).get();
        if (!button) continue;
        const bool chosen = rows[row].code == current;
        ColorUtil::setColorToButton(chosen ? colorActualLanguage : engine::Color::white(), *button);
        // Told by shape as well as by colour: the current language's ring is
        // in ink and twice as heavy.
        if (engine::Image* image = button->targetGraphic())
            image->setOutline(chosen ? Palette::ink : Palette::outline,
                              chosen ? 2.0f * Palette::outlineWidth : Palette::outlineWidth);
    }
}

void DialogChangeLanguage::chooseLanguage(const std::string& code) {
    // colorButtons asks Idioma for the current language, so the switch has to come first.
    Idioma::changeLanguageStatic(code);
    colorButtons();
    // Speech, when it is on, speaks the new language from now on.
    TextToSpeechTarno::instance().inicializeSpeaker();
}
