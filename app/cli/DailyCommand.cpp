/*
 * Runs the daily puzzle commands: arguments are parsed into a Request, then show prints a date's
 * board or stats prints the player's record. Both check the command line first and only then
 * create a CommandRun, which sets the language that the game code works in. Bad arguments travel
 * as exceptions to the shared runner, which turns them into a message and an exit status.
 */
#include "app/cli/DailyCommand.h"
#include "app/QuotedText.h"

#include <optional>

#include "app/cli/CliArguments.h"
#include "app/cli/CommandRun.h"
#include "game/BDD/WordSpelling.h"
#include "game/Languages/Languages.h"
#include "game/Scripts/DailyProgress.h"
#include "game/Scripts/DailyPuzzle.h"
#include "library/Scripts/Logs.h"

namespace {

using BadArguments = CliArguments::BadArguments;

std::string usage() {
    return std::string(
               "Usage:\n"
               "  septet daily show --lang L [--date YYYY-MM-DD]\n"
               "      the puzzle of the date (default: today): the date, its letters joined by\n"
               "      commas (the required one first), then its words one a line\n"
               "  septet daily stats --lang L\n"
               "      the player's daily puzzles in L: played N, streak N, best N\n"
               "\n"
               "L is one of ") +
           Languages::gameList() + "; dates run from " + std::string(DailyPuzzle::firstDate) + " to " +
           std::string(DailyPuzzle::lastDate) + ". Every command takes --data-dir D.\n";
}

struct Request {
    CliArguments words;
    std::optional<std::string> date;
};

// The --data-dir handler acts during read(), so the context's data folder and preferences are
// already replaced when a command starts. A repeated --date keeps the last value.
Request parse(const std::vector<std::string>& args) {
    Request request;
    request.words.read(args, {{"--data-dir", [](const std::string& folder) { CliArguments::useDataFolder(folder); }},
                              {"--date", [&request](const std::string& date) { request.date = date; }}});
    return request;
}

// The date given, checked, or today.
std::string dateOf(const Request& request) {
    if (!request.date) return DailyPuzzle::today();
    // The form is checked before the range, so a text that is no date and a real date without a
    // puzzle get different messages.
    const auto parsed = DailyPuzzle::parseDate(*request.date);
    if (!parsed) throw BadArguments("--date takes a date YYYY-MM-DD, not " + quotedText(*request.date));
    if (!DailyPuzzle::inRange(*parsed)) {
        throw BadArguments("no puzzle on " + *request.date + ": dates run from " + std::string(DailyPuzzle::firstDate) +
                           " to " + std::string(DailyPuzzle::lastDate));
    }
    return *request.date;
}

int show(const Request& request, std::ostream& out, std::ostream& err) {
    const std::string lang = request.words.language();
    request.words.expectOperands(0, 0);
    const std::string date = dateOf(request);
    // Must live until the end of the function: its destructor puts the previous debug setting
    // back.
    CommandRun run(lang);
    const DailyBoard board = DailyPuzzle::boardOf(lang, date);
    // An empty board is a failure of the run, not of the arguments, hence status 1 and nothing on
    // out.
    if (board.empty()) {
        err << "septet daily show: no puzzle could be made in " << lang << " (the dictionary could not be used)\n";
        return CliArguments::kFailed;
    }
    out << date << '\n';
    std::string letters;
    // The comma goes before every letter but the first: A, B, C become "A,B,C".
    for (const std::string& letter : board.letters) letters += (letters.empty() ? "" : ",") + letter;
    out << letters << '\n';
    for (const std::string& word : WordSpelling::shown(board.words, lang)) out << word << '\n';
    return 0;
}

int stats(const Request& request, std::ostream& out) {
    const std::string lang = request.words.language();
    request.words.expectOperands(0, 0);
    if (request.date) throw BadArguments("stats takes no --date");
    CommandRun run(lang);
    // getStats() and currentStreak() take no language, so they depend on the CommandRun above.
    const DailyStreak::Stats stats = DailyProgress::getStats();
    out << "played " << stats.played << '\n'
        << "streak " << DailyProgress::currentStreak() << '\n'
        << "best " << stats.best << '\n';
    return 0;
}

}  // namespace

int runDailyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return CliArguments::run("septet daily", err, [&] {
        // Parsing happens inside the body so that its BadArguments are caught too and end as
        // status 2.
        const Request request = parse(args);
        // Help comes before the command is looked at, so it works with a missing or unknown
        // command; an unknown option still fails in parse().
        if (request.words.help) {
            out << usage();
            return 0;
        }
        if (request.words.command == "show") return show(request, out, err);
        if (request.words.command == "stats") return stats(request, out);
        if (request.words.command.empty()) throw BadArguments("missing command: show or stats");
        throw BadArguments("unknown command " + quotedText(request.words.command) + " (show or stats)");
    });
}
