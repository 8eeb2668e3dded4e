/*
 * Runs the commands on the predefined and random levels. verify is split off before the shared
 * parsing, because it reads its own options; the others go through parse() and dispatch(). Each of
 * those checks its arguments, switches the language with a CommandRun and then asks the level
 * code, whose calls mostly take no language and so depend on that switch. Listing and showing
 * leave the preferences read-only when a folder is given, while drawing a random level locks the
 * folder and opens the store anew.
 */
#include "app/cli/LevelsCommand.h"
#include "app/QuotedText.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string_view>

#include "app/Launcher.h"
#include "app/cli/CliArguments.h"
#include "app/cli/CommandRun.h"
#include "game/Scripts/PlayedLevel.h"
#include "game/Languages/Languages.h"
#include "engine/core/Context.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "game/BDD/WordSpelling.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/ReadFromResources.h"

#if __has_include("app/cli/LevelsVerify.h")
#include "app/cli/LevelsVerify.h"
// Set only when the header is found at compile time; verify() chooses its body by it.
#define SEPTET_HAS_LEVELS_VERIFY 1
#endif

namespace {

using BadArguments = CliArguments::BadArguments;
using Request = CliArguments;

constexpr int kFailed = CliArguments::kFailed;

// The whole usage, with the game languages of the table.
std::string usage() {
    return std::string(
    "Usage:\n"
    "  septet levels verify\n"
    "      checks the predefined levels of every language; one line per language\n"
    "  septet levels list --lang L\n"
    "      one line per predefined level: its number, a tab, its letters, a tab,\n"
    "      the words found / the words of the level\n"
    "  septet levels show --lang L N\n"
    "      level N (from 1): its letters, then its words one a line\n"
    "  septet levels random --lang L\n"
    "      draws a new random level, makes it the current one of L, and prints its\n"
    "      identifier, then its words one a line\n"
    "\n"
    "L is one of ") + Languages::gameList() + "; the player's own language setting is\n"
    "left as it is. Every command takes --data-dir D, the folder of the saved game.\n";
}

const char* kListHelp =
    "Usage: septet levels list --lang L\n"
    "Prints one line per predefined level of L: its number as the player sees it\n"
    "(from 1), a tab, its letters joined by commas (the required one first), a tab,\n"
    "and the words found so far / the words of the level, from the saved progress.\n";
const char* kShowHelp =
    "Usage: septet levels show --lang L N\n"
    "Prints predefined level N of L (numbered from 1): a line with its letters\n"
    "joined by commas, the required one first, then its words one a line, spelled\n"
    "as written (DÍA; the board types it DIA).\n";
const char* kRandomHelp =
    "Usage: septet levels random --lang L\n"
    "Draws a new random level from the dictionary of L, stores it as the current\n"
    "random level of L, and prints its identifier, then its words one a line, spelled\n"
    "as written.\n";
const char* kVerifyHelp =
    "Usage: septet levels verify\n"
    "Checks the predefined levels of every language against its dictionary and\n"
    "prints one line per language; exit status 1 when any language fails.\n";

// When --data-dir is given, read() has already replaced the context's data folder and preferences
// by the time this returns.
Request parse(const std::vector<std::string>& args) {
    Request request;
    request.read(args, {{"--data-dir", [](const std::string& folder) { CliArguments::useDataFolder(folder); }}});
    return request;
}

// The level number N as the player sees it (from 1), within the levels.
int levelNumber(const std::string& text, const std::string& lang) {
    // The count is that of the language in force, so the caller must have created its CommandRun
    // before.
    const int count = NivellsPredefinits::getNNivells();
    // Nine digits at most keep std::stoi from throwing: 999999999 still fits a 32-bit int. Signs,
    // spaces and an empty text are refused as well.
    const bool digits = !text.empty() && text.size() <= 9 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Text that is not a plain number becomes 0, which the range check below rejects with the same
    // message as a number out of range.
    const int n = digits ? std::stoi(text) : 0;
    // Tested before the range, or an empty language would be told that its levels are numbered 1
    // to 0.
    if (count == 0) throw BadArguments(lang + " has no predefined levels");
    if (n < 1 || n > count) {
        throw BadArguments("no level " + quotedText(text) + " in " + lang + ": levels are numbered 1 to " + std::to_string(count));
    }
    return n;
}

std::string joinedByCommas(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

// nivell counts from 0 and the message from 1, so index 4 is reported as level 5. The reason comes
// from the level's raw line.
std::string malformed(int nivell, const std::string& lang) {
    return "level " + std::to_string(nivell + 1) + " of " + lang + " is malformed: " +
           ReadFromResources::lineFault(ReadFromResources::getLine(nivell));
}

int list(const Request& request, std::ostream& out, std::ostream& err) {
    const std::string lang = request.language();
    request.expectOperands(0, 0);
    CommandRun run(lang);
    int status = 0;
    for (int n = 0; n < NivellsPredefinits::getNNivells(); ++n) {
        // A malformed level is reported on err and skipped, and the listing goes on. The status
        // stays 1 even if every later level is good.
        if (!NivellsPredefinits::hasNivell(n)) {
            err << "septet levels list: " << malformed(n, lang) << '\n';
            status = kFailed;
            continue;
        }
        out << n + 1 << '\t' << joinedByCommas(NivellsPredefinits::getLletresNivell(n)) << '\t'
            << PlayedLevel::predefined(n).found() << " / " << NivellsPredefinits::getMaxCombinacions(n) << '\n';
    }
    return status;
}

int show(const Request& request, std::ostream& out, std::ostream& err) {
    const std::string lang = request.language();
    request.expectOperands(1, 1);
    CommandRun run(lang);
    // Needs the language switch above, as the level count is read there. The player's number
    // becomes an index from 0: "1" gives 0.
    const int nivell = levelNumber(request.operands[0], lang) - 1;
    if (!NivellsPredefinits::hasNivell(nivell)) {
        err << "septet levels show: " << malformed(nivell, lang) << '\n';
        return kFailed;
    }
    out << joinedByCommas(NivellsPredefinits::getLletresNivell(nivell)) << '\n';
    for (const std::string& word : WordSpelling::shown(NivellsPredefinits::getParaulesNivell(nivell), lang))
        out << word << '\n';
    return 0;
}

int randomLevel(const Request& request, std::ostream& out, std::ostream& err) {
    const std::string lang = request.language();
    request.expectOperands(0, 0);
    // It stores a level: it owns the folder like a game, and reads the
    // preferences afresh under the lock.
    const std::filesystem::path folder = engine::ctx().dataFolder().root();
    if (std::string error; !Launcher::lockDataFolder(folder, error)) {
        err << "septet levels random: " << error << '\n';
        return kFailed;
    }
    // Replaces the store in the context, which is a read-only one when --data-dir was given; the
    // new level has to be written.
    engine::ctx().setPrefs(std::make_unique<engine::SqlitePreferenceStore>(folder / "prefs.sqlite"));
    CommandRun run(lang);
    const std::string id = GamePref::generarUnNouNivellRandom();
    // An empty identifier is how the draw reports failure, so it must be tested before the words
    // are looked up by it.
    if (id.empty()) {
        err << "septet levels random: no random level could be made in " << lang
            << " (no pangram whose board forms words, or the dictionary could not be used);"
               " the current random level is unchanged\n";
        return kFailed;
    }
    out << id << '\n';
    for (const std::string& word : WordSpelling::shown(GamePref::getAllNivellRandomWords(id), lang)) out << word << '\n';
    return 0;
}

// A missing or unknown command gets the whole usage, so asking for help does not fail because of
// the command word.
std::string helpOf(const std::string& command) {
    if (command == "list") return kListHelp;
    if (command == "show") return kShowHelp;
    if (command == "random") return kRandomHelp;
    if (command == "verify") return kVerifyHelp;
    return usage();
}

int dispatch(const Request& request, std::ostream& out, std::ostream& err) {
    if (request.command == "list") return list(request, out, err);
    if (request.command == "show") return show(request, out, err);
    if (request.command == "random") return randomLevel(request, out, err);
    if (request.command.empty()) throw BadArguments("missing command: verify, list, show or random");
    throw BadArguments("unknown command " + quotedText(request.command) + " (verify, list, show or random)");
}

// The position of the command word: the first argument that is neither an
// option nor the value of one.
std::size_t commandPosition(const std::vector<std::string>& args) {
    // For "--lang es show 3" the index jumps from 0 to 2, where "show" stands. "--lang=es" is a
    // single argument and moves it by 1. When the last argument is an option lacking its value,
    // the result is one past args.size(), so callers must compare with < before indexing.
    std::size_t i = 0;
    while (i < args.size() && args[i].rfind("-", 0) == 0) i += (args[i] == "--lang" || args[i] == "--data-dir") ? 2 : 1;
    return i;
}

// verify reads its own options: it gets every argument but its name.
int verify(std::vector<std::string> args, std::size_t at, std::ostream& out, std::ostream& err) {
    // args is a copy, so the caller's list keeps the command word. The position must lie within
    // the list.
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(at));
#ifdef SEPTET_HAS_LEVELS_VERIFY
    return runLevelsVerify(args, out, err);
#else
    // Help is answered even without the checker, with status 0; any other call fails with status
    // 1.
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        out << kVerifyHelp;
        return 0;
    }
    err << "septet levels: verify is not part of this build\n";
    return kFailed;
#endif
}

}  // namespace

int runLevelsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Decided before parse(), which would reject options it does not know and would apply
    // --data-dir itself.
    if (const std::size_t at = commandPosition(args); at < args.size() && args[at] == "verify") {
        return verify(args, at, out, err);
    }
    return CliArguments::run("septet levels", err, [&] {
        const Request request = parse(args);
        // Tested before dispatch(), so "show --help" needs neither a language nor a level number.
        if (request.help) {
            out << helpOf(request.command);
            return 0;
        }
        return dispatch(request, out, err);
    });
}
