/*
 * Checks the levels of the requested languages and turns broken rules into lines of text.
 * runLevelsVerify parses the arguments into a Request, then verifyLanguage makes one language
 * current, loads the two word lists, runs checkLanguage and then checkDrawnBoards. Faults are
 * gathered in vectors instead of stopping at the first, and an empty vector or empty string means
 * a pass. The level readers take no language argument, so they must be called while the
 * SessionLanguage scope is alive. Listed words and level words meet in their QuerysBDD::clearText
 * form, so both sides of a lookup have to go through it.
 */
#include "app/cli/LevelsVerify.h"
#include "app/QuotedText.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "app/cli/CliArguments.h"
#include "app/cli/SessionLanguage.h"
#include "game/Languages/Languages.h"
#include "engine/core/Context.h"
#include "engine/text/Utf8.h"
#include "game/BDD/QuerysBDD.h"
#include "game/BDD/SqliteException.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/DailyPuzzle.h"
#include "game/Scripts/LettersGame.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "game/Scripts/WordUnits.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/ReadFromResources.h"

namespace fs = std::filesystem;

namespace {

// Counts letter units, not bytes or characters: L·L fills one place. The messages and usage text
// spell the seven out, so they must follow a change here.
constexpr std::size_t kBoardLetters = 7;

// The figures quoted here (400 daily boards, 100 levels, 20 to 50 words) are plain text, not taken
// from Request and Rules. Change them together.
const char* kUsage =
    "Usage: septet levels verify [--lang L]... [--offensive DIR] [--excluded DIR]\n"
    "                            [--daily N] [--random N] [--data-dir D]\n"
    "Checks the predefined levels of every language (or of each L given) as the\n"
    "game reads them, and prints one line per language: \"ca ok 100 levels\", or\n"
    "\"ca fails:\" and its first fault; every fault is also written to standard error.\n"
    "A level passes when its board is seven distinct letters of the language, the\n"
    "required one first, and its 20 to 50 words are distinct, typed with the board's\n"
    "letters, accepted by the answer rules on the board, known words of the\n"
    "dictionary (common, never offensive), none on the exclusion list, and hold a\n"
    "pangram that uses every letter unit of the board, and every letter is used;\n"
    "a language needs 100 levels on distinct boards (Catalan: some with\n"
    "L·L or NY) in a resource of UTF-8 lines ended by line feeds. The first N daily\n"
    "boards (400) and N random levels drawn as the game draws them (none) must ask\n"
    "for no excluded word either; a second line per language gives the share of\n"
    "boards of each kind that do.\n"
    "\n"
    "  --offensive DIR  the folder of the reviewed exclusion lists (LANG.excluded.txt;\n"
    "                   default $SEPTET_OFFENSIVE_DIR or the one of this build)\n"
    "  --excluded DIR   the folder of the level exclusions (LANG.txt, LANG.TIER.txt;\n"
    "                   default the one of this build)\n"
    "  --daily N        how many daily boards to check, from the first\n"
    "  --random N       how many random levels to draw and check\n"
    "  --data-dir D     the folder of the saved game, where dictionaries install\n"
    "Exit status: 0 all pass, 1 a language fails, 2 bad arguments.\n";

// An unset folder means the option was not given, which lets offensiveFolder and excludedFolder
// fall back to their defaults. --data-dir has no field because it takes effect while parsing.
struct Request {
    std::vector<std::string> langs;
    std::optional<fs::path> offensive;
    std::optional<fs::path> excluded;
    // An upper limit: a language with fewer daily boards is checked to its last one, and 0 skips
    // them.
    int daily = 400;
    int random = 0;
    bool help = false;
};

// Every word is an option: verify takes no command word nor operands.
Request parse(const std::vector<std::string>& args) {
    Request request;
    CLI::App app;
    // Called without a name, this removes the library's own help flag, so --help can be declared
    // below as an ordinary flag that only sets a field.
    app.set_help_flag();
    // Unknown words are kept rather than refused by the library, so the loop below can word the
    // errors itself.
    app.allow_extras();
    app.add_flag("--help", request.help);
    app.add_option_function<std::vector<std::string>>("--lang",
                                                      [&](const std::vector<std::string>& langs) {
                                                          // Repeated options add up in order. As extra
                                                          // arguments are off, each --lang takes one word: in
                                                          // "--lang ca en" the en is left over and refused as
                                                          // an unexpected argument.
                                                          for (const std::string& lang : langs)
                                                              request.langs.push_back(CliArguments::checkedLanguage(lang));
                                                      })
        ->allow_extra_args(false);
    // By default the library refuses a single-value option given twice; TakeLast lets the last one
    // win, here and for the options below.
    app.add_option_function<std::string>("--offensive", [&](const std::string& folder) { request.offensive = folder; })
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option_function<std::string>("--excluded", [&](const std::string& folder) { request.excluded = folder; })
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Negative counts are refused while parsing, so the board loops can take the number as it is.
    app.add_option("--daily", request.daily)->check(CLI::NonNegativeNumber)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--random", request.random)->check(CLI::NonNegativeNumber)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Runs during parsing, so the data folder is set before any dictionary is asked for a word.
    app.add_option_function<std::string>("--data-dir", [](const std::string& folder) { CliArguments::useDataFolder(folder); })
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    for (const std::string& arg : CliArguments::parse(app, args)) {
        // Only --help is declared, so -h arrives here among the leftover words.
        if (arg == "-h") request.help = true;
        else if (arg.rfind("-", 0) == 0) throw CliArguments::BadArguments("unknown option " + arg);
        else throw CliArguments::BadArguments("unexpected argument " + quotedText(arg));
    }
    // Filled in after parsing, so naming even one language replaces the full set instead of adding
    // to it.
    if (request.langs.empty()) request.langs = Languages::gameCodes();
    return request;
}

// The option wins over the environment, and the environment over the folder built in. Whether the
// folder exists is left to verifyLanguage.
std::optional<fs::path> offensiveFolder(const Request& request) {
    if (request.offensive) return request.offensive;
    // An empty variable counts as unset; otherwise it would yield an empty path and hide the
    // built-in folder.
    if (const char* env = std::getenv("SEPTET_OFFENSIVE_DIR"); env && *env) return fs::path(env);
#ifdef SEPTET_OFFENSIVE_DIR
    return fs::path(SEPTET_OFFENSIVE_DIR);
#else
    return std::nullopt;
#endif
}

// Compares whole units, so a letter of several characters must itself be an entry of the alphabet.
bool inAlphabet(const std::string& letter, const std::string& lang) {
    const LettersGame::Alphabet alphabet = LettersGame::alphabetOf(lang);
    return std::find(alphabet.begin(), alphabet.end(), letter) != alphabet.end();
}

// Goes on after a wrong count, so one board can have several faults: A,B,C,D,E,F,G,A gives both
// "the board has 8 letters, not 7" and "the letter A is on the board twice".
std::vector<std::string> boardFaults(const std::string& lang, const std::vector<std::string>& letters) {
    std::vector<std::string> faults;
    if (letters.size() != kBoardLetters) {
        faults.push_back("the board has " + std::to_string(letters.size()) + " letters, not 7");
    }
    std::set<std::string> seen;
    for (const std::string& letter : letters) {
        if (!inAlphabet(letter, lang)) faults.push_back(quotedText(letter) + " is no letter of the " + lang + " alphabet");
        if (!seen.insert(letter).second) faults.push_back("the letter " + letter + " is on the board twice");
    }
    return faults;
}

// Returns only the first fault of a word, or "" when it passes. The order decides which one is
// told: a word that cannot be typed is never put to the judge or the dictionary.
std::string wordFault(const std::string& word, const std::vector<std::string>& letters,
                      const AnswerJudge::Dictionary& existParaula, const std::unordered_set<std::string>& offensive,
                      const AnswerJudge::Dictionary& known) {
    if (!LevelsVerify::typedOnBoard(word, letters)) return word + " cannot be typed with the board's letters";
    const AnswerJudge::Result result = AnswerJudge::judge(letters, "", word, existParaula);
    if (!result.accepted()) return word + " is rejected on the board (" + std::string(AnswerJudge::tagOf(result.verdict)) + ")";
    // The set holds normalized words, so the raw spelling could miss its entry.
    if (offensive.contains(QuerysBDD::clearText(word))) return word + " is an offensive word";
    if (known && !known(word)) return word + " is not a known word of the dictionary";
    return "";
}

// The commas keep units apart: A and L·L give "A,L·L".
std::string boardText(const std::vector<std::string>& letters) {
    std::string text;
    for (const std::string& letter : letters) text += (text.empty() ? "" : ",") + letter;
    return text;
}

// Length is taken in UTF-16 units because UTF-8 bytes would mislead: Ç takes two bytes but one
// unit, while NY has two units and L·L three.
bool holdsDoubleUnit(const std::vector<std::string>& letters) {
    return std::any_of(letters.begin(), letters.end(),
                       [](const std::string& letter) { return WordText::utf16Length(letter) > 1; });
}

// Levels are indexed from 0 but reported from 1, so index 0 reads "level 1: ".
std::string levelPrefix(int nivell) { return "level " + std::to_string(nivell + 1) + ": "; }

}  // namespace

