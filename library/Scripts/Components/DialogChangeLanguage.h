#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "library/Scripts/Palette.h"

// The language dialog: nine language buttons below its object, each
// labelled with its language's name; the current language's button is
// coloured. A click switches the language, relabels the screen, recolours
// the buttons and restarts speech; the dialog stays open.
class DialogChangeLanguage : public engine::Component {
public:
    struct Row {
        std::string_view path;
        std::string_view code;
        std::string_view tag;
    };
    // The buttons in the order they are handled.
    static constexpr std::array<Row, 9> rows{{
        {"ImageBackground/GridLayout/ButtonES", "es", "spanish"},
        {"ImageBackground/GridLayout/ButtonEN", "en", "english"},
        {"ImageBackground/GridLayout/ButtonFR", "fr", "french"},
        {"ImageBackground/GridLayout/ButtonPT", "pt", "portuguese"},
        {"ImageBackground/GridLayout/ButtonIT", "it", "italian"},
        {"ImageBackground/GridLayout/ButtonDE", "de", "german"},
        {"ImageBackground/GridLayout/ButtonCA", "ca", "catalan"},
        {"ImageBackground/GridLayout/ButtonNL", "nl", "dutch"},
        {"ImageBackground/GridLayout/ButtonRU", "ru", "russian"},
    }};

    engine::Color colorActualLanguage = Palette::accent;
    // Found by path each time the dialog is shown; a missing one stays
    // empty and is skipped.
    engine::Ref<engine::Button> buttonES, buttonEN, buttonFR, buttonPT, buttonIT, buttonDE, buttonCA, buttonNL,
        buttonRU;

    // The button of row i of `rows`.
    engine::Ref<engine::Button>& buttonOf(std::size_t row);
    void chooseLanguage(const std::string& code);

protected:
    void onEnable() override;

private:
    void prepareButtons();
    void colorButtons();
    void bindOnce(engine::Button& button, std::string_view code);

    // The buttons that already choose their row's language on a click.
    std::vector<engine::Ref<engine::Button>> bound_;
};
