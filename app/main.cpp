// septet: the game, its scripted headless runs and its command-line tools.

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Launcher.h"
#include "app/ScriptRunner.h"
#include "library/Scripts/BuildSettings.h"

namespace {

const char* usageText =
    "Usage:\n"
    "  septet [--data-dir D]                       start the game\n"
    "  septet [--data-dir D] --script FILE|-       play a scripted headless session\n"
    "  septet --help | --version\n"
    "\n"
    "Options:\n"
    "  --data-dir D   folder for the saved game (default: $SEPTET_DATA_DIR, or\n"
    "                 $XDG_DATA_HOME/septet)\n"
    "  --assets DIR   the game's asset folder (default: $SEPTET_ASSETS, or the\n"
    "                 installed one)\n";

int runScript(const LaunchOptions& options, const std::string& file) {
    std::ifstream fileStream;
    std::istream* in = &std::cin;
    if (file != "-") {
        fileStream.open(file);
        if (!fileStream) {
            std::cerr << "septet: cannot read the script " << file << '\n';
            return 2;
        }
        in = &fileStream;
    }
    auto game = Launcher::start(options);
    ScriptRunner runner(std::cout, std::cerr);
    return runner.run(*in);
}

int startGame(const LaunchOptions& options) {
    std::cerr << "septet: this build has no window yet; play a scripted session with --script FILE\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line(argc, argv);
    LaunchOptions options;
    std::string error;
    if (!line.takeOption("--data-dir", options.dataDir, error) || !line.takeOption("--assets", options.assetDir, error)) {
        std::cerr << "septet: " << error << '\n';
        return 2;
    }
    std::optional<std::filesystem::path> script;
    if (!line.takeOption("--script", script, error)) {
        std::cerr << "septet: " << error << '\n';
        return 2;
    }
    const auto& args = line.remaining();
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << usageText << '\n' << ScriptRunner::usage();
        return 0;
    }
    if (!args.empty() && args[0] == "--version") {
        std::cout << BuildSettings::productName << ' ' << BuildSettings::version << '\n';
        return 0;
    }
    if (script) {
        if (!args.empty()) {
            std::cerr << "septet: unexpected argument \"" << args[0] << "\" after --script\n";
            return 2;
        }
        return runScript(options, script->string());
    }
    if (!args.empty()) {
        std::cerr << "septet: unknown command \"" << args[0] << "\" (see septet --help)\n";
        return 2;
    }
    return startGame(options);
}
