/*
 * Builds the engine context a run needs, in an order that matters. The scope comes first, so that
 * the log can already be used; then the data folder is resolved, prepared and, for a game, locked.
 * Log file, resources, device description and preference store follow, and the screens and
 * services that work on them come last. For the folders an option wins over an environment
 * variable, which wins over a default. When start returns null, the reason is already on standard
 * error.
 */
#include "app/Launcher.h"

#include <cstdlib>
#include <iostream>
#include <system_error>
#include <unistd.h>

#include "app/SpeechModule.h"
#include "library/Scripts/Plugins/Bridges/RecordingPlatformBridge.h"
#include "library/Scripts/SpokenMode.h"
#include "app/WebRequestsModule.h"
#include "engine/services/FileLock.h"
#include "engine/services/FileLogSink.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/RegularFile.h"
#include "engine/services/SimulatedAssetFetcher.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "game/BDD/DataBaseAccess.h"
#include "game/Languages/Languages.h"
#include "game/Screens/GameScreens.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/BuildSettings.h"
#include "library/Scripts/Plugins/SimulatedAds/AdPlatforms.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdServices.h"
#include "library/Scripts/SaveNotice.h"
#include "library/Scripts/TextSizeSetting.h"

namespace fs = std::filesystem;

namespace {
std::optional<fs::path> fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to the empty string counts as unset, so the caller moves on to its next
    // choice instead of using an empty path.
    if (!value || !*value) return std::nullopt;
    return fs::path(value);
}

fs::path executableFolder() {
    std::error_code ec;
    // The link names the running binary itself, so the answer does not depend on how the game was
    // started. If it cannot be read, the current folder stands in.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}
struct NamedPlatform {
    const char* name;
    engine::PlatformKind kind;
};
// The order here is the order platformNames prints: "desktop, android, ios". A new kind added here
// is known to both functions.
constexpr NamedPlatform platforms[] = {
    {"desktop", engine::PlatformKind::Desktop},
    {"android", engine::PlatformKind::Android},
    {"ios", engine::PlatformKind::IOS},
};
}  // namespace

std::optional<engine::PlatformKind> Launcher::platformNamed(const std::string& name) {
    for (const NamedPlatform& entry : platforms)
        if (name == entry.name) return entry.kind;
    return std::nullopt;
}

std::string Launcher::platformNames() {
    std::string names;
    for (const NamedPlatform& entry : platforms) names += (names.empty() ? "" : ", ") + std::string(entry.name);
    return names;
}

bool Launcher::isLanguage(const std::string& code) { return Languages::isInterface(code); }

std::optional<fs::path> Launcher::dataFolder(const LaunchOptions& options) {
    // Made absolute at once, so that a later change of the working directory cannot move the
    // folder.
    if (options.dataDir) return fs::absolute(*options.dataDir);
    if (auto env = fromEnvironment("SEPTET_DATA_DIR")) return fs::absolute(*env);
    return engine::DataFolder::defaultRoot("septet");
}

fs::path Launcher::assetFolder(const LaunchOptions& options) {
    if (options.assetDir) return fs::absolute(*options.assetDir);
    if (auto env = fromEnvironment("SEPTET_ASSETS")) return fs::absolute(*env);
    // Goes one level up from the binary's folder: a binary in /usr/bin gives
    // /usr/share/septet/assets.
    const fs::path installed = executableFolder().parent_path() / "share" / "septet" / "assets";
    std::error_code ec;
    // The form with an error code does not throw: a folder that cannot be examined counts as not
    // installed, and the build tree's copy is used.
    if (fs::is_directory(installed, ec)) return installed;
    return fs::path(SEPTET_STAGED_ASSETS);
}

bool Launcher::lockDataFolder(const fs::path& folder, std::string& error) {
    // Does not wait for another holder. Two outcomes are told apart below: busy refuses the run,
    // while a lock that merely could not be made lets it go on.
    auto lock = std::make_shared<engine::FileLock>(folder / lockFileName, engine::FileLock::Wait::No);
    if (lock->busy()) {
        error = "the data folder " + folder.string() + " is in use by another game";
        return false;
    }
    // A folder where no lock file can be made cannot be written either:
    // the game plays on and says that progress is not saved.
    if (!lock->held()) {
        // An empty refusal means that the path itself gives no reason; the system error of the
        // lock is then logged instead.
        std::string why = engine::RegularFile::refusal(folder / lockFileName);
        why = why.empty() ? lock->error().message() : std::string(lockFileName) + " " + why;
        engine::log().write(engine::LogLevel::Error, "Cannot lock the data folder " + folder.string() + ": " + why);
    }
    // The context's share keeps the lock alive after this function returns; without it the lock
    // object would go with the local pointer.
    engine::ctx().provide(std::move(lock));
    return true;
}