// reached[i] is true when the first i bytes can be cut into board letters. With N, NY and A on the
// board, "NYA" reaches 1 by N and 2 by NY; nothing continues from 1, but A leads from 2 to 3, the
// end. Taking the first match alone would get stuck after N. A letter may be used repeatedly.
bool LevelsVerify::typedOnBoard(std::string_view word, const std::vector<std::string>& letters) {
    // Without this the empty word would pass, since offset 0 is reached from the start.
    if (word.empty()) return false;
    std::vector<bool> reached(word.size() + 1, false);
    reached[0] = true;
    for (std::size_t at = 0; at < word.size(); ++at) {
        if (!reached[at]) continue;
        for (const std::string& letter : letters) {
            // substr shortens at the end of the word, so a letter that would run past it cannot
            // match and the index stays within reached. An empty letter would match without
            // advancing.
            if (!letter.empty() && word.substr(at, letter.size()) == letter) reached[at + letter.size()] = true;
        }
    }
    return reached[word.size()];
}

std::vector<std::string> LevelsVerify::checkText(std::string_view text) {
    std::vector<std::string> faults;
    // Returns at once because text.back() below needs at least one character.
    if (text.empty()) return {"the resource is empty"};
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) faults.emplace_back("the resource starts with a byte-order mark");
    // Malformed bytes are recognised by the replacement character they leave in the decoded text,
    // so a resource that holds that character itself is reported too.
    if (engine::Utf8::toCodePoints(text).find(engine::Utf8::kReplacement) != std::u32string::npos) {
        faults.emplace_back("the resource is not valid UTF-8");
    }
    if (text.back() != '\n') faults.emplace_back("the last line has no line feed");
    std::size_t line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') faults.push_back("line " + std::to_string(line) + " ends with a carriage return");
        if (text[i] != '\n') continue;
        if (i == 0 || text[i - 1] == '\n') faults.push_back("line " + std::to_string(line) + " is empty");
        ++line;
    }
    return faults;
}

