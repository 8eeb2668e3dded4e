// "MainScene", the menu. Paths:
//   Canvas                                          App, Idioma, SceneManagerTarno, BackButton (back quits)
//   Canvas/ButtonSound                              the sound switch (ComponentSo)
//   Canvas/Coins/TextCoins                          the coin balance
//   Canvas/DailyCoins                               DailyCoinsManager (coins fly to Canvas/Coins/ImageCoin)
//   CanvasToastDailyCoins/Toast                     the daily grant's toast while it shows: TextToast,
//                                                   PaquetCoin, TextCoinDown, NewCoins (CoinsEffect)
//   Canvas/Title, Canvas/Subtitle
//   Canvas/ButtonPlay                               opens level selection
//   Canvas/ButtonLanguage                           FlagChoosser: the current language's flag; opens the language dialog
//   Canvas/ButtonLanguage/Flag, Canvas/ButtonLanguage/Text   the flag and the word "language"
//   Canvas/PlayServices                             GameServices
//   Canvas/PlayServices/ButtonSignIn                shown while signed out
//   Canvas/PlayServices/PanelSignIn                 shown while signed in
//   Canvas/PlayServices/PanelSignIn/ButtonLeaderBoard
//   Canvas/PlayServices/PanelSignIn/ButtonArchievements
//   Canvas/PlayServices/ButtonSave                  the cloud-save button, hidden (cloud saving is off)
//   Canvas/Banner                                   room for the banner ad (BannerSmall)
//   Canvas/Ads, Canvas/ButtonRewardedVideo          the ads (game/Screens/AdsLayout.h)
//   Canvas/SideMenu                                 ButtonDropdown; drawn over the menu, under the dialogs
//   Canvas/SideMenu/TapOutside                      shade behind the open panel; a tap closes the menu
//   Canvas/SideMenu/VerticalLayout                  the sliding panel, hidden while folded
//   Canvas/SideMenu/VerticalLayout/ButtonLanguage, ButtonSpeech, ButtonHowToPlay, ButtonShare, ButtonRate,
//                                  ButtonMyAPPs, ButtonMoreGames (only with the list's address), ButtonSendMail,
//                                  ButtonAbout (a page has no Rate, MyAPPs, MoreGames or SendMail: it opens no
//                                  store or mail)
//   Canvas/SideMenu/ButtonMenu                      opens and closes the panel
//   Canvas/Dialogs                                  room for the language, server and ad dialogs, drawn on top
//   Canvas/Dialogs/DialogChangeLanguage/Body        the language dialog, hidden (DialogChangeLanguage, Layer)
//   .../Body/ImageBackground/Title                  "choose_language"
//   .../Body/ImageBackground/GridLayout/ButtonES..ButtonRU   one per language: Flag and Text; a tap chooses it
//   .../Body/ImageBackground/ButtonClose            hides Body (as the back key does)
//   Canvas/ButtonStats, Canvas/Dialogs/DialogStats  the daily puzzle's statistics (StatsLayout.h)
//   Canvas/Daily                                    today's puzzle: date, found / total, rank, streak;
//                                                   a tap opens its board (DailyEntryLayout.h)
//   Canvas/ToastPlace                               where toasts show: between the sign-in row and
//                                                   today's puzzle, on a wide screen under the subtitle
//   Canvas/Dialogs/DialogAbout                      always active; its hidden Body carries DialogAbout
//   Canvas/Dialogs/DialogAbout/Body/ImageBackground/ImageAppLogo, TextAppName, TextVersion, TextDeveloped,
//                                                   ButtonOK

#include "game/Screens/MainSceneLayout.h"

#include "game/Screens/AdsLayout.h"
#include "game/Screens/DailyCoinsLayout.h"
#include "game/Screens/DailyEntryLayout.h"
#include "game/Screens/LanguageDialogLayout.h"
#include "game/Screens/LayoutKit.h"
#include "game/Screens/MainSceneWideLayout.h"
#include "game/Screens/MessagesLayout.h"
#include "game/Screens/Palette.h"
#include "game/Screens/SideMenuLayout.h"
#include "game/Screens/StatsLayout.h"
#include "game/Screens/WideLayout.h"
#include "library/Scripts/App.h"
#include "game/Screens/HowToPlayLayout.h"
#include "library/Scripts/BackButton.h"
#include "library/Scripts/Coins/CoinsHelper.h"
#include "library/Scripts/Components/ComponentSo.h"
#include "library/Scripts/GameServices.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/SceneManagerTarno.h"
#include "library/Scripts/Util.h"

