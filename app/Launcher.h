#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Context.h"

// Sets up the engine context of a real run: the data folder and its
// preference store, the installed asset folder, the device description,
// and the game's screens and templates.
struct LaunchOptions {
    // A game (the window, a scripted or screenshot run) owns its data
    // folder; a tool that only reads works beside a running game.
    enum class Access { Game, ReadOnlyTool };

    std::optional<std::filesystem::path> dataDir;    // --data-dir
    std::optional<std::filesystem::path> assetDir;   // --assets
    std::optional<std::string> language;             // --lang: stored as the player's language
    bool spoken = false;                             // --spoken: turns the spoken mode on
    Access access = Access::Game;
    // The engine's log goes to this file of the data folder instead of
    // standard error (the command-line tools without --verbose).
    std::optional<std::string> logFileName;
    // --no-ads: no ads for this run.
    bool ads = true;
    // A scripted or screenshot run starts no outside program (browser,
    // mail): what would have opened is kept, for the `opened` step.
    bool launchesPrograms = true;
    // --platform: the kind of device the run takes the paths of.
    engine::PlatformKind platform = engine::PlatformKind::Desktop;
    // Makes the run's preference store (the browser's, a test's); made once
    // the context is installed, so that its messages reach the engine log.
    std::function<std::unique_ptr<engine::PreferenceStore>()> preferenceStore;  // empty: the data folder's SQLite store
};

class Launcher {
public:
    // One of the interface languages the game has texts for.
    static bool isLanguage(const std::string& code);
    // The kinds --platform names ("android", "ios", "desktop"); nullopt
    // for another word.
    static std::optional<engine::PlatformKind> platformNamed(const std::string& name);
    static std::string platformNames();
    // The data folder: --data-dir, else $SEPTET_DATA_DIR, else the XDG
    // data home's "septet" folder.
    // Nullopt when nothing names one and the user has no home folder.
    static std::optional<std::filesystem::path> dataFolder(const LaunchOptions& options);
    // The asset folder: --assets, else $SEPTET_ASSETS, else the installed
    // share/septet/assets next to the binary, else the build tree's copy.
    static std::filesystem::path assetFolder(const LaunchOptions& options);

    // The lock file a game holds in its data folder.
    static constexpr const char* lockFileName = "septet.lock";

    // Installs a context ready for the game: services, preference store,
    // screens and templates. The game runs while the returned scope lives.
    // A game first takes the data folder's lock and cleans what a killed
    // run left; when another game holds the lock, prints one line on
    // standard error and returns nullptr (the caller exits with status 1).
    // A read-only tool takes no lock and never writes the preferences.
    static std::unique_ptr<engine::ScopedContext> start(const LaunchOptions& options);

    // Takes the exclusive lock of a data folder and keeps it in the
    // installed context for as long as it lives. False, with a line for the
    // player in error, when another game holds it.
    static bool lockDataFolder(const std::filesystem::path& folder, std::string& error);
};
