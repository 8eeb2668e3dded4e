/*
 * Builds the language button's contents and the dialog that lists the languages. The button's
 * object comes from the caller and is dressed here, while the dialog is created from scratch under
 * the dialogs' parent. Rows come from DialogChangeLanguage::rows, so a language added to that
 * table gets its row here, provided that a sprite named after its code exists. The dialog's body
 * starts hidden and closes through its layer.
 */
#include "game/Screens/LanguageDialogLayout.h"

#include <string>

#include "game/Screens/LayoutKit.h"
#include "game/Screens/Palette.h"
#include "library/Scripts/Components/DialogChangeLanguage.h"
#include "library/Scripts/Idiomes/FlagChoosser.h"
#include "library/Scripts/Idiomes/TextScript.h"

namespace LanguageDialogLayout {

namespace {

constexpr float panelWidth = 960.0f;
constexpr float panelHeight = 1560.0f;
constexpr float rowHeight = 128.0f;
constexpr float rowWidth = 820.0f;
constexpr float flagWidth = 120.0f;
constexpr float flagHeight = 80.0f;

// The sprite's name for a language code: "en" gives "flag_en".
std::string flagOf(std::string_view code) { return "flag_" + std::string(code); }

engine::Object& flag(engine::Object& parent, float x, std::string_view code) {
    engine::Object& object = LayoutKit::panel(parent, "Flag", x, 0, flagWidth, flagHeight, engine::Color::white(), 8);
    object.getComponent<engine::Image>()->setSprite(flagOf(code));
    return object;
}

// The flag of the current language and the word "language"; a tap opens
// the dialog.
void buildFlagButton(engine::Object& button) {
    // Wider than its room, so that "Language" fits beside the flag.
    button.transform().size.x = 480.0f;
    // Read after the width is changed, because the corner radius and the text's span are worked
    // out from it. The height is the caller's, so the object must have its size before this runs.
    const engine::Vec2 size = button.transform().size;
    auto& image = button.addComponent<engine::Image>();
    image.setColor(Palette::tile);
    image.setCornerRadius(size.y / 2.0f);
    image.setOutline(Palette::outline, Palette::outlineWidth);
    button.addComponent<engine::Button>();
    auto& chooser = button.addComponent<FlagChoosser>();
    // Keeps the order of flagOrder, so a position in banderas matches the same position there.
    for (std::string_view code : FlagChoosser::flagOrder) chooser.banderas.push_back(flagOf(code));
    const float flagLeft = -size.x / 2.0f + 30.0f;
    // The English flag is a starting picture; the chooser gets the image so that it can change it.
    chooser.imageFlag = flag(button, flagLeft + flagWidth / 2.0f, "en").getComponent<engine::Image>();
    // The text takes what the flag leaves: at a width of 480 the flag covers -210 to -90 and the
    // label -80 to 210, centred at 65.
    const float textLeft = flagLeft + flagWidth + 10.0f;
    const float textRight = size.x / 2.0f - 30.0f;
    LayoutKit::label(button, "Text", (textLeft + textRight) / 2.0f, 0, textRight - textLeft, size.y, 44, Palette::ink, "",
                     "language");
}

// One row of the list: the language's flag and its name, filled by the
// dialog from its table.
void addLanguageButton(engine::Object& grid, const DialogChangeLanguage::Row& row, float y) {
    // The object's name is the last part of the row's path. Without a slash, rfind gives npos,
    // adding 1 wraps it to 0, and the whole path is the name.
    const std::string name(row.path.substr(row.path.rfind('/') + 1));
    // The empty tag keeps LayoutKit::button from adding its own label and TextScript, which are
    // added below in a form that leaves room for the flag. The height is 16 less than the row's,
    // which is the gap between rows.
    engine::Object& button = LayoutKit::button(grid, name, 0, y, rowWidth, rowHeight - 16.0f, engine::Color::white(), "");
    flag(button, -rowWidth / 2.0f + 40.0f + flagWidth / 2.0f, row.code);
    LayoutKit::label(button, "Text", 60, 0, rowWidth - 2.0f * flagWidth - 80.0f, rowHeight - 16.0f, 48, Palette::ink);
    button.addComponent<TextScript>();
}

void addBody(engine::Object& dialog) {
    engine::Layer& layer = LayoutKit::layer(dialog, "Body", Palette::panelShade);
    engine::Object& body = layer.gameObject();
    engine::Object& panel = LayoutKit::panel(body, "ImageBackground", 0, 0, panelWidth, panelHeight, Palette::background, 40);
    LayoutKit::label(panel, "Title", 0, panelHeight / 2.0f - 95.0f, rowWidth, 110, 64, Palette::ink, "", "choose_language")
        .getComponent<engine::Text>()
        ->setBold(true);

    // The list grows from the middle of the panel with the number of rows. Four rows, for
    // instance, make it 512 high, with centres at 192, 64, -64 and -192.
    const float listHeight = rowHeight * static_cast<float>(DialogChangeLanguage::rows.size());
    engine::Object& grid = LayoutKit::place(panel.addChild("GridLayout"), 0, 0, rowWidth, listHeight);
    float y = listHeight / 2.0f - rowHeight / 2.0f;
    for (const auto& row : DialogChangeLanguage::rows) {
        addLanguageButton(grid, row, y);
        y -= rowHeight;
    }

    engine::Object& close = LayoutKit::button(panel, "ButtonClose", 0, -panelHeight / 2.0f + 105.0f, 480, 120,
                                              Palette::primary, "close", 52);
    engine::Ref<engine::Layer> closer(&layer);
    close.getComponent<engine::Button>()->onClick().addListener([closer] {
        if (engine::Layer* l = closer.get()) l->back();
    });
    // Goes on the body once the rows are in place, and on the body itself, so it is switched off
    // together with it.
    body.addComponent<DialogChangeLanguage>().colorActualLanguage = Palette::accent;
    body.setActive(false);
}

}  // namespace

// Expects buttonLanguage without an Image or Button of its own, since both are added here.
void build(engine::Object& buttonLanguage, engine::Object& dialogs) {
    buildFlagButton(buttonLanguage);
    engine::Object& dialog = LayoutKit::stretch(LayoutKit::place(dialogs.addChild("DialogChangeLanguage"), 0, 0,
                                                                 LayoutKit::canvasWidth, LayoutKit::canvasHeight));
    addBody(dialog);
}

}  // namespace LanguageDialogLayout
