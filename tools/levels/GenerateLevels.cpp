// Generates the predefined levels of the game languages from their built
// dictionaries, a ranked list of common words per language and the hunspell
// dictionaries, and writes the level resources dics/{lang}.txt. Run by hand
// (see README.md); the output is committed.
//
//   septet_generate_levels [--lang L]... [--databases DIR] [--frequency DIR]
//       [--subtitles-en FILE] [--people-names FILE] [--hunspell DIR]
//       [--offensive DIR] [--excluded DIR] [--out DIR] [--levels N]

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/text/Utf8.h"
#include "game/BDD/WordText.h"
#include "library/Scripts/Idiomes/TextCase.h"
#include "tools/dictionary/StringListJson.h"
#include "tools/dictionary/WordListFilter.h"
#include "tools/levels/HunspellLexicon.h"
#include "tools/levels/KnownWords.h"
#include "tools/levels/LevelFile.h"
#include "tools/levels/LevelPicker.h"
#include "tools/levels/RankedList.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kLanguages{"ca", "de", "en", "es", "fr", "it", "nl", "pt"};
// As many words as the other languages' lists hold.
constexpr std::size_t kRankedWords = 10000;

struct Options {
    std::vector<std::string> langs;
    fs::path databases = SEPTET_LEVELS_DATABASES;
    fs::path frequency = SEPTET_LEVELS_FREQUENCY;
    fs::path subtitlesEn = SEPTET_LEVELS_SUBTITLES_EN;
    fs::path peopleNames = SEPTET_LEVELS_PEOPLE_NAMES;
    fs::path hunspell = "/usr/share/hunspell";
    fs::path offensive = SEPTET_LEVELS_OFFENSIVE;
    fs::path excluded = SEPTET_LEVELS_EXCLUDED;
    fs::path out = SEPTET_LEVELS_OUT;
    std::size_t levels = 100;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) throw std::runtime_error("missing value after " + flag);
        const std::string value = argv[++i];
        if (flag == "--lang") options.langs.push_back(value);
        else if (flag == "--databases") options.databases = value;
        else if (flag == "--frequency") options.frequency = value;
        else if (flag == "--subtitles-en") options.subtitlesEn = value;
        else if (flag == "--people-names") options.peopleNames = value;
        else if (flag == "--hunspell") options.hunspell = value;
        else if (flag == "--offensive") options.offensive = value;
        else if (flag == "--excluded") options.excluded = value;
        else if (flag == "--out") options.out = value;
        else if (flag == "--levels") options.levels = std::stoul(value);
        else throw std::runtime_error("unknown option " + flag);
    }
    if (options.langs.empty()) options.langs = kLanguages;
    for (const std::string& lang : options.langs) {
        if (std::find(kLanguages.begin(), kLanguages.end(), lang) == kLanguages.end()) {
            throw std::runtime_error("unknown language " + lang);
        }
    }
    return options;
}

std::string frequencyName(const std::string& lang) {
    if (lang == "ca") return "catalan";
    if (lang == "de") return "german";
    if (lang == "es") return "spanish";
    if (lang == "fr") return "french";
    if (lang == "it") return "italian";
    if (lang == "nl") return "dutch";
    if (lang == "pt") return "portuguese";
    return "english";
}

std::unordered_set<std::string> readDictionary(const fs::path& file) {
    if (!fs::exists(file)) {
        throw std::runtime_error("missing " + file.string() + ": build the dictionaries first (see tools/levels/README.md)");
    }
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT WORD FROM word");
    std::unordered_set<std::string> words;
    while (query.executeStep()) words.insert(query.getColumn(0).getString());
    return words;
}

// The offensive words of the language and of English (subtitles mix English
// in), and the words of our own list, all in normalized form.
std::unordered_set<std::string> readExcluded(const Options& options, const std::string& lang) {
    const WordListFilter filter(lang);
    std::unordered_set<std::string> excluded;
    auto add = [&](const std::string& entry) {
        if (auto normalized = filter.normalizeAny(WordText::trim(entry))) excluded.insert(*normalized);
    };
    for (const std::string& list : {lang, std::string("en")}) {
        const fs::path file = options.offensive / (list + ".json");
        if (fs::exists(file)) {
            for (const std::string& entry : StringListJson::read(file)) add(entry);
        }
    }
    const fs::path own = options.excluded / (lang + ".txt");
    if (fs::exists(own)) {
        for (const std::string& line : RankedList::readLines(own)) {
            if (!line.empty() && line[0] != '#') add(line);
        }
    }
    return excluded;
}

HunspellLexicon lexiconOf(const Options& options, const std::string& lang) {
    return HunspellLexicon(HunspellLexicon::affFile(options.hunspell, lang), HunspellLexicon::dicFile(options.hunspell, lang));
}

// English comes from film subtitles like the other languages' lists, and
// keeps the capitals of names.
std::vector<std::string> rankedOf(const Options& options, const std::string& lang) {
    if (lang == "en") return RankedList::readWordObjects(options.subtitlesEn, kRankedWords);
    return RankedList::readLines(options.frequency / (frequencyName(lang) + ".txt"));
}

// Names of people that films use as names: English subtitles keep each
// word's most frequent capitals, so a person's name written capitalized
// there is a name (Peter, Bill, Maria), and a word of any language spelled
// the same (Catalan "peter") is left out of the levels.
std::unordered_set<std::string> readNames(const Options& options) {
    std::unordered_set<std::string> people;
    for (const std::string& line : RankedList::readLines(options.peopleNames)) {
        if (!line.empty() && line[0] != '#') people.insert(WordText::trim(line));
    }
    std::unordered_set<std::string> names;
    for (const std::string& word : RankedList::readWordObjects(options.subtitlesEn, SIZE_MAX)) {
        const std::u32string points = engine::Utf8::toCodePoints(word);
        if (!points.empty() && TextCase::lowerOf(points[0]) != points[0] && people.contains(word)) {
            names.insert(WordText::clearText(word));
        }
    }
    return names;
}

void generate(const Options& options, const std::string& lang, const std::unordered_set<std::string>& names) {
    const std::string name = WordText::toUpper(lang);
    const auto dictionary = readDictionary(options.databases / (name + ".rar"));
    const auto ranked = rankedOf(options, lang);
    const HunspellLexicon lexicon = lexiconOf(options, lang);
    const auto excluded = readExcluded(options, lang);
    const KnownWords known(lang, {dictionary, ranked, lexicon, excluded, names});
    LevelPicker::Settings settings;
    settings.levels = options.levels;
    const auto levels = LevelPicker(lang, known, settings).pick();
    LevelFile::write(options.out / (lang + ".txt"), levels);

    std::size_t fewest = SIZE_MAX, most = 0;
    for (const auto& level : levels) {
        fewest = std::min(fewest, level.words.size());
        most = std::max(most, level.words.size());
    }
    std::cout << lang << ": " << levels.size() << " levels of " << fewest << "-" << most << " words, from "
              << known.words().size() << " known words\n";
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parseOptions(argc, argv);
        const auto names = readNames(options);
        for (const std::string& lang : options.langs) generate(options, lang, names);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "septet_generate_levels: " << e.what() << "\n";
        return 1;
    }
}
