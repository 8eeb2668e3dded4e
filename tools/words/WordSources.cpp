/*
 * Loads the raw material for judging words: ranked lists, name sets, excluded words and the
 * hunspell lexicon. Each call reads its files afresh and keeps nothing, so a caller should hold on
 * to the result. Name and exclusion sets are returned normalized, ready to be compared with
 * normalized words, while ranked lists keep their spelling and order. A missing required file
 * throws with a hint on how to get it; optional ones are skipped.
 */
#include "tools/words/WordSources.h"

#include <algorithm>
#include <stdexcept>

#include "engine/text/Utf8.h"
#include "game/BDD/WordText.h"
#include "game/Languages/Languages.h"
#include "library/Scripts/Idiomes/TextCase.h"
#include "tools/words/RankedList.h"
#include "tools/words/StringListJson.h"
#include "tools/words/WordListFilter.h"

namespace fs = std::filesystem;

namespace {

void requireFile(const fs::path& file, const std::string& remedy) {
    if (!fs::exists(file)) throw std::runtime_error("missing " + file.string() + ": " + remedy);
}

}  // namespace

std::vector<std::string> WordSources::readListFile(const fs::path& file) {
    std::vector<std::string> entries;
    for (const std::string& line : RankedList::readLines(file)) {
        // Trimming comes before the test, so an indented # line is a comment too, and a line of
        // blanks is dropped.
        const std::string entry = WordText::trim(line);
        if (!entry.empty() && entry[0] != '#') entries.push_back(entry);
    }
    return entries;
}

std::vector<std::string> WordSources::ranked(const std::string& lang) const {
    const std::string remedy = "run `npm ci --prefix tools/levels`";
    if (lang == "en") {
        requireFile(paths_.subtitlesEn, remedy);
        // Only English is cut to kRankedWords here; the other lists are returned whole.
        return RankedList::readWordObjects(paths_.subtitlesEn, kRankedWords);
    }
    const fs::path file = paths_.frequency / (std::string(Languages::of(lang).name) + ".txt");
    requireFile(file, remedy);
    return RankedList::readLines(file);
}

std::unordered_set<std::string> WordSources::names() const {
    requireFile(paths_.peopleNames, "run `npm ci --prefix tools/levels`");
    requireFile(paths_.subtitlesEn, "run `npm ci --prefix tools/levels`");
    std::unordered_set<std::string> people;
    // Kept as written, because the subtitle words below are looked up with their capitals;
    // normalizing here would break that match. Only the result is normalized.
    for (const std::string& line : readListFile(paths_.peopleNames)) people.insert(line);
    std::unordered_set<std::string> names;
    // SIZE_MAX reads the whole list, so rare names count as well, unlike in ranked().
    for (const std::string& word : RankedList::readWordObjects(paths_.subtitlesEn, SIZE_MAX)) {
        const std::u32string points = engine::Utf8::toCodePoints(word);
        if (!points.empty() && TextCase::lowerOf(points[0]) != points[0] && people.contains(word)) {
            names.insert(WordText::clearText(word));
        }
    }
    return names;
}

std::unordered_set<std::string> WordSources::people() const {
    requireFile(paths_.peopleNames, "run `npm ci --prefix tools/levels`");
    std::unordered_set<std::string> people;
    for (const std::string& line : readListFile(paths_.peopleNames)) people.insert(WordText::clearText(line));
    return people;
}

std::unordered_set<std::string> WordSources::excluded(const std::string& lang) const {
    const WordListFilter filter(lang);
    auto normalized = [&](const std::string& entry) { return filter.normalizeAny(WordText::trim(entry)); };

    // Gathered first because the public lists are filtered against it as they are read. It has no
    // effect on our own list or the level exclusions: a word both allowed and in LANG.excluded.txt
    // stays excluded.
    std::unordered_set<std::string> allowed;
    const fs::path allowFile = paths_.reviewed / (lang + ".allowed.txt");
    requireFile(allowFile, "the reviewed word lists belong in tools/words/offensive");
    for (const std::string& entry : readListFile(allowFile)) {
        if (auto word = normalized(entry)) allowed.insert(*word);
    }

    std::unordered_set<std::string> excluded;
    // For English this names the same file twice; the set absorbs the repeats.
    for (const std::string& list : {lang, std::string("en")}) {
        const fs::path file = paths_.offensive / (list + ".json");
        if (!fs::exists(file)) continue;  // Catalan has no public list
        for (const std::string& entry : StringListJson::read(file)) {
            // An entry that cannot be normalized gives no value and is skipped.
            auto word = normalized(entry);
            if (word && !allowed.contains(*word)) excluded.insert(*word);
        }
    }
    const fs::path ownFile = paths_.reviewed / (lang + ".excluded.txt");
    requireFile(ownFile, "the reviewed word lists belong in tools/words/offensive");
    std::vector<fs::path> files{ownFile};
    for (const fs::path& file : levelExclusionFiles(lang)) files.push_back(file);
    for (const fs::path& file : files) {
        if (!fs::exists(file)) continue;
        for (const std::string& entry : readListFile(file)) {
            if (auto word = normalized(entry)) excluded.insert(*word);
        }
    }
    return excluded;
}

std::vector<fs::path> WordSources::levelExclusionFiles(const std::string& lang) const {
    std::vector<fs::path> files;
    // Without the folder there are simply no level exclusions; directory_iterator would throw on a
    // missing one.
    if (!fs::is_directory(paths_.levelsExcluded)) return files;
    for (const auto& entry : fs::directory_iterator(paths_.levelsExcluded)) {
        const std::string name = entry.path().filename().string();
        // The dot after the language code keeps other codes out: for "es", "es.rare.txt" matches
        // but "est.txt" does not.
        if (name.ends_with(".txt") && (name == lang + ".txt" || name.starts_with(lang + "."))) files.push_back(entry.path());
    }
    // directory_iterator gives entries in no specified order; sorting makes the result the same on
    // every machine.
    std::sort(files.begin(), files.end());
    return files;
}

HunspellLexicon WordSources::lexicon(const std::string& lang) const {
    // HunspellLexicon can be neither copied nor moved, so it must be built right in the return
    // statement; returning a named local would not compile.
    return HunspellLexicon(HunspellLexicon::affFile(paths_.hunspell, lang),
                           HunspellLexicon::dicFile(paths_.hunspell, lang));
}
