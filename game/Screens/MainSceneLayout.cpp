#include "game/Screens/MainSceneLayout.h"

#include "game/Screens/LayoutKit.h"
#include "game/Screens/Palette.h"
#include "library/Scripts/App.h"
#include "library/Scripts/BackButton.h"
#include "library/Scripts/Coins/CoinsHelper.h"
#include "library/Scripts/Components/ComponentSo.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/SceneManagerTarno.h"

namespace MainSceneLayout {

namespace {

// Diagnostic output is on in debug builds and off in the game players get.
constexpr bool debugBuild =
#ifdef NDEBUG
    false;
#else
    true;
#endif

void addCoinMeter(engine::Object& canvas) {
    engine::Object& meter = LayoutKit::panel(canvas, "Coins", 330, 860, 340, 110, Palette::tile, 55);
    LayoutKit::panel(meter, "ImageCoin", -110, 0, 80, 80, Palette::accent, 40).getComponent<engine::Image>()->setSprite("coin");
    engine::Object& text = LayoutKit::label(meter, "TextCoins", 40, 0, 200, 100, 52, Palette::ink, "0");
    meter.addComponent<CoinsHelper>().TextCoins = text.getComponent<engine::Text>();
}

void addSoundSwitch(engine::Object& canvas) {
    engine::Object& sound = LayoutKit::panel(canvas, "ButtonSound", -400, 860, 110, 110, Palette::tile, 55);
    sound.addComponent<engine::Button>();
    auto& so = sound.addComponent<ComponentSo>();
    so.soOn = "sound_on";
    so.soOff = "sound_off";
}

}  // namespace

std::vector<std::unique_ptr<engine::Object>> build() {
    auto canvas = LayoutKit::canvas("Canvas");
    // App first: it sets the language before any label is filled.
    canvas->addComponent<App>().isDebugTarno = debugBuild;
    canvas->addComponent<Idioma>();
    auto& navigation = canvas->addComponent<SceneManagerTarno>();
    canvas->addComponent<BackButton>().isQuitOnBack = true;

    LayoutKit::panel(*canvas, "Background", 0, 0, LayoutKit::canvasWidth, LayoutKit::canvasHeight, Palette::background);
    LayoutKit::label(*canvas, "Title", 0, 450, 1000, 220, 150, Palette::ink, "SEPTET").getComponent<engine::Text>()->setBold(true);
    LayoutKit::label(*canvas, "Subtitle", 0, 300, 1000, 100, 48, Palette::softInk, "", "words");
    addCoinMeter(*canvas);
    addSoundSwitch(*canvas);

    engine::Object& play = LayoutKit::button(*canvas, "ButtonPlay", 0, -150, 640, 170, Palette::accent, "play", 72,
                                             Palette::ink);
    play.getComponent<engine::Button>()->onClick().addListener([&navigation] { navigation.openSceneSelectNivell(); });

    std::vector<std::unique_ptr<engine::Object>> roots;
    roots.push_back(std::move(canvas));
    return roots;
}

}  // namespace MainSceneLayout