namespace MainSceneLayout {

namespace {

// Diagnostic output is on in debug builds and off in the game players get.
constexpr bool debugBuild =
#ifdef NDEBUG
    false;
#else
    true;
#endif

engine::Object& addCoinMeter(engine::Object& canvas) {
    engine::Object& meter = LayoutKit::top(LayoutKit::panel(canvas, "Coins", 330, 860, 340, 110, Palette::tile, 55));
    LayoutKit::panel(meter, "ImageCoin", -110, 0, 80, 80, engine::Color::white(), 40)
        .getComponent<engine::Image>()
        ->setSprite("coin");
    engine::Object& text = LayoutKit::label(meter, "TextCoins", 40, 0, 200, 100, 52, Palette::ink, "0");
    meter.addComponent<CoinsHelper>().TextCoins = text.getComponent<engine::Text>();
    return meter;
}

void addSoundSwitch(engine::Object& canvas) {
    engine::Object& sound = LayoutKit::top(LayoutKit::panel(canvas, "ButtonSound", -270, 860, 110, 110, Palette::tile, 55));
    sound.addComponent<engine::Button>();
    LayoutKit::spoken(sound, "sound");
    auto& so = sound.addComponent<ComponentSo>();
    so.soOn = "sound_on";
    so.soOff = "sound_off";
}

// An empty named place that a later part of the menu fills.
engine::Object& addRoom(engine::Object& canvas, const std::string& name, float x, float y, float width, float height) {
    return LayoutKit::place(canvas.addChild(name), x, y, width, height);
}

// Sign-in while signed out; the leaderboard and achievements once signed in.
void addPlayServices(engine::Object& canvas) {
    engine::Object& services = LayoutKit::place(canvas.addChild("PlayServices"), 0, -420, 1000, 300);
    engine::Object& signIn =
        LayoutKit::button(services, "ButtonSignIn", 0, 40, 560, 120, Palette::primary, "sign_in", 48);
    engine::Object& panel = LayoutKit::place(services.addChild("PanelSignIn"), 0, 40, 1000, 140);
    LayoutKit::button(panel, "ButtonLeaderBoard", -230, 0, 420, 120, Palette::primary, "leaderboard", 44);
    LayoutKit::button(panel, "ButtonArchievements", 230, 0, 420, 120, Palette::primary, "achievements", 44);
    panel.setActive(false);
    engine::Object& save =
        LayoutKit::button(services, "ButtonSave", 0, -100, 420, 100, Palette::tile, "", 40, Palette::ink);
    save.setActive(false);

    auto& games = services.addComponent<GameServices>();
    games.panelIsSignIn = &panel;
    games.buttonSignIn = &signIn;
    games.buttonUiSave = &save;
}

}  // namespace

std::vector<std::unique_ptr<engine::Object>> build() {
    auto canvas = LayoutKit::canvas("Canvas");
    // App first: it sets the language before any label is filled.
    canvas->addComponent<App>().isDebugTarno = debugBuild;
    canvas->addComponent<Idioma>();
    auto& navigation = canvas->addComponent<SceneManagerTarno>();
    canvas->addComponent<BackButton>().isQuitOnBack = true;

    LayoutKit::stretch(LayoutKit::panel(*canvas, "Background", 0, 0, LayoutKit::canvasWidth, LayoutKit::canvasHeight,
                                         Palette::background));
    addSoundSwitch(*canvas);
    engine::Object& coinMeter = addCoinMeter(*canvas);
    engine::Object& dailyCoins = LayoutKit::top(addRoom(*canvas, "DailyCoins", 330, 740, 340, 100));
    LayoutKit::label(*canvas, "Title", 0, 450, 1000, 220, 150, Palette::ink, "SEPTET")
        .getComponent<engine::Text>()
        ->setBold(true);
    LayoutKit::label(*canvas, "Subtitle", 0, 300, 1000, 100, 48, Palette::softInk, "", "words");

    engine::Object& play =
        LayoutKit::button(*canvas, "ButtonPlay", 0, -80, 640, 170, Palette::accent, "play", 72, Palette::ink);
    LayoutKit::focusFirst(play);
    play.getComponent<engine::Button>()->onClick().addListener([&navigation] { navigation.openSceneSelectNivell(); });
    engine::Object& buttonLanguage = addRoom(*canvas, "ButtonLanguage", 0, -230, 420, 100);
    addPlayServices(*canvas);
    engine::Object& stats = StatsLayout::addButton(*canvas);
    DailyEntryLayout::addToday(*canvas, 0, -690);
    addRoom(*canvas, Util::toastPlace, 0, -515, 900, 120);
    LayoutKit::bottom(addRoom(*canvas, "Banner", 0, -885, LayoutKit::canvasWidth, 150));
    AdsLayout::buildMenu(*canvas, coinMeter);
    // Late, so that its panel is drawn over the rest of the menu.
    engine::Object& sideMenu = LayoutKit::top(addRoom(*canvas, "SideMenu", -420, 860, 110, 110));
    engine::Object& dialogs =
        LayoutKit::stretch(addRoom(*canvas, "Dialogs", 0, 0, LayoutKit::canvasWidth, LayoutKit::canvasHeight));
    if (WideLayout::active()) MainSceneWideLayout::arrange(*canvas);

    DailyCoinsLayout::build(dailyCoins, coinMeter);
    LanguageDialogLayout::build(buttonLanguage, dialogs);
    SideMenuLayout::build(sideMenu, dialogs);
    MessagesLayout::build(dialogs);
    HowToPlayLayout::build(dialogs, HowToPlay::Where::Menu);
    StatsLayout::build(stats, dialogs);

    std::vector<std::unique_ptr<engine::Object>> roots;
    roots.push_back(std::move(canvas));
    return roots;
}

}  // namespace MainSceneLayout
