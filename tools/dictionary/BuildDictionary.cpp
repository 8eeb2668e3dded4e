// Builds the dictionary of one game language: gathers the words a player can
// type on a board of that language from word lists and hunspell's expanded
// forms, leaves out names and abbreviations, marks the words random levels
// may ask for (common, never offensive) and the pangrams they are drawn
// from, and writes the SQLite database packed in its zip archive.
//
//   septet_build_dictionary --lang es --words /usr/share/dict/spanish
//       [--words FILE]... [--expanded FILE]... [--reviewed DIR]
//       --database ES.rar --out ES.zip

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/BDD/WordText.h"
#include "game/Scripts/StartingRandomLevels.h"
#include "tools/dictionary/DictionaryBuilder.h"
#include "tools/dictionary/DictionaryWriter.h"
#include "tools/words/KnownWords.h"
#include "tools/words/ToolCommandLine.h"
#include "tools/words/WordSources.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string lang;
    // Order matters here: the builder gives each list its own bit, and the first list counts as
    // the language's own variant.
    std::vector<fs::path> wordLists;
    std::vector<fs::path> expanded;
    // LANG.added.txt and LANG.notwords.txt.
    fs::path reviewed = SEPTET_DICTIONARY_REVIEWED;
    fs::path database;
    fs::path archive;
};

// Throws when the language, a word list, the database or the archive is missing; expanded forms
// may be absent and the reviewed directory has a default.
Options parseOptions(int argc, char** argv) {
    Options options;
    CLI::App app;
    app.add_option("--lang", options.lang)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Each flag takes one file, so a second list needs a second --words. The single-valued options
    // instead keep the last value when repeated.
    app.add_option("--words", options.wordLists)->allow_extra_args(false);
    app.add_option("--expanded", options.expanded)->allow_extra_args(false);
    app.add_option("--reviewed", options.reviewed)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--database", options.database)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--out", options.archive)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    ToolCommandLine::parse(app, argc, argv);
    if (options.lang.empty() || options.wordLists.empty() || options.database.empty() || options.archive.empty()) {
        throw std::runtime_error(
            "usage: --lang L --words FILE... [--expanded FILE]... [--reviewed DIR] --database F --out F.zip");
    }
    return options;
}

// For lang es and kind added this reads es.added.txt. A missing file counts as an empty list, so a
// language needs no reviewed files to be built.
std::vector<std::string> reviewedList(const Options& options, const std::string& kind) {
    const fs::path file = options.reviewed / (options.lang + "." + kind + ".txt");
    return fs::exists(file) ? WordSources::readListFile(file) : std::vector<std::string>{};
}