// Runs all its checks whatever the earlier ones found. The faults do not say which level they
// belong to; checkLanguage puts the number in front.
std::vector<std::string> LevelsVerify::checkLevel(const std::string& lang, const std::vector<std::string>& letters,
                                                  const std::vector<std::string>& words,
                                                  const AnswerJudge::Dictionary& existParaula,
                                                  const std::unordered_set<std::string>& offensive, const Rules& rules) {
    std::vector<std::string> faults = boardFaults(lang, letters);
    // Both limits are allowed, so 20 and 50 words pass. Repeated words count towards the size.
    if (words.size() < rules.minWords || words.size() > rules.maxWords) {
        faults.push_back(std::to_string(words.size()) + " words, not " + std::to_string(rules.minWords) + " to " +
                         std::to_string(rules.maxWords));
    }
    std::set<std::string> seen;
    for (const std::string& word : words) {
        if (!seen.insert(word).second) faults.push_back(word + " is listed twice");
        if (std::string fault = wordFault(word, letters, existParaula, offensive, rules.known); !fault.empty()) {
            faults.push_back(std::move(fault));
        }
    }
    if (std::string fault = excludedWord(words, rules); !fault.empty()) faults.push_back(std::move(fault));
    // The pangram as the game scores it: every unit of the board used.
    if (std::none_of(words.begin(), words.end(), [&](const std::string& w) { return AnswerJudge::isPangram(w, letters); })) {
        // none_of is true for an empty list, so a level without words is reported here as well.
        faults.emplace_back("no pangram among the words");
    }
    // Every tile of the board is used by some word, read unit by unit.
    std::vector<bool> used(letters.size(), false);
    for (const std::string& word : words) {
        // The units are indexes into letters. A word that cannot be split marks no letter as used.
        if (auto units = WordUnits::split(word, letters)) {
            for (std::size_t unit : *units) used[unit] = true;
        }
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (!used[i]) faults.push_back("no word uses the letter " + letters[i]);
    }
    return faults;
}