std::unique_ptr<engine::ScopedContext> Launcher::start(const LaunchOptions& options) {
    auto scope = std::make_unique<engine::ScopedContext>();
    engine::Context* context = &**scope;
    const auto folder = dataFolder(options);
    if (!folder) {
        std::cerr << "septet: no data folder: HOME and XDG_DATA_HOME are unset and the user has no home folder; "
                     "choose one with --data-dir or SEPTET_DATA_DIR\n";
        return nullptr;
    }
    const fs::path& data = *folder;
    const bool game = options.access == LaunchOptions::Access::Game;
    // Comes before the lock, because the lock file lies in this folder. An empty string means
    // success.
    if (std::string error = engine::DataFolder::prepare(data); !error.empty()) {
        std::cerr << "septet: " << error << '\n';
        return nullptr;
    }
    // The test of game comes first, so a read-only tool never reaches the lock.
    if (std::string error; game && !lockDataFolder(data, error)) {
        std::cerr << "septet: " << error << '\n';
        return nullptr;
    }
    context->setDataFolder(std::make_unique<engine::DataFolder>(data));
    // Opened only after the lock is taken, so a second game that was refused does not open the
    // first one's log file. A failure here costs only the file: the warning goes to the log in
    // use, and the run continues.
    if (options.logFileName) {
        std::string why;
        if (auto file = engine::FileLogSink::open(data / *options.logFileName, why))
            context->setLog(std::move(file));
        else
            context->log().write(engine::LogLevel::Warning,
                                 "Cannot write the log file " + (data / *options.logFileName).string() + ": " + why);
    }
    context->setResources(std::make_unique<engine::FolderResources>(assetFolder(options)));

    engine::DeviceInfo& device = context->device();
    device.platform = options.platform;
    device.identifier = BuildSettings::appPackage;
    device.productName = BuildSettings::productName;
    device.version = BuildSettings::version;
    device.companyName = BuildSettings::companyName;
    device.installerName = "";

    // Opened once the context is installed, so that a store that cannot
    // be opened is reported in the engine log.
    if (options.preferenceStore) {
        auto store = options.preferenceStore();
        // A factory may return null. The run then still gets a store, but what it saves is gone
        // when the run ends.
        if (!store) {
            context->log().write(engine::LogLevel::Error,
                                 "No preference store was made; keeping preferences in memory this session");
            store = std::make_unique<engine::MemoryPreferenceStore>();
        }
        context->setPrefs(std::move(store));
    } else
        context->setPrefs(std::make_unique<engine::SqlitePreferenceStore>(
            data / "prefs.sqlite", game ? engine::SqlitePreferenceStore::Access::ReadWrite
                                        : engine::SqlitePreferenceStore::Access::ReadOnly));
    // Decided before the simulated ad services are installed further down.
    if (!options.ads) AdPlatforms::turnOffForRun();
    // Replaces the bridge that opens addresses; the `opened` step of a script reads its list and
    // fails on a run without it.
    if (!options.launchesPrograms) context->provide<PlatformBridge>(std::make_shared<RecordingPlatformBridge>());
    GameScreens::registerAll(context->world());
    TextSizeSetting::apply();
    // A read-only tool skips this whole block, so it deletes no leftovers while a game may be
    // running on the same folder.
    if (game) {
#ifndef __EMSCRIPTEN__
        // The desktop's web requests and speech, each loaded with its
        // library when first used; the page hands in the browser's.
        context->setWebRequests(WebRequestsModule::load(context->dispatcherHandle()));
        context->provide<SpeechPlatform>(std::make_shared<SpeechModule>());
#endif
        DataBaseAccess::removeLeftovers();
        SaveNotice::install(context->world());
        SpokenMode::install(context->world());
        // The desktop and scripted runs have no ad network: the simulated
        // services stand in, set by SEPTET_SIM_ADS.
        SimulatedAdServices::install(*context);
        // The dictionaries as a browser page has them, fetched when first
        // needed, set by SEPTET_SIM_FETCH; otherwise all are packed.
        if (const char* fetch = std::getenv("SEPTET_SIM_FETCH"); fetch && *fetch) {
            std::vector<std::string> warnings;
            // Bad settings are only logged here and the fetcher is installed all the same, while
            // the `fetcher` step of a script refuses them.
            const auto settings = engine::SimulatedAssetFetcher::Settings::parse(fetch, warnings);
            for (const std::string& warning : warnings) context->log().write(engine::LogLevel::Warning, warning);
            context->setAssetFetcher(std::make_unique<engine::SimulatedAssetFetcher>(settings));
        }
    }
    // Both options are applied last, when the preference store and, for a game, the spoken mode's
    // own installation are in place.
    if (options.language) Idioma::saveIdioma(*options.language);
    if (options.spoken) SpokenMode::setOn(true);
    return scope;
}
