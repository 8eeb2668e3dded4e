#include "app/cli/WordsCommand.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/core/Context.h"
#include "game/BDD/QuerysBDD.h"
#include "game/BDD/SqliteException.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/Dovuv/AnswerJudge.h"
#include "game/Scripts/LettersGame.h"

namespace {

constexpr int kBadArguments = 2;
constexpr int kDictionaryFailed = 1;
constexpr std::size_t kBoardUnits = 7;
constexpr std::array<std::string_view, 8> kLanguages{"ca", "de", "en", "es", "fr", "it", "nl", "pt"};

const char* kUsage =
    "Usage:\n"
    "  septet words check --lang L WORD...\n"
    "      one line per word: the word, a tab, yes or no (in the dictionary of L)\n"
    "  septet words judge --lang L --board U1,U2,U3,U4,U5,U6,U7 [--found \"W1, W2\"] WORD\n"
    "      the verdict of the answer rules: accepted or the message tag, a blank, the points\n"
    "  septet words normalize WORD...\n"
    "      the dictionary's normalized form of each word\n"
    "  septet words board --lang L U1,U2,U3,U4,U5,U6,U7\n"
    "      every word the board query returns for the board, in display form\n"
    "\n"
    "L is one of ca de en es fr it nl pt. A board is seven letter units of L, the\n"
    "required one first (Catalan units such as L·L and NY are written whole).\n"
    "Every command takes --data-dir D, the folder of the installed dictionaries.\n";

const char* kCheckHelp =
    "Usage: septet words check --lang L WORD...\n"
    "Prints each word as given, a tab, and yes or no: whether the dictionary of L\n"
    "holds it. Words are read as people spell them: a letter no board of L can show\n"
    "(Portuguese ã, õ; French œ) counts as the plain letters a player types for it.\n";
const char* kJudgeHelp =
    "Usage: septet words judge --lang L --board U1,...,U7 [--found \"W1, W2\"] WORD\n"
    "Judges WORD typed on the board (U1 the required letter) with the words already\n"
    "found on it, and prints \"accepted\" or the verdict's tag (word_short,\n"
    "word_found, missing_middle, wrong_word, dictionary_error), a blank and the points.\n";
const char* kNormalizeHelp =
    "Usage: septet words normalize WORD...\n"
    "Prints the normalized form of each word, one a line: upper case, accents\n"
    "folded, ñ ç ß l·l written * + ? -.\n";
const char* kBoardHelp =
    "Usage: septet words board --lang L U1,U2,U3,U4,U5,U6,U7\n"
    "Prints every word of the dictionary of L that the board can form (it holds the\n"
    "required letter U1 and no letter missing from the board), in display form.\n";

class BadArguments : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Request {
    std::string command;
    std::optional<std::string> lang;
    std::optional<std::string> board;
    std::optional<std::string> found;
    std::vector<std::string> words;
    bool help = false;
};

std::string takeValue(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size()) throw BadArguments(args[i] + " needs a value");
    return args[++i];
}

Request parse(const std::vector<std::string>& args) {
    Request request;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") request.help = true;
        else if (arg == "--lang") request.lang = takeValue(args, i);
        else if (arg == "--board") request.board = takeValue(args, i);
        else if (arg == "--found") request.found = takeValue(args, i);
        else if (arg == "--data-dir") engine::ctx().setDataFolder(std::make_unique<engine::DataFolder>(takeValue(args, i)));
        else if (arg.size() > 1 && arg.rfind("--", 0) == 0) throw BadArguments("unknown option " + arg);
        else if (request.command.empty()) request.command = arg;
        else request.words.push_back(arg);
    }
    return request;
}

std::string language(const Request& request) {
    if (!request.lang) throw BadArguments(request.command + " needs --lang L");
    std::string lang = WordText::toLower(*request.lang);
    if (std::find(kLanguages.begin(), kLanguages.end(), lang) == kLanguages.end()) {
        throw BadArguments("unknown language \"" + *request.lang + "\" (one of ca de en es fr it nl pt)");
    }
    return lang;
}