// Only a missing resource ends the check early; faults in the raw text or too few levels are noted
// and the levels are still read. lang names the resource, while the level readers follow the
// current language, so the two must agree.
std::vector<std::string> LevelsVerify::checkLanguage(const std::string& lang,
                                                     const AnswerJudge::Dictionary& existParaula,
                                                     const std::unordered_set<std::string>& offensive,
                                                     const Rules& rules) {
    const std::string resource = "dics/" + lang;
    const auto text = engine::ctx().resources().loadText(resource);
    if (!text) return {"no level resource " + resource};
    std::vector<std::string> faults = checkText(*text);
    const int count = NivellsPredefinits::getNNivells();
    if (count < rules.minLevels) {
        faults.push_back(std::to_string(count) + " levels, fewer than " + std::to_string(rules.minLevels));
    }
    std::set<std::string> boards;
    int doubleUnitLevels = 0;
    for (int nivell = 0; nivell < count; ++nivell) {
        // An unreadable line gives one fault with the reader's reason and is skipped: its board is
        // not compared with others, nor counted for L·L or NY.
        if (!ReadFromResources::isNivell(nivell)) {
            faults.push_back(levelPrefix(nivell) + ReadFromResources::lineFault(ReadFromResources::getLine(nivell)));
            continue;
        }
        const std::vector<std::string> letters = NivellsPredefinits::getLletresNivell(nivell);
        for (const std::string& fault :
             checkLevel(lang, letters, NivellsPredefinits::getParaulesNivell(nivell), existParaula, offensive, rules)) {
            faults.push_back(levelPrefix(nivell) + fault);
        }
        const std::string key = NivellsPredefinits::getLLetresOrdre(letters);
        // The first level with a key keeps it and later ones are reported, so three levels on one
        // board give two faults.
        if (!boards.insert(key).second) faults.push_back(levelPrefix(nivell) + "the board " + key + " is another level's");
        // Counts levels, not letters: a board with both L·L and NY adds one.
        if (holdsDoubleUnit(letters)) ++doubleUnitLevels;
    }
    if (lang == "ca" && doubleUnitLevels < rules.minCatalanDoubleUnitLevels) {
        faults.push_back(std::to_string(doubleUnitLevels) + " levels with L·L or NY, fewer than " +
                         std::to_string(rules.minCatalanDoubleUnitLevels));
    }
    return faults;
}

