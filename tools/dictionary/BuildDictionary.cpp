// Builds the dictionary of one game language: reads word lists, keeps the
// words a player can type on a board of that language, leaves out the
// offensive ones, marks the pangrams random levels are drawn from, and
// writes the SQLite database packed in its zip archive.
//
//   septet_build_dictionary --lang ca --words /usr/share/dict/catalan
//       [--words FILE]... [--offensive LIST.json]... --database CA.rar --out CA.zip

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/BDD/WordText.h"
#include "game/Scripts/StartingRandomLevels.h"
#include "tools/dictionary/DictionaryWriter.h"
#include "tools/dictionary/StringListJson.h"
#include "tools/dictionary/TuttiMarker.h"
#include "tools/dictionary/WordListFilter.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string lang;
    std::vector<fs::path> wordLists;
    std::vector<fs::path> offensiveLists;
    fs::path database;
    fs::path archive;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (i + 1 >= argc) throw std::runtime_error("missing value after " + flag);
        std::string value = argv[++i];
        if (flag == "--lang") options.lang = value;
        else if (flag == "--words") options.wordLists.emplace_back(value);
        else if (flag == "--offensive") options.offensiveLists.emplace_back(value);
        else if (flag == "--database") options.database = value;
        else if (flag == "--out") options.archive = value;
        else throw std::runtime_error("unknown option " + flag);
    }
    if (options.lang.empty() || options.wordLists.empty() || options.database.empty() || options.archive.empty()) {
        throw std::runtime_error("usage: --lang L --words FILE... [--offensive LIST.json]... --database F --out F.zip");
    }
    return options;
}

void readWordList(const fs::path& file, const WordListFilter& filter, std::set<std::string>& words) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the word list " + file.string());
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (auto word = filter.accept(WordText::trim(line))) words.insert(*word);
    }
}

std::size_t removeOffensive(const fs::path& file, const WordListFilter& filter, std::set<std::string>& words) {
    if (!fs::exists(file)) {
        throw std::runtime_error("missing " + file.string() +
                                 ": run `npm ci` in tools/dictionary to fetch the offensive-word lists");
    }
    std::size_t removed = 0;
    for (const std::string& entry : StringListJson::read(file)) {
        if (auto word = filter.normalizeAny(entry)) removed += words.erase(*word);
    }
    return removed;
}

// The words of the language's starting random level are always in its
// dictionary: a fresh install must be able to complete that level.
std::size_t addStartingLevelWords(const std::string& lang, const WordListFilter& filter, std::set<std::string>& words) {
    const auto* level = StartingRandomLevels::find(lang);
    if (!level) return 0;
    std::size_t added = 0;
    std::string_view list = level->words;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view word = list.substr(0, comma);
        if (auto normalized = filter.normalizeAny(word)) added += words.insert(*normalized).second ? 1 : 0;
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return added;
}

int run(const Options& options) {
    WordListFilter filter(options.lang);
    std::set<std::string> kept;
    for (const fs::path& list : options.wordLists) readWordList(list, filter, kept);
    std::size_t offensive = 0;
    for (const fs::path& list : options.offensiveLists) offensive += removeOffensive(list, filter, kept);
    const std::size_t starting = addStartingLevelWords(options.lang, filter, kept);

    const std::vector<std::string> words(kept.begin(), kept.end());
    const std::vector<bool> tutti = TuttiMarker(LettersGame::alphabetOf(options.lang), words).mark(words);
    DictionaryWriter::writeDatabase(options.database, words, tutti);
    DictionaryWriter::writeArchive(options.archive, options.database, options.database.filename().string());

    std::size_t pangrams = 0;
    for (bool t : tutti) pangrams += t ? 1 : 0;
    std::cout << options.archive.filename().string() << ": " << words.size() << " words, " << pangrams
              << " for random levels, " << offensive << " left out as offensive, " << starting
              << " added from the starting random level\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(parseOptions(argc, argv));
    } catch (const std::exception& e) {
        std::cerr << "septet_build_dictionary: " << e.what() << "\n";
        return 1;
    }
}