// The words of the language's starting random level: a fresh install must be
// able to complete that level.
std::vector<std::string> startingLevelWords(const std::string& lang) {
    std::vector<std::string> words;
    const auto* level = StartingRandomLevels::find(lang);
    // A language with no starting level adds no words here and is not an error.
    if (!level) return words;
    std::string_view list = level->words;
    // Takes one word off the front each round. For "AB,CD" the comma is at 2, so AB is kept and CD
    // remains; then no comma is found, substr takes the whole rest and the list becomes empty. A
    // comma at the very end adds no empty word.
    while (!list.empty()) {
        const auto comma = list.find(',');
        words.emplace_back(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return words;
}

// Normalizes the frequency list with the same filter class the builder uses, so that clitic
// pruning can compare these words directly with its own. Entries that cannot be normalized are
// skipped.
std::unordered_set<std::string> commonWords(const std::vector<std::string>& ranked, const std::string& lang) {
    const WordListFilter filter(lang);
    std::unordered_set<std::string> common;
    for (const std::string& entry : ranked) {
        if (auto word = filter.normalizeAny(WordText::trim(entry))) common.insert(*word);
    }
    return common;
}

// The order of the builder calls is part of the result: sources are gathered first, chains are
// pruned, gaps are filled, and the reviewed lists have the last word. Known words are worked out
// only once the set of words is final.
int run(const Options& options) {
    const WordSources sources{WordSources::Paths{}};
    const HunspellLexicon lexicon = sources.lexicon(options.lang);
    const auto names = sources.names();
    const auto ranked = sources.ranked(options.lang);

    // The builder keeps a reference to the lexicon, and later a pointer to the British one, so
    // both have to live as long as it is used.
    DictionaryBuilder builder(options.lang, lexicon, names);
    std::optional<HunspellLexicon> british;
    if (options.lang == "en") {
        // Debian's hunspell-en-gb.
        british.emplace(sources.paths().hunspell / "en_GB.aff", sources.paths().hunspell / "en_GB.dic");
        // Has to come before the word lists: names are rejected while a list is being read, and a
        // word refused then is not looked at again when the variant is set.
        builder.setVariantLexicon(&*british);
    }
    for (const fs::path& list : options.wordLists) builder.addWordList(list);
    for (const fs::path& list : options.expanded) builder.addExpandedForms(list);
    // Runs after all expanded files are in, because a chain is recognized by finding its shorter
    // form and its bare verb among the words.
    builder.pruneClitics(commonWords(ranked, options.lang));
    builder.addDerivedForms();
    std::optional<HunspellLexicon> english;
    // Left empty for English itself: with an English lexicon to compare against, each common word
    // hunspell spells would be dropped as an English intruder.
    if (options.lang != "en") english.emplace(HunspellLexicon::affFile(sources.paths().hunspell, "en"),
                                              HunspellLexicon::dicFile(sources.paths().hunspell, "en"));
    builder.addCommonWordsHunspellKnows(ranked, english ? &*english : nullptr);
    builder.addDiminutives(ranked);
    builder.addReviewedWords(reviewedList(options, "added"));
    // Comes after the added list, whose words are protected from removal. The starting level's
    // words follow, so one that was removed here is put back.
    builder.removeNotWords(reviewedList(options, "notwords"));
    builder.addReviewedWords(startingLevelWords(options.lang));

    const std::unordered_set<std::string>& dictionary = builder.words();
    // These words are kept apart from the builder's set: they go to KnownWords as excluded but
    // still get a row in the dictionary.
    auto excluded = sources.excluded(options.lang);
    const auto variantOnly = builder.variantOnly();
    excluded.insert(variantOnly.begin(), variantOnly.end());
    excluded.insert(builder.diminutives().begin(), builder.diminutives().end());
    const auto people = sources.people();
    const KnownWords known(options.lang, {dictionary, ranked, lexicon, excluded, names, english ? &people : nullptr, english ? &*english : nullptr});
    std::unordered_set<std::string> knownWords;
    for (const auto& entry : known.words()) knownWords.insert(entry.first);

    const auto rows = builder.rows(knownWords, ranked);
    // The database is closed when this returns, so the archive packs a finished file. The version
    // file is written last, and an error in an earlier step leaves the previous version file as it
    // was.
    const std::string version = DictionaryWriter::writeDatabase(options.database, rows);
    DictionaryWriter::writeArchive(options.archive, options.database, options.database.filename().string());
    // ES.zip ships with ES.version.txt.
    DictionaryWriter::writeVersion(fs::path(options.archive).replace_extension(".version.txt"), version);

    std::size_t pangrams = 0;
    for (const auto& row : rows) pangrams += row.tutti ? 1 : 0;
    const auto& counts = builder.counts();
    std::cout << options.archive.filename().string() << ": " << rows.size() << " words, " << knownWords.size()
              << " known, " << pangrams << " pangrams for random levels; left out " << counts.names << " names, "
              << counts.abbreviations << " abbreviations, " << counts.notWords << " reviewed non-words, "
              << counts.chains << " clitic chains; added " << counts.derived << " derived forms, " << counts.diminutives << " diminutives, " << counts.common
              << " common words hunspell knows, " << counts.added << " reviewed words\n";
    return 0;
}

}  // namespace

// Any standard exception, from a bad option to a failed write, ends as one line on the error
// stream and exit status 1.
int main(int argc, char** argv) {
    try {
        return run(parseOptions(argc, argv));
    } catch (const std::exception& e) {
        std::cerr << "septet_build_dictionary: " << e.what() << "\n";
        return 1;
    }
}
