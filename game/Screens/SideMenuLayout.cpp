#include "game/Screens/SideMenuLayout.h"

#include "game/Screens/LayoutKit.h"
#include "game/Screens/Palette.h"
#include "library/Scripts/Components/DialogAbout.h"
#include "library/Scripts/ContrastSetting.h"
#include "engine/core/Layer.h"
#include "library/Scripts/Components/SettingSwitch.h"
#include "library/Scripts/Components/SpeechSwitch.h"
#include "library/Scripts/Components/DropDownMenu/ButtonDropdown.h"
#include "library/Scripts/MotionSetting.h"
#include "library/Scripts/SpokenMode.h"
#include "library/Scripts/Plugins/Bridges/PlatformBridge.h"
#include "library/Scripts/ServerAddresses.h"
#include "library/Scripts/TextSizeSetting.h"

namespace SideMenuLayout {

namespace {

// The panel hangs from the top left corner, below the menu button. Folded,
// it waits above the top edge, hidden; open, its top is just below the
// buttons of the top bar. Positions are local to "Canvas/SideMenu".
constexpr float panelWidth = 760.0f;
constexpr float buttonWidth = 700.0f;
constexpr float buttonHeight = 100.0f;
constexpr float buttonGap = 14.0f;
constexpr float panelPadding = 30.0f;
constexpr float panelX = 280.0f;  // its left edge 20 units from the canvas's
constexpr float panelDownTop = -70.0f;   // open, its top at canvas y 790
constexpr float panelUpBottom = 110.0f;  // folded, its bottom above the canvas's top edge

float panelHeight(int buttons) {
    return static_cast<float>(buttons) * buttonHeight + static_cast<float>(buttons - 1) * buttonGap + 2 * panelPadding;
}

engine::Object& addMenuButton(engine::Object& parent, const std::string& name, int row, const std::string& tag,
                              float height) {
    const float top = height / 2.0f - panelPadding - buttonHeight / 2.0f;
    const float y = top - static_cast<float>(row) * (buttonHeight + buttonGap);
    return LayoutKit::button(parent, name, 0, y, buttonWidth, buttonHeight, Palette::tile, tag, 44, Palette::ink);
}

// The speech switch: a text button whose label says whether the board reads
// the words found aloud. A click turns it over and leaves the menu open.
engine::Object& addSpeechSwitch(engine::Object& panel, int row, float height) {
    engine::Object& button = addMenuButton(panel, "ButtonSpeech", row, "read_aloud", height);
    auto& speech = button.addComponent<SpeechSwitch>();
    speech.pictureOn = "";
    speech.pictureOff = "";
    if (engine::Object* label = button.find("Text")) speech.label = label->getComponent<engine::Text>();
    return button;
}

// The reduce-motion switch: off, on.
void addMotionSwitch(engine::Object& panel, int row, float height) {
    engine::Object& button = addMenuButton(panel, "ButtonMotion", row, "reduce_motion_off", height);
    auto& setting = button.addComponent<SettingSwitch>();
    setting.tags = {"reduce_motion_off", "reduce_motion_on"};
    setting.choice = [] { return MotionSetting::reduced() ? 1 : 0; };
    setting.choose = [](int choice) { MotionSetting::setReduced(choice == 1); };
}

// The spoken-mode switch: off, on.
void addSpokenSwitch(engine::Object& panel, int row, float height) {
    engine::Object& button = addMenuButton(panel, "ButtonSpoken", row, "spoken_mode_off", height);
    auto& setting = button.addComponent<SettingSwitch>();
    setting.tags = {"spoken_mode_off", "spoken_mode_on"};
    setting.choice = [] { return SpokenMode::isOn() ? 1 : 0; };
    setting.choose = [](int choice) { SpokenMode::setOn(choice == 1); };
}

// The larger-text switch: 100, 125, 150 %.
void addTextSizeSwitch(engine::Object& panel, int row, float height) {
    engine::Object& button = addMenuButton(panel, "ButtonTextSize", row, "larger_text_100", height);
    auto& setting = button.addComponent<SettingSwitch>();
    setting.tags = {"larger_text_100", "larger_text_125", "larger_text_150"};
    setting.choice = [] {
        const int now = TextSizeSetting::percent();
        return now == 150 ? 2 : now == 125 ? 1 : 0;
    };
    setting.choose = [](int choice) { TextSizeSetting::setPercent(TextSizeSetting::sizes[choice]); };
}

// The high-contrast switch: off, on. The screen is built again in the
// chosen colours, its menu open on the switch.
void addContrastSwitch(engine::Object& panel, int row, float height) {
    engine::Object& button = addMenuButton(panel, "ButtonContrast", row, "high_contrast_off", height);
    auto& setting = button.addComponent<SettingSwitch>();
    setting.tags = {"high_contrast_off", "high_contrast_on"};
    setting.choice = [] { return ContrastSetting::high() ? 1 : 0; };
    setting.choose = [](int choice) {
        ContrastSetting::setHigh(choice == 1);
        ButtonDropdown::reopenOnNextScreen("ButtonContrast");
    };
}

struct MenuEntry {
    const char* name;
    const char* tag;
    bool leavesForStoreOrMail;
    // More games: only where the build names the list's address (none by
    // default).
    bool needsMoreGamesAddress = false;
};

// In order; the speech switch is "ButtonSpeech", the settings' switches
// "ButtonSpoken", "ButtonMotion", "ButtonTextSize" and "ButtonContrast".
constexpr MenuEntry menuEntries[] = {
    {"ButtonLanguage", "choose_language", false}, {"ButtonSpeech", "read_aloud", false},
    {"ButtonSpoken", "spoken_mode_off", false},
    {"ButtonMotion", "reduce_motion_off", false}, {"ButtonTextSize", "larger_text_100", false},
    {"ButtonContrast", "high_contrast_off", false},
    {"ButtonHowToPlay", "how_to_play", false},    {"ButtonShare", "share", false},
    {"ButtonRate", "rate_now", true},             {"ButtonMyAPPs", "my_apps", true},
    {"ButtonMoreGames", "more_games", true, true}, {"ButtonSendMail", "send_bug", true},
    {"ButtonAbout", "about", false},
};

bool shown(const MenuEntry& entry, bool leaves) {
    if (!leaves && entry.leavesForStoreOrMail) return false;
    return !entry.needsMoreGamesAddress || !ServerAddresses::moreGamesServer().empty();
}

// "VerticalLayout", the panel that moves, with the menu's buttons; their
// labels and actions come from the ButtonDropdown. A host that opens no
// store or mail (a web page) has no buttons for them. The panel's height
// follows its buttons; its folded and open places are returned.
engine::Object& addPanel(engine::Object& sideMenu, float& upY, float& downY) {
    const bool leaves = PlatformBridge::current().opensStoresAndMail();
    int buttons = 0;
    for (const MenuEntry& entry : menuEntries) buttons += shown(entry, leaves) ? 1 : 0;
    const float height = panelHeight(buttons);
    upY = panelUpBottom + height / 2.0f;
    downY = panelDownTop - height / 2.0f;
    engine::Object& panel = LayoutKit::panel(sideMenu, "VerticalLayout", panelX, upY, panelWidth, height,
                                             engine::Color::white(), 36);
    int row = 0;
    for (const MenuEntry& entry : menuEntries) {
        if (!shown(entry, leaves)) continue;
        if (std::string(entry.name) == "ButtonSpeech")
            addSpeechSwitch(panel, row++, height);
        else if (std::string(entry.name) == "ButtonSpoken")
            addSpokenSwitch(panel, row++, height);
        else if (std::string(entry.name) == "ButtonMotion")
            addMotionSwitch(panel, row++, height);
        else if (std::string(entry.name) == "ButtonTextSize")
            addTextSizeSwitch(panel, row++, height);
        else if (std::string(entry.name) == "ButtonContrast")
            addContrastSwitch(panel, row++, height);
        else
            addMenuButton(panel, entry.name, row++, entry.tag, height);
    }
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
    float upY = 0.0f;
    float downY = 0.0f;
    engine::Object& panel = addPanel(sideMenu, upY, downY);
    // Named for the spoken mode when it opens.
    LayoutKit::spoken(panel, "menu");
    engine::Object& button = LayoutKit::panel(sideMenu, "ButtonMenu", 0, 0, 110, 110, Palette::tile, 55);
    LayoutKit::spoken(button, "menu");
    button.getComponent<engine::Image>()->setSprite("menu");
    auto& widget = button.addComponent<engine::Button>();

    auto& menu = sideMenu.addComponent<ButtonDropdown>();
    menu.panelDropdown = &panel;
    menu.isMoviment = true;
    menu.UpPosY = static_cast<int>(upY);
    menu.downPosY = static_cast<int>(downY);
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
