// Measures how many of each language's most common words the built
// dictionaries accept, and prints a Markdown table (the README's).
//
//   septet_measure_coverage [--lang L]... [--top N] [--databases DIR] [--misses]
//
// The words are the first N (2,000) entries of the frequency lists the level
// generator reads that a player could type and that are words of the
// language: three letters or more, only letters (the Catalan middle dot
// included), a vowel among them, and no name, abbreviation or English word.
// A name is an entry written with a capital outside German, a person's name
// of the names list that is no word of the language, or a spelling hunspell takes only capitalized; an
// abbreviation is written in capitals; an English word is one English
// hunspell spells and the language's hunspell does not. The reviewed
// not-words of the dictionary builder (names, abbreviations, fragments of
// the lists) are left out too.

#include <CLI/CLI.hpp>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/Utf8.h"
#include "game/BDD/WordText.h"
#include "game/Languages/Languages.h"
#include "library/Scripts/Idiomes/TextCase.h"
#include "tools/dictionary/DictionaryBuilder.h"
#include "tools/words/ProperNames.h"
#include "tools/words/WordListFilter.h"
#include "tools/words/ToolCommandLine.h"
#include "tools/words/WordSources.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::vector<std::string> langs;
    std::size_t top = 2000;
    fs::path databases = SEPTET_DICTIONARY_WORK_DIR;
    bool misses = false;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    CLI::App app;
    app.add_flag("--misses", options.misses);
    app.add_option("--lang", options.langs)->allow_extra_args(false);
    app.add_option("--top", options.top)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--databases", options.databases)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    ToolCommandLine::parse(app, argc, argv);
    if (options.langs.empty()) options.langs = Languages::gameCodes();
    return options;
}

bool onlyLetters(const std::u32string& word) {
    return std::all_of(word.begin(), word.end(), [](char32_t c) {
        return c == U'\u00B7' || c == U'\u0140' || TextCase::lowerOf(c) != TextCase::upperOf(c);
    });
}

bool isCapital(char32_t c) { return TextCase::lowerOf(c) != c; }

struct Sample {
    std::vector<std::string> words;
};

Sample everydayWords(const std::string& lang, const WordSources& sources, const HunspellLexicon& lexicon,
                     const HunspellLexicon& english, const std::unordered_set<std::string>& people,
                     std::size_t top) {
    std::unordered_set<std::string> notWords;
    const fs::path notWordsFile = fs::path(SEPTET_DICTIONARY_REVIEWED) / (lang + ".notwords.txt");
    if (fs::exists(notWordsFile)) {
        for (const std::string& entry : WordSources::readListFile(notWordsFile)) {
            notWords.insert(WordText::clearText(WordText::toLower(entry)));
        }
    }
    const ProperNames names(lang, lexicon);
    const WordListFilter filter(lang);
    std::unordered_set<std::string> seen;
    Sample sample;
    for (const std::string& listed : sources.ranked(lang)) {
        const std::string word = WordText::trim(listed);
        const std::u32string points = engine::Utf8::toCodePoints(word);
        if (points.size() < 3 || !onlyLetters(points)) continue;
        if (std::count_if(points.begin(), points.end(), isCapital) > 1) continue;  // abbreviations
        if (lang != "de" && isCapital(points[0])) continue;
        const std::string lower = WordText::toLower(word);
        if (!seen.insert(lower).second) continue;
        const std::string normalized = WordText::clearText(lower);
        if (!DictionaryBuilder::hasVowel(normalized)) continue;
        if (people.contains(normalized) && !names.isEverydayWord(word)) continue;
        if (lang != "de" && names.isName(word)) continue;  // German nouns are capitalized
        if (notWords.contains(normalized)) continue;
        if (lang != "en" && english.spells(lower) && !lexicon.spells(word) && !lexicon.spells(lower)) continue;
        if (!filter.normalizeAny(word)) continue;
        sample.words.push_back(word);
        if (sample.words.size() == top) break;
    }
    return sample;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parseOptions(argc, argv);
        const WordSources sources{WordSources::Paths{}};
        std::unordered_set<std::string> people;
        for (const std::string& name : WordSources::readListFile(sources.paths().peopleNames)) {
            people.insert(WordText::clearText(name));
        }
        const HunspellLexicon english = sources.lexicon("en");
        std::cout << "| Language | Words checked | Accepted | Share |\n|---|---:|---:|---:|\n";
        for (const std::string& lang : options.langs) {
            const HunspellLexicon lexicon = sources.lexicon(lang);
            const Sample sample = everydayWords(lang, sources, lexicon, english, people, options.top);
            const fs::path file = options.databases / (std::string(Languages::of(lang).dictionary) + ".rar");
            if (!fs::exists(file)) throw std::runtime_error("missing " + file.string() + ": build the dictionaries first");
            SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
            SQLite::Statement exists(db, "SELECT 1 FROM word WHERE WORD = ?");
            const WordListFilter filter(lang);
            std::vector<std::string> missed;
            for (const std::string& word : sample.words) {
                exists.bind(1, *filter.normalizeAny(word));
                if (!exists.executeStep()) missed.push_back(word);
                exists.reset();
            }
            const std::size_t accepted = sample.words.size() - missed.size();
            std::cout << "| " << lang << " | " << sample.words.size() << " | " << accepted << " | " << std::fixed
                      << std::setprecision(1) << 100.0 * static_cast<double>(accepted) / static_cast<double>(sample.words.size())
                      << " % |\n";
            if (options.misses) {
                std::cerr << lang << " missed:";
                for (const std::string& word : missed) std::cerr << ' ' << word;
                std::cerr << '\n';
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "septet_measure_coverage: " << e.what() << "\n";
        return 1;
    }
}
