// Paths under Canvas/Dialogs:
//   DialogNotification/Body                                       the server message, hidden
//     ImageBackground/PanelVertical/PanelSubtitle/ImageTitleMessage, .../TextTitleMessage
//     ImageBackground/PanelVertical/TextMessage
//     ImageBackground/Buttons2/Button2, Button1, Button0         main, second, third button
//   DialogRateUs/Body                                             the rate prompt, hidden
//     ImageBackground/Buttons/ButtonRateNow, ButtonNoThanks
//   DialogMoreGames/Body                                          the more-games list, hidden
//     ImageBackground/List/Entry0..EntryN (Text, Image), TextEmpty, ButtonClose

#include "game/Screens/MessagesLayout.h"

#include "game/Screens/LayoutKit.h"
#include "game/Screens/Palette.h"
#include "library/Scripts/Components/DialogNotification.h"
#include "library/Scripts/Components/DialogRateUs.h"
#include "library/Scripts/Components/MoreGamesDialog.h"
#include "library/Scripts/Components/ReadMoreGames.h"

namespace MessagesLayout {

namespace {

// Entry0 to Entry5 lie 150 apart, centred from y 375 down to -375, which fills the 900 high list.
// A seventh would be centred at -525 and, as the list itself sits at 40, run into ButtonClose
// below it.
constexpr int moreGamesEntries = 6;

// The covering layer and the panel of a dialog, hidden.
engine::Object& dialogBody(engine::Object& owner, float panelHeight) {
    // Only Body is switched off: the owner stays active. The caller gets Body back and finds the
    // panel in it by the name "ImageBackground", so that name must change in all the places at
    // once.
    engine::Object& body = LayoutKit::layer(owner, "Body", Palette::panelShade).gameObject();
    LayoutKit::panel(body, "ImageBackground", 0, 0, 940, panelHeight, Palette::background, 40);
    body.setActive(false);
    return body;
}

// A button whose label the component sets (no translated tag of its own).
engine::Object& plainButton(engine::Object& parent, const std::string& name, float x, float y, float width,
                            engine::Color color) {
    // The button gets an empty tag and its own child "Text" instead. That label is 20 units
    // narrower than the button: 620 on one 640 wide, so 10 stay free at each side.
    engine::Object& button = LayoutKit::button(parent, name, x, y, width, 120, color, "");
    LayoutKit::label(button, "Text", 0, 0, width - 20, 110, 46, engine::Color::white());
    return button;
}

// Builds the whole tree first and adds the component last, so that every path listed above exists
// by the time the component can look for it.
void addNotification(engine::Object& dialogs) {
    engine::Object& owner = LayoutKit::place(dialogs.addChild("DialogNotification"), 0, 0, 0, 0);
    engine::Object& panel = *dialogBody(owner, 1200).find("ImageBackground");
    engine::Object& vertical = LayoutKit::place(panel.addChild("PanelVertical"), 0, 120, 900, 900);
    engine::Object& subtitle = LayoutKit::place(vertical.addChild("PanelSubtitle"), 0, 220, 900, 440);
    // The picture spans y -100 to 220 and the title below it -200 to -100, so the two meet without
    // overlapping. The picture is hidden by itself as well as through PanelSubtitle: showing that
    // panel alone brings up just the title.
    LayoutKit::panel(subtitle, "ImageTitleMessage", 0, 60, 320, 320, engine::Color::white(), 24).setActive(false);
    LayoutKit::label(subtitle, "TextTitleMessage", 0, -150, 880, 100, 56, Palette::ink).getComponent<engine::Text>()
        ->setBold(true);
    subtitle.setActive(false);
    // The message spans y 0 to -300 and PanelSubtitle 0 to 440, so the message keeps its place
    // whether or not a title is shown.
    LayoutKit::label(vertical, "TextMessage", 0, -150, 880, 300, 46, Palette::ink);
    // One above the other, so that every language's labels fit.
    engine::Object& buttons = LayoutKit::place(panel.addChild("Buttons2"), 0, -390, 900, 420);
    // Steps of 140 between buttons 120 high leave gaps of 20.
    plainButton(buttons, "Button2", 0, 140, 640, Palette::primary);
    plainButton(buttons, "Button1", 0, 0, 640, Palette::softInk);
    plainButton(buttons, "Button0", 0, -140, 640, Palette::softInk);
    owner.addComponent<DialogNotification>();
}

void addRateUs(engine::Object& dialogs) {
    engine::Object& owner = LayoutKit::place(dialogs.addChild("DialogRateUs"), 0, 0, 0, 0);
    engine::Object& body = dialogBody(owner, 640);
    engine::Object& panel = *body.find("ImageBackground");
    LayoutKit::panel(panel, "ImageIcon", 0, 100, 240, 240, engine::Color::white(), 40)
        .getComponent<engine::Image>()
        ->setSprite("ic_launcher");
    engine::Object& buttons = LayoutKit::place(panel.addChild("Buttons"), 0, -200, 900, 140);
    // Centres 228 to either side of the middle leave 6 units between two buttons 450 wide. Their
    // outer edges, at 453, stay inside the panel's 470.
    LayoutKit::button(buttons, "ButtonRateNow", 228, 0, 450, 120, Palette::primary, "rate_now", 44);
    LayoutKit::button(buttons, "ButtonNoThanks", -228, 0, 450, 120, Palette::softInk, "no_thanks", 44);
    owner.addComponent<DialogRateUs>().body = &body;
}

void addMoreGames(engine::Object& dialogs) {
    engine::Object& owner = LayoutKit::place(dialogs.addChild("DialogMoreGames"), 0, 0, 0, 0);
    engine::Object& body = dialogBody(owner, 1300);
    engine::Object& panel = *body.find("ImageBackground");
    LayoutKit::label(panel, "TextTitle", 0, 560, 880, 120, 60, Palette::ink, "", "more_games");
    engine::Object& list = LayoutKit::place(panel.addChild("List"), 0, 40, 900, 900);
    for (int i = 0; i < moreGamesEntries; ++i) {
        // Each entry is a whole button, so a tap anywhere on its row counts. The empty tag leaves
        // the label to the "Text" child added below.
        engine::Object& entry =
            LayoutKit::button(list, "Entry" + std::to_string(i), 0, 375 - i * 150, 860, 130, Palette::tile, "");
        // Hidden, so that an entry without a picture shows no white square. The picture ends at x
        // -305 and the text starts at -290.
        LayoutKit::panel(entry, "Image", -360, 0, 110, 110, engine::Color::white(), 20).setActive(false);
        LayoutKit::label(entry, "Text", 60, 0, 700, 120, 46, Palette::ink)
            .getComponent<engine::Text>()
            ->setAlignment(engine::TextAlign::Left);
        // With every entry hidden, a list that has not been filled shows just TextEmpty.
        entry.setActive(false);
    }
    // Lies at the list's centre, where it would overlap the third and fourth entries, so the two
    // are not meant to show together.
    LayoutKit::label(panel, "TextEmpty", 0, 40, 880, 120, 44, Palette::softInk, "...");
    engine::Object& close = LayoutKit::button(panel, "ButtonClose", 0, -560, 400, 120, Palette::primary, "close", 44);
    // The listener holds a Ref and checks it on each click, so a click does nothing once Body is
    // gone.
    close.getComponent<engine::Button>()->onClick().addListener(
        [target = engine::Ref<engine::Object>(&body)] {
            if (engine::Object* b = target.get()) b->setActive(false);
        });
    owner.addComponent<ReadMoreGames>();
    owner.addComponent<MoreGamesDialog>();
}

}  // namespace

void build(engine::Object& dialogs) {
    addNotification(dialogs);
    addRateUs(dialogs);
    addMoreGames(dialogs);
}

}  // namespace MessagesLayout
