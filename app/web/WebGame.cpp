#include "app/web/WebGame.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/core/Context.h"
#include "engine/render/DisplayListBuilder.h"
#include "engine/services/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/web/BrowserServices.h"
#include "engine/web/CanvasPictures.h"
#include "engine/web/WebAssetFetcher.h"
#include "engine/web/WebFonts.h"
#include "library/Scripts/GameServices.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Plugins/GameService/DeferredGameService.h"

// The language the browser asks pages for ("en" of "en-US").
EM_JS(void, septet_browser_language, (char* out, int size), {
    const language = (navigator.language || "").split("-")[0].toLowerCase();
    stringToUTF8(language, out, size);
});

// CSS pixels to the canvas's device pixels.
EM_JS(double, septet_device_pixel_ratio, (), { return globalThis.devicePixelRatio || 1; });

namespace {
// The one game of the page.
WebGame* running = nullptr;

// A first start plays in the browser's language where the game has it.
void takeBrowserLanguage() {
    if (Idioma::isSavedIdioma()) return;
    char language[16] = {};
    septet_browser_language(language, sizeof language);
    if (Launcher::isLanguage(language)) Idioma::saveIdioma(language);
}
}  // namespace

void WebGame::prepare(const std::filesystem::path& assetFolder) {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    engine::WebFonts::load();
    engine::CanvasPictures::preload(assetFolder);
}

bool WebGame::start(const LaunchOptions& launch) {
    // The browser loads the typefaces and decodes the pictures while the
    // game is set up.
    prepare(Launcher::assetFolder(launch));
    auto game = Launcher::start(launch);
    if (!game) return false;
    engine::installBrowserServices();
    // The dictionaries come from the site when a screen first needs one.
    engine::ctx().setAssetFetcher(std::make_unique<engine::WebAssetFetcher>(Launcher::assetFolder(launch)));
    takeBrowserLanguage();
    engine::ctx().setWallClock(std::make_unique<engine::SystemWallClock>());
    engine::ctx().setFrameWaker([] { engine::FrameScheduler::wake(); });

    static WebGame page(std::move(game), Launcher::assetFolder(launch));
    running = &page;
    // The page's service is the player's own file: it signs in quietly.
    page.services_ = std::make_shared<DeferredGameService>(GameServices::makeLocalService(true));
    engine::ctx().provide<GameServicePlatform>(page.services_);
    engine::CanvasInput::install();
    page.mirror_.install();
    // The size first: the menu is laid out for the page's shape.
    page.painter_.fit(page.width_, page.height_);
    engine::ctx().screen().setSize(page.width_, page.height_);
    engine::World& world = engine::world();
    world.loadScene("MainScene");
    world.applyPendingChanges();
    EM_ASM({ performance.mark("septet-scene"); });
    engine::FrameScheduler::start([](double now) { return running->frame(now); });
    return true;
}

