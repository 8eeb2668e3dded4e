#pragma once

#include <filesystem>
#include <istream>

#include "app/Launcher.h"

// What a run that shows the game needs of the desktop: a window to play
// in, or the renderer for a screenshot. It lives in a module of its own
// (app/desktop), so that only such a run loads SDL and its libraries;
// FrontEndModule loads it.
class FrontEnd {
public:
    struct WindowOptions {
        int width = 0;  // window size in points; 0: fit the display
        int height = 0;
    };
    struct ScreenshotOptions {
        std::filesystem::path output;
        int width = 540;  // pixels
        int height = 960;
    };

    virtual ~FrontEnd() = default;
    // The game in a window; 0 after a normal end, 1 when no window can open.
    virtual int play(const LaunchOptions& launch, const WindowOptions& options) = 0;
    // A scripted session drawn by the renderer, its last frame saved as a
    // PNG; the script's exit status, 1 when no picture could be made.
    virtual int screenshot(const LaunchOptions& launch, std::istream& script, const ScreenshotOptions& options) = 0;
};

// The one symbol the module exports: its front end, which lives as long
// as the process.
extern "C" FrontEnd* septet_front_end();