// Looks up the normalized form but reports the word as the level spells it. It stops at the first
// hit, so a board counts once in a Share however many excluded words it holds.
std::string LevelsVerify::excludedWord(const std::vector<std::string>& words, const Rules& rules) {
    for (const std::string& word : words) {
        if (auto found = rules.excluded.find(QuerysBDD::clearText(word)); found != rules.excluded.end())
            return word + " is on the exclusion list " + found->second;
    }
    return "";
}

std::unordered_map<std::string, std::string> LevelsVerify::readExcluded(const fs::path& folder, const std::string& lang) {
    std::unordered_map<std::string, std::string> words;
    // Iterating a missing folder would throw, so it yields an empty map instead.
    if (!fs::is_directory(folder)) return words;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The dot after the code matters: for en, both en.txt and en.archaic.txt are read, but
        // eng.txt is not.
        if (name.ends_with(".txt") && (name == lang + ".txt" || name.starts_with(lang + "."))) files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting makes the list named for a word the same on each
    // run: one in both en.archaic.txt and en.txt is credited to en.archaic.txt, as try_emplace
    // keeps the first entry.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            const std::string entry = WordText::trim(line);
            // A # marks a comment only at the start of the trimmed line; after a word it is part
            // of the entry.
            if (entry.empty() || entry[0] == '#') continue;
            words.try_emplace(QuerysBDD::clearText(WordText::spellAsTyped(entry, LettersGame::alphabetOf(lang))),
                              file.filename().string());
        }
    }
    return words;
}

// A list that cannot be opened needs no test of its own: the first getline fails and the set stays
// empty.
std::unordered_set<std::string> LevelsVerify::readOffensive(const fs::path& folder, const std::string& lang) {
    std::unordered_set<std::string> words;
    std::ifstream in(folder / (lang + ".excluded.txt"), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        const std::string entry = WordText::trim(line);
        if (entry.empty() || entry[0] == '#') continue;
        words.insert(QuerysBDD::clearText(WordText::spellAsTyped(entry, LettersGame::alphabetOf(lang))));
    }
    return words;
}