engine::FrameScheduler::Next WebGame::frame(double now) {
    using Next = engine::FrameScheduler::Next;
    if (!ready_) {
        // Woken again as each font comes in.
        if (!engine::WebFonts::settled()) return Next::wait();
        ready_ = true;
        last_ = now;
        EM_ASM({ performance.mark("septet-ready"); });
    }
    // A picture drawn plain while it was decoding is drawn once it is in.
    if (!picturesSettled_ && painter_.pictures().settled()) {
        picturesSettled_ = true;
        redraw_ = true;
    }
    // The first frame is on the screen.
    if (!firstFrame_ && !services_->released()) services_->release();
    const bool input = input_.pump(shown_);
    if (painter_.fit(width_, height_) || firstFrame_) {
        engine::Screen& screen = engine::ctx().screen();
        // A page turned from portrait to wide or back builds its screen again.
        const bool turned = screen.setSize(width_, height_);
        screen.setOrientation(height_ >= width_ ? engine::Orientation::Portrait : engine::Orientation::LandscapeLeft);
        engine::World& world = engine::world();
        if (turned && !world.sceneName().empty()) world.loadScene(world.sceneName());
        redraw_ = true;
    }
    if (engine::ctx().quitRequested()) {
        engine::CanvasInput::leave();
        return Next::stop();
    }
    dictionaries_.trim();
    const float seconds = static_cast<float>(std::max(0.0, now - last_) / 1000.0);
    last_ = now;
    engine::World& world = engine::world();
    mirror_.apply(world);
    const long loads = world.sceneLoads();
    world.tick(seconds);
    if (firstFrame_) EM_ASM({ performance.mark("septet-ticked"); });
    // A screen opened in this frame is drawn in the next: building it and
    // drawing it in one task held a phone's main thread twice as long.
    if (world.sceneLoads() != loads && !firstFrame_) {
        redraw_ = true;
        return Next::frame();
    }
    engine::DisplayList list = engine::DisplayListBuilder(engine::Letterbox(width_, height_)).build(world);
    // A finger's size: every button takes taps 44 CSS pixels across.
    list.setButtonReach(static_cast<float>(fingerCssPixels * septet_device_pixel_ratio()));
    // Moving objects change the list without telling the world.
    // The first frame waits (woken as each comes in) for the pictures it draws.
    if (firstFrame_ && !painter_.pictures().decoded(list)) return Next::wait();
    const bool changed = world.takeChanged() || redraw_ || !list.looksLike(shown_);
    shown_ = std::move(list);
    if (changed) {
        redraw_ = false;
        painter_.draw(shown_);
        if (firstFrame_) {
            firstFrame_ = false;
            reportFirstFrame();
        }
    }
    // A screen reader's page follows what it shows.
    mirror_.publish(world);
    // What moves on frame time asks for the next frame, drawn or not.
    return changed || input || world.wantsFrame() ? Next::frame() : idle();
}

engine::FrameScheduler::Next WebGame::idle() const {
    using Next = engine::FrameScheduler::Next;
    const auto due = engine::world().secondsToNextRoutine();
    if (!due) return Next::wait();
    return Next::sleep(std::clamp(std::ceil(*due * 1000.0), shortestIdleMilliseconds, longestIdleMilliseconds));
}

// The page hides its loading line; the time since navigation is kept for
// measurements.
void WebGame::reportFirstFrame() {
    EM_ASM({
        window["septetFirstFrame"] = performance.now();
        window.dispatchEvent(new Event("septet-first-frame"));
    });
}

std::optional<engine::PixelRect> WebGame::shownRect(std::string_view path) {
    if (!running) return std::nullopt;
    const engine::Object* object = engine::world().findPath(path);
    if (!object) return std::nullopt;
    for (const engine::DisplayList::Area& area : running->shown_.targets())
        if (area.object.get() == object) return area.rect;
    return std::nullopt;
}

std::string WebGame::shownButtons() {
    std::string lines;
    if (!running) return lines;
    const auto number = [](float value) { return std::to_string(value); };
    for (const engine::DisplayList::Area& area : running->shown_.targets()) {
        const engine::Object* object = area.object.get();
        const auto* button = object ? object->getComponent<engine::Button>() : nullptr;
        if (!button || !button->enabled() || !object->activeInHierarchy()) continue;
        const engine::PixelRect reach = running->shown_.reachOf(area);
        lines += object->path();
        for (const float value : {area.rect.x, area.rect.y, area.rect.w, area.rect.h, reach.x, reach.y, reach.w, reach.h})
            lines += "\t" + number(value);
        lines += "\n";
    }
    return lines;
}

std::string WebGame::targetAt(float x, float y) {
    if (!running) return {};
    const engine::Object* object = running->shown_.targetAt(x, y);
    return object ? object->path() : std::string();
}

std::optional<std::string> WebGame::shownText(std::string_view path) {
    const engine::Object* object = engine::world().findPath(path);
    const engine::Text* text = object ? object->getComponentInChildren<engine::Text>(true) : nullptr;
    if (!text) return std::nullopt;
    return text->text();
}
