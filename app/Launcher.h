#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Context.h"

// Sets up the engine context of a real run: the data folder and its
// preference store, the installed asset folder, the device description,
// and the game's screens and templates.
struct LaunchOptions {
    std::optional<std::filesystem::path> dataDir;    // --data-dir
    std::optional<std::filesystem::path> assetDir;   // --assets
    std::optional<std::string> language;             // --lang: stored as the player's language
    // The engine's log goes to this file of the data folder instead of
    // standard error (the command-line tools without --verbose).
    std::optional<std::string> logFileName;
};

class Launcher {
public:
    // One of the interface languages the game has texts for.
    static bool isLanguage(const std::string& code);
    // The data folder: --data-dir, else $SEPTET_DATA_DIR, else the XDG
    // data home's "septet" folder.
    static std::filesystem::path dataFolder(const LaunchOptions& options);
    // The asset folder: --assets, else $SEPTET_ASSETS, else the installed
    // share/septet/assets next to the binary, else the build tree's copy.
    static std::filesystem::path assetFolder(const LaunchOptions& options);

    // Installs a context ready for the game: services, preference store,
    // screens and templates. The game runs while the returned scope lives.
    static std::unique_ptr<engine::ScopedContext> start(const LaunchOptions& options);
};
