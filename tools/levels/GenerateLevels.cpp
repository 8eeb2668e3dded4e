// Generates the predefined levels of the game languages from their built
// dictionaries, a ranked list of common words per language and the hunspell
// dictionaries, and writes the level resources dics/{lang}.txt. Run by hand
// (see README.md); the output is committed.
//
//   septet_generate_levels [--lang L]... [--databases DIR] [--frequency DIR]
//       [--subtitles-en FILE] [--people-names FILE] [--hunspell DIR]
//       [--offensive DIR] [--reviewed DIR] [--excluded DIR] [--out DIR] [--levels N]

#include <CLI/CLI.hpp>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/Languages/Languages.h"
#include "tools/levels/LevelFile.h"
#include "tools/levels/LevelPicker.h"
#include "tools/words/KnownWords.h"
#include "tools/words/ToolCommandLine.h"
#include "tools/words/WordSources.h"

namespace fs = std::filesystem;

namespace {

// The defaults for a run without arguments; the two paths come from build definitions, and an
// empty `langs` stands for all game languages until parseOptions fills it.
struct Options {
    std::vector<std::string> langs;
    fs::path databases = SEPTET_LEVELS_DATABASES;
    WordSources::Paths sources;
    fs::path out = SEPTET_LEVELS_OUT;
    std::size_t levels = 100;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    CLI::App app;
    // Each --lang takes exactly one value, so several languages need the option repeated; a vector
    // option would otherwise swallow the arguments that follow.
    app.add_option("--lang", options.langs)->allow_extra_args(false);
    // A repeated single-value option overrides the earlier one instead of being an error, so a
    // script's defaults can be followed by other values.
    const auto last = CLI::MultiOptionPolicy::TakeLast;
    app.add_option("--databases", options.databases)->multi_option_policy(last);
    app.add_option("--frequency", options.sources.frequency)->multi_option_policy(last);
    app.add_option("--subtitles-en", options.sources.subtitlesEn)->multi_option_policy(last);
    app.add_option("--people-names", options.sources.peopleNames)->multi_option_policy(last);
    app.add_option("--hunspell", options.sources.hunspell)->multi_option_policy(last);
    app.add_option("--offensive", options.sources.offensive)->multi_option_policy(last);
    app.add_option("--reviewed", options.sources.reviewed)->multi_option_policy(last);
    app.add_option("--excluded", options.sources.levelsExcluded)->multi_option_policy(last);
    app.add_option("--out", options.out)->multi_option_policy(last);
    app.add_option("--levels", options.levels)->multi_option_policy(last);
    ToolCommandLine::parse(app, argc, argv);
    if (options.langs.empty()) options.langs = Languages::gameCodes();
    // All codes are checked before any generation starts, so a mistyped one stops the run before a
    // level file is written.
    for (const std::string& lang : options.langs) {
        if (!Languages::isGame(lang)) {
            throw std::runtime_error("unknown language " + lang);
        }
    }
    return options;
}

std::unordered_set<std::string> readDictionary(const fs::path& file) {
    // Checked first so that the message names the step to run, which SQLite's own open error would
    // not.
    if (!fs::exists(file)) {
        throw std::runtime_error("missing " + file.string() + ": build the dictionaries first (see tools/levels/README.md)");
    }
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    // The known words: the builder has already left out what no level asks
    // for (another variant's spellings among them).
    SQLite::Statement query(db, "SELECT WORD FROM word WHERE known = 1");
    std::unordered_set<std::string> words;
    while (query.executeStep()) words.insert(query.getColumn(0).getString());
    return words;
}

// Runs one language from dictionary to level file. The level file is written only after the words
// have been gathered and the levels picked, so a failure in those steps leaves the existing file
// as it was.
void generate(const Options& options, const WordSources& sources, const std::string& lang,
              const std::unordered_set<std::string>& names) {
    const std::string name(Languages::of(lang).dictionary);
    // The built dictionary is opened directly as an SQLite database, whatever its .rar extension
    // suggests.
    const auto dictionary = readDictionary(options.databases / (name + ".rar"));
    const auto ranked = sources.ranked(lang);
    const HunspellLexicon lexicon = sources.lexicon(lang);
    const auto excluded = sources.excluded(lang);
    const auto people = sources.people();
    // Stays empty for English itself, which has no foreign English words to tell apart. Its
    // presence also decides below whether the people's names are passed on.
    std::optional<HunspellLexicon> english;
    // Read from the same hunspell directory as the language's own lexicon, so --hunspell applies
    // to both.
    if (lang != "en") english.emplace(HunspellLexicon::affFile(sources.paths().hunspell, "en"),
                                      HunspellLexicon::dicFile(sources.paths().hunspell, "en"));
    // `people` and `english` are passed as pointers to locals declared earlier, so they outlive
    // `known`. For "en" both pointers are null.
    const KnownWords known(lang, {dictionary, ranked, lexicon, excluded, names, english ? &people : nullptr, english ? &*english : nullptr});
    LevelPicker::Settings settings;
    settings.levels = options.levels;
    const auto levels = LevelPicker(lang, known, settings).pick();
    LevelFile::write(options.out / (lang + ".txt"), levels);

    // Starting from the opposite extremes lets the first level set both bounds: levels of 25, 40
    // and 31 words are reported as 25-40.
    std::size_t fewest = SIZE_MAX, most = 0;
    for (const auto& level : levels) {
        fewest = std::min(fewest, level.words.size());
        most = std::max(most, level.words.size());
    }
    std::cout << lang << ": " << levels.size() << " levels of " << fewest << "-" << most << " words, from "
              << known.words().size() << " known words\n";
}

}  // namespace

// The sources and the names are loaded once and shared by all languages. Languages run in the
// order given, and the first exception ends the run with exit code 1, leaving the files of the
// languages already finished in place.
int main(int argc, char** argv) {
    try {
        const Options options = parseOptions(argc, argv);
        const WordSources sources(options.sources);
        const auto names = sources.names();
        for (const std::string& lang : options.langs) generate(options, sources, lang, names);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "septet_generate_levels: " << e.what() << "\n";
        return 1;
    }
}
