#pragma once

#include <filesystem>
#include <istream>

#include "app/FrontEnd.h"
#include "app/Launcher.h"

// `septet --script FILE --screenshot OUT.png`: plays a scripted session
// as `--script` does, with the game's renderer set up, and writes the last
// frame as the player would see it. Under a display the renderer has a
// (hidden) window; without one SDL's offscreen driver stands in.
class Screenshot {
public:
    using Options = FrontEnd::ScreenshotOptions;

    // The script's exit status; 1 when no picture could be made.
    static int run(const LaunchOptions& launch, std::istream& script, const Options& options);

private:
    static void chooseVideoDriver();
    static void keepOffscreenInSoftware();
};
