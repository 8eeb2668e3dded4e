/*
 * Answers dictionary questions from the command line: the arguments are parsed into a Request, a
 * command function is picked by name, and that function writes its answers to the output stream.
 * Commands that need a language take it from the request first, then check boards and operand
 * counts, and query the dictionary only after that. Bad input travels up as BadArguments and a
 * database failure as SqliteException, so the command functions hold no error handling of their
 * own. Parsing can replace the data folder of the engine context, which is why it has to come
 * before any query.
 */
#include "app/cli/WordsCommand.h"
#include "app/QuotedText.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "app/cli/CliArguments.h"
#include "game/Languages/Languages.h"
#include "engine/core/Context.h"
#include "game/BDD/QuerysBDD.h"
#include "game/BDD/SqliteException.h"
#include "game/BDD/WordSpelling.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/Dovuv/AnswerJudge.h"
#include "game/Scripts/LettersGame.h"

namespace {

using BadArguments = CliArguments::BadArguments;

// Shared by two paths: a judge verdict that reports a dictionary failure, and a SqliteException
// caught in runWordsCommand.
constexpr int kDictionaryFailed = CliArguments::kFailed;
constexpr std::size_t kBoardUnits = 7;

// The whole usage, with the game languages of the table.
std::string usage() {
    return std::string(
    "Usage:\n"
    "  septet words check --lang L WORD...\n"
    "      one line per word: the word, a tab, yes or no (in the dictionary of L)\n"
    "  septet words show --lang L WORD...\n"
    "      one line per word: the word, a tab, and the word as the game shows it\n"
    "  septet words judge --lang L --board U1,U2,U3,U4,U5,U6,U7 [--found \"W1, W2\"] WORD\n"
    "      the verdict of the answer rules: accepted or the message tag, a blank, the points\n"
    "  septet words normalize WORD...\n"
    "      the dictionary's normalized form of each word\n"
    "  septet words board --lang L U1,U2,U3,U4,U5,U6,U7\n"
    "      every word the board query returns for the board, in display form\n"
    "\n"
    "L is one of ") + Languages::gameList() + ". A board is seven letter units of L, the\n"
    "required one first (Catalan units such as L·L and NY are written whole).\n"
    "Every command takes --data-dir D, the folder of the installed dictionaries.\n";
}

const char* kCheckHelp =
    "Usage: septet words check --lang L WORD...\n"
    "Prints each word as given, a tab, and yes or no: whether the dictionary of L\n"
    "holds it. Words are read as people spell them: a letter no board of L can show\n"
    "(Portuguese ã, õ; French œ) counts as the plain letters a player types for it.\n";
const char* kShowHelp =
    "Usage: septet words show --lang L WORD...\n"
    "Prints each word as given, a tab, and the word as the game shows it: spelled as\n"
    "the dictionary of L writes it, in upper case (dia gives DÍA), or \"no\" when the\n"
    "dictionary does not hold it. Words are read as for check.\n";
const char* kJudgeHelp =
    "Usage: septet words judge --lang L --board U1,...,U7 [--found \"W1, W2\"] WORD\n"
    "Judges WORD typed on the board (U1 the required letter) with the words already\n"
    "found on it, and prints \"accepted\" or the verdict's tag (word_short,\n"
    "word_found, missing_middle, wrong_word, dictionary_error, dictionary_disk_full),\n"
    "a blank and the points.\n";
const char* kNormalizeHelp =
    "Usage: septet words normalize WORD...\n"
    "Prints the normalized form of each word, one a line: upper case, accents\n"
    "folded, ñ ç ß l·l written * + ? -.\n";
const char* kBoardHelp =
    "Usage: septet words board --lang L U1,U2,U3,U4,U5,U6,U7\n"
    "Prints every word of the dictionary of L that the board can form (it holds the\n"
    "required letter U1 and no letter missing from the board), spelled as written\n"
    "(DÍA; the board types it DIA).\n";

// The command line; its operands are the words (or the board) to work on.
struct Request : CliArguments {
    // Stays empty when --board is not given, which judge refuses. The board command does not read
    // it: its board is the operand.
    std::optional<std::string> board;
    std::optional<std::string> found;
};

// The handlers write into the local request by reference, so they must run within read, before the
// request is returned. The --data-dir handler acts at once instead of storing its value: the data
// folder is already switched when the first command queries a dictionary.
Request parse(const std::vector<std::string>& args) {
    Request request;
    const auto useDictionaries = [](const std::string& folder) {
        engine::ctx().setDataFolder(std::make_unique<engine::DataFolder>(folder));
    };
    request.read(args, {{"--board", [&](const std::string& value) { request.board = value; }},
                        {"--found", [&](const std::string& value) { request.found = value; }},
                        {"--data-dir", useDictionaries}});
    return request;
}

// Seven comma-separated letter units of the language, in upper case.
std::vector<std::string> boardUnits(const std::string& text, const std::string& lang) {
    std::vector<std::string> units;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        // For the last unit comma is npos, and substr cuts the huge length npos - start down to
        // the end of the text. With "a, b" the first pass takes "a" and moves start to 2; the
        // second finds no comma, takes " b", trims it to "B" and stops. An empty text or a
        // trailing comma still adds an empty unit.
        units.push_back(WordText::toUpper(WordText::trim(text.substr(start, comma - start))));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // The count is checked before the letters, so a board with a missing comma is reported as a
    // whole and not as one strange letter.
    if (units.size() != kBoardUnits) {
        throw BadArguments("a board is seven letter units separated by commas, not " + quotedText(text));
    }
    const LettersGame::Alphabet alphabet = LettersGame::alphabetOf(lang);
    for (const std::string& unit : units) {
        // Units are compared as whole strings, so a unit of several characters such as NY matches
        // only as one alphabet entry. The units are in upper case by now, and the match is exact.
        if (std::find(alphabet.begin(), alphabet.end(), unit) == alphabet.end()) {
            throw BadArguments(quotedText(unit) + " is not a letter of the " + lang + " alphabet");
        }
    }
    return units;
}

// The word as the word field hands it to the judge: the letters typed,
// upper case, without blanks and "_".
std::string typedForm(const std::string& word, const std::string& lang) {
    std::string upper = WordSpelling::typed(word, lang);
    // Both characters are single ASCII bytes, which never occur inside a multibyte UTF-8 letter,
    // so erasing byte by byte cannot split an accented letter.
    std::erase_if(upper, [](char c) { return c == ' ' || c == '_'; });
    return upper;
}

// Each word is echoed as given, while the lookup uses its typed spelling. An unknown word is an
// answer, not a failure: the status stays 0.
int check(const Request& request, std::ostream& out) {
    const std::string lang = request.language();
    request.expectOperands(1, SIZE_MAX);
    for (const std::string& word : request.operands) {
        bool known = QuerysBDD::existParaula(WordText::spellAsTyped(word, LettersGame::alphabetOf(lang)), lang);
        out << word << '\t' << (known ? "yes" : "no") << '\n';
    }
    return 0;
}

int show(const Request& request, std::ostream& out) {
    const std::string lang = request.language();
    request.expectOperands(1, SIZE_MAX);
    for (const std::string& word : request.operands) {
        // The typed spelling serves twice, as the key of the lookup and as the input from which
        // the dictionary's own spelling is found. Asking existParaula first keeps shown for words
        // that the dictionary holds.
        const std::string typed = WordSpelling::typed(word, lang);
        out << word << '\t' << (QuerysBDD::existParaula(typed, lang) ? WordSpelling::shown(typed, lang) : "no") << '\n';
    }
    return 0;
}

// Takes exactly one word, unlike check and show, because the result is one verdict with its
// points. The board is validated before the operand count, so a bad board is reported first.
int judge(const Request& request, std::ostream& out) {
    const std::string lang = request.language();
    if (!request.board) throw BadArguments("judge needs --board U1,...,U7");
    const std::vector<std::string> board = boardUnits(*request.board, lang);
    request.expectOperands(1, 1);
    // Without --found the judge gets an empty list of found words. The list is passed on as one
    // string, in upper case like the board units.
    const std::string found = WordText::toUpper(request.found.value_or(""));
    // The judge reaches the dictionary only through this callback, which ties the lookup to the
    // chosen language.
    AnswerJudge::Result result = AnswerJudge::judge(board, found, typedForm(request.operands[0], lang),
                                                    [&](std::string_view w) { return QuerysBDD::existParaula(w, lang); });
    std::string_view tag = result.accepted() ? "accepted" : AnswerJudge::tagOf(result.verdict);
    out << tag << ' ' << result.points << '\n';
    // Only the two verdicts about the dictionary itself change the exit status. A rejected word
    // such as one that is too short still ends with 0, so scripts must read the tag. The line is
    // printed in either case.
    const bool failed = result.verdict == AnswerJudge::Verdict::DictionaryError || result.verdict == AnswerJudge::Verdict::DiskFull;
    return failed ? kDictionaryFailed : 0;
}

// Needs no --lang: the normalization is the same call for every word, and no dictionary is
// queried.
int normalize(const Request& request, std::ostream& out) {
    request.expectOperands(1, SIZE_MAX);
    for (const std::string& word : request.operands) out << QuerysBDD::clearText(word) << '\n';
    return 0;
}

// The units become a query, the query yields the stored words, and shown turns the whole list into
// display spelling. A board without words prints nothing and still returns 0.
int board(const Request& request, std::ostream& out) {
    const std::string lang = request.language();
    request.expectOperands(1, 1);
    const std::vector<std::string> units = boardUnits(request.operands[0], lang);
    for (const std::string& word : WordSpelling::shown(QuerysBDD::getParaules(QuerysBDD::crearConsulta(units, lang), lang), lang))
        out << word << '\n';
    return 0;
}

// An empty or unknown command gets the general usage here, whereas dispatch treats both as bad
// arguments.
std::string helpOf(const std::string& command) {
    if (command == "check") return kCheckHelp;
    if (command == "show") return kShowHelp;
    if (command == "judge") return kJudgeHelp;
    if (command == "normalize") return kNormalizeHelp;
    if (command == "board") return kBoardHelp;
    return usage();
}

// The names here must match those in helpOf and in the two messages below; a new command has to be
// added to each.
int dispatch(const Request& request, std::ostream& out) {
    if (request.command == "check") return check(request, out);
    if (request.command == "show") return show(request, out);
    if (request.command == "judge") return judge(request, out);
    if (request.command == "normalize") return normalize(request, out);
    if (request.command == "board") return board(request, out);
    if (request.command.empty()) throw BadArguments("missing command: check, show, judge, normalize or board");
    throw BadArguments("unknown command " + quotedText(request.command) + " (check, show, judge, normalize or board)");
}

}  // namespace

int runWordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return CliArguments::run("septet words", err, [&] {
        try {
            const Request request = parse(args);
            // Help is answered before dispatch, so a command's help needs neither its language nor
            // its operands.
            if (request.help) {
                out << helpOf(request.command);
                return 0;
            }
            return dispatch(request, out);
        } catch (const SqliteException& e) {
            // Caught inside the callback, so only a database failure is handled here; BadArguments
            // passes on to CliArguments::run. Lines already written to out stay there.
            err << "septet words: the dictionary could not be used: " << e.what() << '\n';
            return kDictionaryFailed;
        }
    });
}
