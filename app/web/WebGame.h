#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Launcher.h"
#include "app/web/PageMirror.h"
#include "app/web/WebDictionaryMemory.h"
#include "engine/render/DisplayList.h"
#include "engine/render/PixelRect.h"
#include "engine/web/CanvasInput.h"
#include "engine/web/CanvasPainter.h"
#include "engine/web/FrameScheduler.h"

class DeferredGameService;

// The game in a browser page: opens "MainScene" on the page's canvas and
// runs a frame at each animation frame while something moves.
//
// A frame is drawn only when it would look different from the last one,
// at the canvas's size in device pixels (its size on the page follows the
// window, a resize or a turned phone). While nothing changes and no input
// comes, the page sleeps until the next event or the due time of the next
// timed routine. The first frame waits for the fonts and the pictures it
// draws; the game service's requests (its sign-in opens a database) wait
// for the frame after it. A first start plays in the browser's language
// where the game has it.
class WebGame {
public:
    // Longest sleep while a routine waits, as on the desktop.
    static constexpr double longestIdleMilliseconds = 250.0;
    static constexpr double shortestIdleMilliseconds = 16.0;
    // The least side of every button's hit area, in CSS pixels.
    static constexpr double fingerCssPixels = 44.0;

    // Sets up the game and starts its frames; false (with a line on
    // standard error) when it cannot start. The game lives with the page.
    static bool start(const LaunchOptions& launch);
    // Starts loading the typefaces and decoding the pictures of the asset
    // folder; once only (start does it too, if the page has not).
    static void prepare(const std::filesystem::path& assetFolder);

    // Where an object that takes pointer events was last drawn, in canvas
    // pixels; nothing when it was not (tests of the page).
    static std::optional<engine::PixelRect> shownRect(std::string_view path);
    // The text of the object at a path, if it has one.
    static std::optional<std::string> shownText(std::string_view path);
    // The last frame's buttons, a line each: the path, the drawn rectangle
    // and the area a tap takes, in canvas pixels, tab-separated.
    static std::string shownButtons();
    // The path of what a tap at a canvas pixel would press; "" for nothing.
    static std::string targetAt(float x, float y);

private:
    WebGame(std::unique_ptr<engine::ScopedContext> game, std::filesystem::path assetFolder)
        : game_(std::move(game)), dictionaries_(std::move(assetFolder)) {}
    engine::FrameScheduler::Next frame(double now);
    engine::FrameScheduler::Next idle() const;
    static void reportFirstFrame();

    std::unique_ptr<engine::ScopedContext> game_;
    std::shared_ptr<DeferredGameService> services_;
    engine::CanvasPainter painter_;
    engine::CanvasInput input_;
    engine::DisplayList shown_;
    WebDictionaryMemory dictionaries_;
    PageMirror mirror_;
    int width_ = 0;
    int height_ = 0;
    bool ready_ = false;
    bool picturesSettled_ = false;
    bool redraw_ = true;
    bool firstFrame_ = true;
    double last_ = 0.0;
};
