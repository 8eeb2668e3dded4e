// septet: the game, its scripted headless runs and its command-line tools.

#include <csignal>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/QuotedText.h"
#include "app/cli/DailyCommand.h"
#include "app/cli/LevelsCommand.h"
#include "app/cli/WordsCommand.h"
#include "app/FrontEndModule.h"
#include "app/Launcher.h"
#include "app/ScriptRunner.h"
#include "game/Languages/Languages.h"
#include "library/Scripts/BuildSettings.h"

namespace {

// The subcommands, each with the function that runs it.
struct Subcommand {
    const char* name;
    // args holds what follows the subcommand's name. The returned value becomes the exit status of
    // the program.
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
// Adding a row is enough to make a subcommand run, but usageText names the subcommands by hand and
// needs its own line.
constexpr Subcommand subcommands[] = {
    {"words", &runWordsCommand},
    {"levels", &runLevelsCommand},
    {"daily", &runDailyCommand},
};

// Looks at the first argument only, so options standing before the subcommand must already have
// been taken off the line. The pointer leads into the constant table and stays valid for the whole
// run; null means that no subcommand was named.
const Subcommand* subcommandOf(const std::vector<std::string>& args) {
    if (args.empty()) return nullptr;
    for (const Subcommand& command : subcommands)
        if (args[0] == command.name) return &command;
    return nullptr;
}

// The usage, with the languages of the table.
std::string usageText() {
    return std::string(
    "Usage:\n"
    "  septet [--data-dir D]                       start the game\n"
    "  septet [--data-dir D] --script FILE|-       play a scripted headless session\n"
    "  septet --script FILE --screenshot OUT.png   play it in the renderer and save the last frame\n"
    "  septet [--data-dir D] [--verbose] words check|show|judge|normalize|board ... (septet words --help)\n"
    "  septet [--data-dir D] [--verbose] levels verify|list|show|random ...    (septet levels --help)\n"
    "  septet [--data-dir D] [--verbose] daily show|stats ...                  (septet daily --help)\n"
    "  septet --help | --version\n"
    "The words, levels and daily commands print their results only; the game's log goes\n"
    "to commands.log in the data folder, or with --verbose to standard error.\n"
    "\n"
    "Options:\n"
    "  --data-dir D   folder for the saved game (default: $SEPTET_DATA_DIR, or\n"
    "                 $XDG_DATA_HOME/septet)\n"
    "  --lang L       play in language L (") + Languages::interfaceList() + ") from now on\n"
    "  --assets DIR   the game's asset folder (default: $SEPTET_ASSETS, or the\n"
    "                 installed one)\n"
    "  --size WxH     the window's size in points, or the screenshot's in pixels\n"
    "                 (default: fit the display; 540x960 for screenshots)\n"
    "  --no-ads       show no ads in this run (the preference ads_off = 1 turns\n"
    "                 them off for good)\n"
    "  --spoken       turn the spoken mode on: the game says the focused control,\n"
    "                 the letters, each verdict and what opens (the side menu turns\n"
    "                 it off); on the board F2 says the state again, F3 the found\n"
    "                 words, F4 the word typed so far\n"
    "  --platform P   take the paths of device kind P (" + Launcher::platformNames() + ", default desktop)\n";
}

// "540x960" as a width and a height, both positive.
bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        // stoi stops quietly at the first character that is no digit, so used is compared with the
        // full length of each part. For "540x960" x is 3 and both parts use 3 characters;
        // "540x960px" leaves 5 characters after the x, of which only 3 are used, and is refused.
        std::size_t used = 0;
        width = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        height = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
    } catch (const std::exception&) {
        // stoi throws on a part without digits, as in "x960", and on a number too large for an
        // int.
        return false;
    }
    // The signs are checked here because stoi accepts "-540". On failure width and height may
    // already have been overwritten, so a caller must not use them then.
    return width > 0 && height > 0 && width <= 8192 && height <= 8192;
}

// The desktop front end, loaded only by the runs that show the game.
FrontEnd* frontEnd() {
    // The reason for a failed load is printed here, so callers only turn the null pointer into
    // exit status 1.
    std::string error;
    FrontEnd* loaded = FrontEndModule::load(error);
    if (!loaded) std::cerr << "septet: " << error << '\n';
    return loaded;
}

// The options are taken by value because the next line changes them for scripted runs. Status 2
// means the script could not be opened, 1 that the game or the front end did not start; otherwise
// the status is that of the session.
int runScript(LaunchOptions options, const std::string& file,
              const std::optional<FrontEnd::ScreenshotOptions>& shot) {
    options.launchesPrograms = false;
    // Declared outside the branch because in may point to it until the session ends. It stays
    // unopened when the script comes from standard input.
    std::ifstream fileStream;
    std::istream* in = &std::cin;
    if (file != "-") {
        std::error_code ec;
        // On Linux a folder can be opened for reading and fails only at the first read, so it is
        // ruled out beforehand. For a missing file the check gives false without throwing, and the
        // open below reports the reason.
        if (std::filesystem::is_directory(file, ec)) {
            std::cerr << "septet: the script " << file << " is a folder, not a file\n";
            return 2;
        }
        fileStream.open(file, std::ios::binary);
        if (!fileStream) {
            std::cerr << "septet: cannot read the script " << file << ": " << std::strerror(errno) << '\n';
            return 2;
        }
        in = &fileStream;
    }
    if (shot) {
        // The front end gets the launch options and starts the game itself, so Launcher::start is
        // not called on this path.
        FrontEnd* desktop = frontEnd();
        return desktop ? desktop->screenshot(options, *in, *shot) : 1;
    }
    // The game is held in this variable until the runner has returned, since the script plays
    // against it.
    auto game = Launcher::start(options);
    if (!game) return 1;
    ScriptRunner runner(std::cout, std::cerr);
    return runner.run(*in);
}

