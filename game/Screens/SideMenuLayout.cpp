#include "game/Screens/SideMenuLayout.h"

#include "game/Screens/LayoutKit.h"
#include "game/Screens/Palette.h"
#include "library/Scripts/Components/DialogAbout.h"
#include "engine/core/Layer.h"
#include "library/Scripts/Components/SpeechSwitch.h"
#include "library/Scripts/Components/DropDownMenu/ButtonDropdown.h"

namespace SideMenuLayout {

namespace {

// The panel hangs from the top left corner, below the menu button. Folded,
// it waits above the top edge, hidden; open, its top is just below the
// buttons of the top bar. Positions are local to "Canvas/SideMenu".
constexpr float panelWidth = 620.0f;
constexpr float buttonWidth = 560.0f;
constexpr float buttonHeight = 100.0f;
constexpr float buttonGap = 14.0f;
constexpr float panelPadding = 30.0f;
constexpr int buttonCount = 8;
constexpr float panelHeight = buttonCount * buttonHeight + (buttonCount - 1) * buttonGap + 2 * panelPadding;
constexpr float panelX = 210.0f;          // its left edge 20 units from the canvas's
constexpr int panelDownY = -549;          // its top at canvas y 790
constexpr int panelUpY = 589;             // its bottom above the canvas's top edge

engine::Object& addMenuButton(engine::Object& parent, const std::string& name, int row, const std::string& tag) {
    const float top = panelHeight / 2.0f - panelPadding - buttonHeight / 2.0f;
    const float y = top - static_cast<float>(row) * (buttonHeight + buttonGap);
    return LayoutKit::button(parent, name, 0, y, buttonWidth, buttonHeight, Palette::tile, tag, 44, Palette::ink);
}

// The speech switch: a text button whose label says whether the board reads
// the words found aloud. A click turns it over and leaves the menu open.
engine::Object& addSpeechSwitch(engine::Object& panel, int row) {
    engine::Object& button = addMenuButton(panel, "ButtonSpeech", row, "read_aloud");
    auto& speech = button.addComponent<SpeechSwitch>();
    speech.pictureOn = "";
    speech.pictureOff = "";
    if (engine::Object* label = button.find("Text")) speech.label = label->getComponent<engine::Text>();
    return button;
}

// "VerticalLayout", the panel that moves, with the menu's buttons; their
// labels and actions come from the ButtonDropdown.
engine::Object& addPanel(engine::Object& sideMenu) {
    engine::Object& panel = LayoutKit::panel(sideMenu, "VerticalLayout", panelX, static_cast<float>(panelUpY),
                                             panelWidth, panelHeight, engine::Color::white(), 36);
    addMenuButton(panel, "ButtonLanguage", 0, "choose_language");
    addSpeechSwitch(panel, 1);
    addMenuButton(panel, "ButtonShare", 2, "share");
    addMenuButton(panel, "ButtonRate", 3, "rate_now");
    addMenuButton(panel, "ButtonMyAPPs", 4, "my_apps");
    addMenuButton(panel, "ButtonMoreGames", 5, "more_games");
    addMenuButton(panel, "ButtonSendMail", 6, "send_bug");
    addMenuButton(panel, "ButtonAbout", 7, "about");
    return panel;
}

// A shade over the whole canvas behind the open panel; a tap on it closes
// the menu.
engine::Object& addTapOutside(engine::Object& sideMenu) {
    const engine::Vec3 at = sideMenu.transform().localPosition;
    // Stretched, it leaves the menu button's anchor for the whole screen.
    engine::Object& shade = LayoutKit::stretch(LayoutKit::panel(sideMenu, "TapOutside", -at.x, -at.y, LayoutKit::canvasWidth,
                                                                LayoutKit::canvasHeight, engine::Color{0.0f, 0.0f, 0.0f, 0.3f}));
    shade.addComponent<engine::Button>();
    return shade;
}

void addAbout(engine::Object& dialogs) {
    engine::Object& about = LayoutKit::stretch(LayoutKit::place(dialogs.addChild(ButtonDropdown::aboutDialog), 0, 0,
                                                                LayoutKit::canvasWidth, LayoutKit::canvasHeight));
    engine::Object& body = LayoutKit::layer(about, ButtonDropdown::dialogBody, Palette::panelShade).gameObject();
    engine::Object& frame = LayoutKit::panel(body, "ImageBackground", 0, 0, 860, 1000, Palette::background, 40);
    LayoutKit::panel(frame, "ImageAppLogo", 0, 250, 320, 320, engine::Color::white());
    LayoutKit::label(frame, "TextAppName", 0, 20, 800, 110, 80, Palette::ink).getComponent<engine::Text>()->setBold(true);
    LayoutKit::label(frame, "TextVersion", 0, -75, 800, 70, 46, Palette::softInk);
    LayoutKit::label(frame, "TextDeveloped", 0, -155, 800, 70, 46, Palette::softInk);
    LayoutKit::button(frame, "ButtonOK", 0, -360, 400, 130, Palette::primary, "OK");
    body.addComponent<DialogAbout>();
    body.setActive(false);
}

}  // namespace

void build(engine::Object& sideMenu, engine::Object& dialogs) {
    engine::Object& shade = addTapOutside(sideMenu);
    engine::Object& panel = addPanel(sideMenu);
    engine::Object& button = LayoutKit::panel(sideMenu, "ButtonMenu", 0, 0, 110, 110, Palette::tile, 55);
    button.getComponent<engine::Image>()->setSprite("menu");
    auto& widget = button.addComponent<engine::Button>();

    auto& menu = sideMenu.addComponent<ButtonDropdown>();
    menu.panelDropdown = &panel;
    menu.isMoviment = true;
    menu.UpPosY = panelUpY;
    menu.downPosY = panelDownY;
    menu.isHiddenWhenUp = true;
    menu.tapOutside = &shade;
    engine::Ref<ButtonDropdown> dropdown(&menu);
    widget.onClick().addListener([dropdown] {
        if (ButtonDropdown* m = dropdown.get()) m->MovePanel();
    });
    // The back key folds the open panel before it leaves the menu.
    panel.addComponent<engine::Layer>().onBack = [dropdown] {
        if (ButtonDropdown* m = dropdown.get(); m && !m->isOpen()) m->MovePanel();
    };
    // Hidden from the first frame, before the menu's own start.
    panel.setActive(false);
    shade.setActive(false);

    addAbout(dialogs);
}

}  // namespace SideMenuLayout