// Seven comma-separated letter units of the language, in upper case.
std::vector<std::string> boardUnits(const std::string& text, const std::string& lang) {
    std::vector<std::string> units;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        units.push_back(WordText::toUpper(WordText::trim(text.substr(start, comma - start))));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (units.size() != kBoardUnits) {
        throw BadArguments("a board is seven letter units separated by commas, not \"" + text + "\"");
    }
    const LettersGame::Alphabet alphabet = LettersGame::alphabetOf(lang);
    for (const std::string& unit : units) {
        if (std::find(alphabet.begin(), alphabet.end(), unit) == alphabet.end()) {
            throw BadArguments("\"" + unit + "\" is not a letter of the " + lang + " alphabet");
        }
    }
    return units;
}

void expectWords(const Request& request, std::size_t min, std::size_t max) {
    if (request.words.size() < min) throw BadArguments(request.command + ": missing argument (see --help)");
    if (request.words.size() > max) throw BadArguments(request.command + ": unexpected argument \"" + request.words[max] + "\"");
}

// The word as the word field hands it to the judge: the letters typed,
// upper case, without blanks and "_".
std::string typedForm(const std::string& word, const std::string& lang) {
    std::string upper = WordText::toUpper(WordText::spellAsTyped(word, LettersGame::alphabetOf(lang)));
    std::erase_if(upper, [](char c) { return c == ' ' || c == '_'; });
    return upper;
}

int check(const Request& request, std::ostream& out) {
    const std::string lang = language(request);
    expectWords(request, 1, SIZE_MAX);
    for (const std::string& word : request.words) {
        bool known = QuerysBDD::existParaula(WordText::spellAsTyped(word, LettersGame::alphabetOf(lang)), lang);
        out << word << '\t' << (known ? "yes" : "no") << '\n';
    }
    return 0;
}

int judge(const Request& request, std::ostream& out) {
    const std::string lang = language(request);
    if (!request.board) throw BadArguments("judge needs --board U1,...,U7");
    const std::vector<std::string> board = boardUnits(*request.board, lang);
    expectWords(request, 1, 1);
    const std::string found = WordText::toUpper(request.found.value_or(""));
    AnswerJudge::Result result = AnswerJudge::judge(board, found, typedForm(request.words[0], lang),
                                                    [&](std::string_view w) { return QuerysBDD::existParaula(w, lang); });
    std::string_view tag = result.accepted() ? "accepted" : AnswerJudge::tagOf(result.verdict);
    out << tag << ' ' << result.points << '\n';
    return result.verdict == AnswerJudge::Verdict::DictionaryError ? kDictionaryFailed : 0;
}

int normalize(const Request& request, std::ostream& out) {
    expectWords(request, 1, SIZE_MAX);
    for (const std::string& word : request.words) out << QuerysBDD::clearText(word) << '\n';
    return 0;
}

int board(const Request& request, std::ostream& out) {
    const std::string lang = language(request);
    expectWords(request, 1, 1);
    const std::vector<std::string> units = boardUnits(request.words[0], lang);
    for (const std::string& word : QuerysBDD::getParaules(QuerysBDD::crearConsulta(units, lang), lang)) {
        out << QuerysBDD::reclearText(word) << '\n';
    }
    return 0;
}

const char* helpOf(const std::string& command) {
    if (command == "check") return kCheckHelp;
    if (command == "judge") return kJudgeHelp;
    if (command == "normalize") return kNormalizeHelp;
    if (command == "board") return kBoardHelp;
    return kUsage;
}

int dispatch(const Request& request, std::ostream& out) {
    if (request.command == "check") return check(request, out);
    if (request.command == "judge") return judge(request, out);
    if (request.command == "normalize") return normalize(request, out);
    if (request.command == "board") return board(request, out);
    if (request.command.empty()) throw BadArguments("missing command: check, judge, normalize or board");
    throw BadArguments("unknown command \"" + request.command + "\" (check, judge, normalize or board)");
}

}  // namespace

int runWordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        Request request = parse(args);
        if (request.help) {
            out << helpOf(request.command);
            return 0;
        }
        return dispatch(request, out);
    } catch (const BadArguments& e) {
        err << "septet words: " << e.what() << '\n';
        return kBadArguments;
    } catch (const SqliteException& e) {
        err << "septet words: the dictionary could not be used: " << e.what() << '\n';
        return kDictionaryFailed;
    }
}