// Where the command-line tools' log goes without --verbose.
const char* const commandLogName = "commands.log";

// Both ways of showing the game, this one and the screenshot, load the front end on demand; the
// other runs work without it.
int startGame(const LaunchOptions& options, const FrontEnd::WindowOptions& window) {
    FrontEnd* desktop = frontEnd();
    return desktop ? desktop->play(options, window) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A file that may grow no more (a size limit, like a full disk) makes
    // the write fail with a reason the game reports, instead of ending it.
    std::signal(SIGXFSZ, SIG_IGN);
    // Each take call removes what it finds from the line, and what remains decides the kind of
    // run. The order of the steps below therefore matters: shared options first, then --lang, then
    // help, version, script, subcommand and finally the window.
    CommandLine line(argc, argv);
    LaunchOptions options;
    std::string error;
    // The || stops at the first option that fails, so error describes that one.
    if (!line.takeOption("--data-dir", options.dataDir, error) || !line.takeOption("--assets", options.assetDir, error)) {
        std::cerr << "septet: " << printableLine(error) << '\n';
        return 2;
    }
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::string> size;
    std::optional<std::string> platform;
    if (!line.takeOption("--platform", platform, error)) {
        std::cerr << "septet: " << printableLine(error) << '\n';
        return 2;
    }
    if (platform) {
        const auto kind = Launcher::platformNamed(*platform);
        if (!kind) {
            std::cerr << "septet: unknown platform " << quotedText(*platform) << " (" << Launcher::platformNames()
                      << ")\n";
            return 2;
        }
        options.platform = *kind;
    }
    // The flag turns ads off, hence the negation: without it ads is true.
    options.ads = !line.takeFlag("--no-ads");
    options.spoken = line.takeFlag("--spoken");
    if (!line.takeOption("--script", script, error) || !line.takeOption("--screenshot", screenshot, error) ||
        !line.takeOption("--size", size, error)) {
        std::cerr << "septet: " << printableLine(error) << '\n';
        return 2;
    }
    // The subcommands take their own --lang; the game's stores the
    // player's language, as choosing it in the game does.
    const bool verbose = line.takeFlag("--verbose");
    // Asked only after the options above are gone, so that "--data-dir D words check" has "words"
    // in first place and its --lang is left for the subcommand.
    if (!subcommandOf(line.remaining())) {
        if (!line.takeOption("--lang", options.language, error)) {
            std::cerr << "septet: " << printableLine(error) << '\n';
            return 2;
        }
        if (options.language && !Launcher::isLanguage(*options.language)) {
            std::cerr << "septet: unknown language " << quotedText(*options.language) << " (" << Languages::interfaceList(", ") << ")\n";
            return 2;
        }
    }
    // Zero means that no size was asked for; the desktop window then opens where the last run left
    // it.
    int width = 0;
    int height = 0;
    if (size && !parseSize(*size, width, height)) {
        std::cerr << "septet: --size takes WIDTHxHEIGHT, such as 540x960\n";
        return 2;
    }
    if (screenshot && !script) {
        std::cerr << "septet: --screenshot needs --script FILE\n";
        return 2;
    }
    const auto& args = line.remaining();
    // Only the first remaining argument counts, so "words --help" goes on to the subcommand. Help
    // and version are answered before anything is started.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << usageText() << '\n' << ScriptRunner::usage();
        return 0;
    }
    if (!args.empty() && args[0] == "--version") {
        std::cout << BuildSettings::productName << ' ' << BuildSettings::version << '\n';
        return 0;
    }
    if (script) {
        if (!args.empty()) {
            std::cerr << "septet: unexpected argument " << quotedText(args[0]) << " after --script\n";
            return 2;
        }
        // An empty shot makes runScript play without a renderer. Without --size the width and
        // height keep the defaults of ScreenshotOptions.
        std::optional<FrontEnd::ScreenshotOptions> shot;
        if (screenshot) {
            shot.emplace();
            shot->output = *screenshot;
            if (size) {
                shot->width = width;
                shot->height = height;
            }
        }
        return runScript(options, script->string(), shot);
    }
    if (const Subcommand* subcommand = subcommandOf(args)) {
        // Drops the subcommand's name, which the run functions do not expect.
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        // The tools read beside a running game; `levels random`, which
        // stores a level, takes the folder's lock itself.
        options.access = LaunchOptions::Access::ReadOnlyTool;
        if (!verbose) options.logFileName = commandLogName;
        auto game = Launcher::start(options);
        return subcommand->run(rest, std::cout, std::cerr);
    }
    // Reached only when the first remaining argument is neither a subcommand nor help or version,
    // which includes misspelled options.
    if (!args.empty()) {
        std::cerr << "septet: unknown command " << quotedText(args[0]) << " (see septet --help)\n";
        return 2;
    }
    // Both numbers are zero or both are positive here, because parseSize refuses anything else.
    return startGame(options, FrontEnd::WindowOptions{width, height});
}