namespace {

// Unlike the offensive lists, this folder has no environment variable between the option and the
// built-in default.
std::optional<fs::path> excludedFolder(const Request& request) {
    if (request.excluded) return request.excluded;
#ifdef SEPTET_LEVELS_EXCLUDED_DIR
    return fs::path(SEPTET_LEVELS_EXCLUDED_DIR);
#else
    return std::nullopt;
#endif
}

// With 3 excluding boards out of 400 this gives "3 of 400 daily boards".
std::string shareText(const char* kind, const LevelsVerify::Share& share) {
    return std::to_string(share.excluding) + " of " + std::to_string(share.boards) + " " + kind;
}

// The daily and random boards: each checked for excluded words only, as
// their lists are the dictionary's known words by construction.
void checkDrawnBoards(const std::string& lang, const Request& request, const LevelsVerify::Rules& rules,
                      std::vector<std::string>& faults, LevelsVerify::Share& daily, LevelsVerify::Share& random) {
    const std::vector<DailyBoard>& boards = DailyPuzzle::boards(lang);
    for (std::size_t i = 0; i < boards.size() && static_cast<int>(i) < request.daily; ++i) {
        // Counted before the word check, so the total includes the boards that pass.
        ++daily.boards;
        if (std::string fault = LevelsVerify::excludedWord(boards[i].words, rules); !fault.empty()) {
            ++daily.excluding;
            faults.push_back("daily board " + std::to_string(i + 1) + " (" + boardText(boards[i].letters) + "): " + fault);
        }
    }
    for (int i = 0; i < request.random; ++i) {
        const std::string id = QuerysBDD::getLletresTuttiRandom(lang);
        // One failed draw ends the drawing, which gives a single fault instead of one for each
        // remaining draw. The Share keeps the draws made so far.
        if (id.empty()) {
            faults.emplace_back("no random level can be drawn");
            return;
        }
        const std::vector<std::string> letters = WordText::characters(id);
        const std::string list = QuerysBDD::getParaulesNivellRandom(letters, lang);
        // Draws are not compared with one another, so a level drawn twice counts twice.
        ++random.boards;
        if (std::string fault = LevelsVerify::excludedWord(ReadFromResources::split(list, ','), rules); !fault.empty()) {
            ++random.excluding;
            faults.push_back("random level " + id + ": " + fault);
        }
    }
}

// One language's line on out, every fault on err; true when it passes.
bool verifyLanguage(const std::string& lang, const Request& request, std::ostream& out, std::ostream& err) {
    const std::optional<fs::path> offensiveDir = offensiveFolder(request);
    const std::optional<fs::path> excludedDir = excludedFolder(request);
    std::vector<std::string> faults;
    int count = 0;
    LevelsVerify::Share predefined, daily, random;
    // A missing folder fails the language rather than skipping the check, because empty lists
    // would let every word through.
    if (!offensiveDir || !fs::is_directory(*offensiveDir)) {
        faults.emplace_back("no offensive-word lists to check against (pass --offensive DIR)");
    } else if (!excludedDir || !fs::is_directory(*excludedDir)) {
        faults.emplace_back("no level exclusions to check against (pass --excluded DIR)");
    } else {
        // Declared outside the try, so the language stays current through both checks and the
        // handler.
        const SessionLanguage scope(lang);
        try {
            LevelsVerify::Rules rules;
            rules.known = [&](std::string_view word) { return QuerysBDD::isKnown(word, lang); };
            rules.excluded = LevelsVerify::readExcluded(*excludedDir, lang);
            faults = LevelsVerify::checkLanguage(
                lang, [&](std::string_view word) { return QuerysBDD::existParaula(word, lang); },
                LevelsVerify::readOffensive(*offensiveDir, lang), rules);
            count = NivellsPredefinits::getNNivells();
            // A second pass made only for the share: checkLanguage has already reported these
            // words as faults. Unreadable levels are left out of the total.
            for (int nivell = 0; nivell < count; ++nivell) {
                if (!ReadFromResources::isNivell(nivell)) continue;
                ++predefined.boards;
                if (!LevelsVerify::excludedWord(NivellsPredefinits::getParaulesNivell(nivell), rules).empty())
                    ++predefined.excluding;
            }
            checkDrawnBoards(lang, request, rules, faults, daily, random);
        } catch (const SqliteException& e) {
            // If checkLanguage throws, its partial faults are lost and this is the only one. If a
            // drawn board throws, the faults found before it stay in front.
            faults.push_back(std::string("the dictionary cannot be used: ") + e.what());
        }
    }
    for (const std::string& fault : faults) err << lang << ": " << fault << '\n';
    if (faults.empty()) {
        out << lang << " ok " << count << " levels\n";
    } else {
        out << lang << " fails: " << faults.front();
        // Three faults print the first and "(and 2 more)".
        if (faults.size() > 1) out << " (and " << faults.size() - 1 << " more)";
        out << '\n';
    }
    // Skipped when no board was examined, as when a list folder is missing.
    if (predefined.boards + daily.boards + random.boards > 0) {
        out << lang << " boards asking for an excluded word: " << shareText("levels", predefined) << ", "
            << shareText("daily boards", daily) << ", " << shareText("random levels", random) << '\n';
    }
    return faults.empty();
}

}  // namespace

// Errors thrown while parsing leave the lambda and are handled by CliArguments::run, so a bad
// argument is refused even beside --help, and before any language is checked.
int runLevelsVerify(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return CliArguments::run("septet levels verify", err, [&] {
        const Request request = parse(args);
        if (request.help) {
            out << kUsage;
            return 0;
        }
        bool passed = true;
        // The call stands to the left of && so that it still runs after an earlier language has
        // failed; the other way round, the first failure would skip the rest.
        for (const std::string& lang : request.langs) passed = verifyLanguage(lang, request, out, err) && passed;
        return passed ? 0 : CliArguments::kFailed;
    });
}
