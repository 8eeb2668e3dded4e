/*
 * Collects normalized words from several sources into one set and turns that set into sorted
 * dictionary rows. Entries pass the board filter first, and beside each word the builder remembers
 * its written spellings, the lists that held it and whether only affix expansion gave it. Later
 * steps rely on those records: pruning touches expansion-only words, removal spares reviewed ones,
 * and variants are found from the list bits. The calls therefore depend on order, with word lists
 * and expansions before pruning and derived forms, and rows last.
 */
#include "tools/dictionary/DictionaryBuilder.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "game/BDD/WordMask.h"
#include "game/BDD/WordText.h"
#include "tools/dictionary/CliticPruner.h"
#include "tools/dictionary/DerivedForms.h"
#include "tools/dictionary/Diminutives.h"
#include "tools/dictionary/TuttiMarker.h"

namespace fs = std::filesystem;

namespace {

// Chains short enough to fit a board's spirit stay (dármelo, dimmelo,
// portamelo): a player may well type them. The long ones are the bulk.
constexpr std::size_t kSparedChainLength = 8;

// Hands over each entry trimmed and skips blank lines. A file that cannot be opened throws, so a
// mistyped path does not quietly give a smaller dictionary.
template <class Each>
void forEachLine(const fs::path& file, Each&& each) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the word list " + file.string());
    std::string line;
    while (std::getline(in, line)) {
        // Lists with Windows line endings leave a carriage return at the end of each line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string entry = WordText::trim(line);
        if (!entry.empty()) each(entry);
    }
}

}  // namespace

// filter_ and names_ are built from lang_, not from the parameter, which has been moved from by
// then; this needs lang_ to stay declared before them.
DictionaryBuilder::DictionaryBuilder(std::string lang, const HunspellLexicon& lexicon,
                                     std::unordered_set<std::string> people)
    : lang_(std::move(lang)), filter_(lang_), names_(lang_, lexicon), people_(std::move(people)), lexicon_(lexicon) {}

bool DictionaryBuilder::hasVowel(const std::string& normalized) {
    // Folded vowels; ß, ñ, ç and l·l are coded by signs that are no vowel.
    return normalized.find_first_of("AEIOUY") != std::string::npos;
}

// Takes the entry as written and its normalized word. True means the word was accepted, even if it
// was there already; the counts go up per rejected entry, so a name found in two lists counts
// twice.
bool DictionaryBuilder::add(const std::string& entry, const std::string& word, bool checkNames) {
    // With a variant lexicon set, an entry is refused as a name only when both lexicons take it
    // for one.
    if (checkNames && names_.isListedName(entry, people_) &&
        !(variantNames_ && !variantNames_->isListedName(entry, people_))) {
        ++counts_.names;
        return false;
    }
    if (!hasVowel(word)) {
        ++counts_.abbreviations;
        return false;
    }
    words_.insert(word);
    noteSpelling(entry, word);
    return true;
}

// Keeps the order in which spellings were met, without duplicates, because spelledForm falls back
// on the first.
void DictionaryBuilder::noteSpelling(const std::string& entry, const std::string& word) {
    std::vector<std::string>& spellings = spellings_[word];
    if (std::find(spellings.begin(), spellings.end(), entry) == spellings.end()) spellings.push_back(entry);
}

std::string DictionaryBuilder::spelledForm(const std::string& word,
                                           const std::unordered_map<std::string, std::size_t>& rankOf) const {
    const auto found = spellings_.find(word);
    if (found == spellings_.end() || found->second.empty()) return "";
    const std::vector<std::string>& spellings = found->second;
    const std::string* best = &spellings.front();
    if (spellings.size() > 1) {
        // SIZE_MAX stands for no ranked spelling found, and sends the choice on to hunspell and
        // the accents below.
        std::size_t bestRank = SIZE_MAX;
        for (const std::string& spelling : spellings) {
            const auto rank = rankOf.find(WordText::toLower(spelling));
            if (rank != rankOf.end() && rank->second < bestRank) {
                bestRank = rank->second;
                best = &spelling;
            }
        }
        if (bestRank == SIZE_MAX) {
            // One hunspell spells, and of those the one with the most marks:
            // word lists hold rare plain twins of common words (age, âge).
            std::size_t bestMarks = 0;
            bool bestSpelled = false;
            for (const std::string& spelling : spellings) {
                const bool spelled = lexicon_.spells(spelling);
                // Counts UTF-8 lead bytes, those with both top bits set, so each accented letter
                // counts once: âge has 1 mark and péché has 2.
                const auto marks = static_cast<std::size_t>(std::count_if(
                    spelling.begin(), spelling.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0xC0; }));
                // The first spelling hunspell knows beats any it does not, whatever their marks;
                // after that only more marks win, and a tie keeps the earlier one. With age then
                // âge, both spelled, age is taken first with 0 marks and âge replaces it with 1.
                if ((spelled && !bestSpelled) || (spelled == bestSpelled && marks > bestMarks)) {
                    best = &spelling;
                    bestSpelled = spelled;
                    bestMarks = marks;
                }
            }
        }
    }
    const std::string lower = WordText::toLower(*best);
    return lower == WordText::toLower(WordText::reclearText(word)) ? "" : lower;
}

void DictionaryBuilder::addWordList(const fs::path& file) {
    const bool keepEntries = DerivedForms::hasRules(lang_);
    // The shift stops at 31, as a larger one would be undefined for a 32-bit unsigned; from the
    // 32nd list on, lists share the last bit.
    const unsigned bit = 1U << std::min(listCount_++, 31U);
    forEachLine(file, [&](const std::string& entry) {
        const auto word = filter_.accept(entry);
        if (word && add(entry, *word, true)) {
            // A word list vouches for the word, so clitic pruning may no longer drop it, even if
            // an expansion brought it first.
            expandedOnly_.erase(*word);
            lists_[*word] |= bit;
            if (keepEntries) entries_.push_back(entry);
        }
    });
}

void DictionaryBuilder::setVariantLexicon(const HunspellLexicon* variant) {
    variantLexicon_ = variant;
    if (variant) variantNames_.emplace(lang_, *variant);
    else variantNames_.reset();
}

std::unordered_set<std::string> DictionaryBuilder::variantOnly() const {
    std::unordered_set<std::string> only;
    if (variantLexicon_) {
        for (const std::string& word : words_) {
            const std::string spelled = WordText::toLower(WordText::reclearText(word));
            if (variantLexicon_->spells(spelled) && !lexicon_.spells(spelled)) only.insert(word);
        }
    }
    // With a single list there is nothing to compare, and only the lexicon's differences count.
    if (listCount_ < 2) return only;
    // One bit set for each list: two lists give 3. From 32 lists on the shift would overflow, so
    // all bits are set directly.
    const unsigned all = listCount_ >= 32 ? ~0U : (1U << listCount_) - 1;
    for (const auto& [word, lists] : lists_) {
        // The list bits outlive a word that was pruned or removed, so such words are skipped.
        if (!words_.contains(word)) continue;
        // With two lists, bits 2 mean only the second holds the word, a variant in any language.
        // Bits 1 mean only the first holds it, a variant in Portuguese alone.
        const bool variant = lang_ == "pt" ? lists != all : (lists & 1U) == 0;
        if (variant) only.insert(word);
    }
    return only;
}

void DictionaryBuilder::addCommonWordsHunspellKnows(const std::vector<std::string>& ranked,
                                                    const HunspellLexicon* english) {
    for (const std::string& listed : ranked) {
        const std::string entry = WordText::trim(listed);
        const auto word = filter_.accept(entry);
        if (!word || !lexicon_.spells(entry)) continue;
        if (words_.contains(*word)) {
            // Another spelling of a listed word (tenía beside tenia).
            noteSpelling(entry, *word);
            continue;
        }
        if (english && english->spells(entry)) continue;
        // Names are checked here with the stricter pair of tests, so add is told not to check
        // again and these do not raise the count of names.
        if (names_.isName(entry) || names_.isListedName(entry, people_)) continue;
        if (add(entry, *word, false)) ++counts_.common;
    }
}

void DictionaryBuilder::addDerivedForms() {
    for (const std::string& candidate : DerivedForms::candidates(lang_, entries_)) {
        const auto word = filter_.accept(candidate);
        if (!word || words_.contains(*word) || !lexicon_.spells(candidate)) continue;
        if (add(candidate, *word, false)) ++counts_.derived;
    }
    // The entries serve only this step, so it has to follow all word lists; a second call without
    // new lists adds nothing.
    entries_.clear();
}

void DictionaryBuilder::addDiminutives(const std::vector<std::string>& ranked) {
    if (!Diminutives::hasRules(lang_)) return;
    for (const std::string& listed : ranked) {
        const std::string base = WordText::toLower(WordText::trim(listed));
        const auto word = filter_.accept(base);
        if (!word || !words_.contains(*word) || !lexicon_.spells(base)) continue;
        // A base form, not an inflection (tengo, gatos); no infinitive.
        const std::vector<std::string> stems = lexicon_.stems(base);
        // (A feminine or a word in -e may have another stem: abuela, doce.)
        const bool otherStem = base.ends_with("a") || base.ends_with("e");
        if (!otherStem && std::find(stems.begin(), stems.end(), base) == stems.end()) continue;
        if (base.ends_with("ar") || base.ends_with("er") || base.ends_with("ir")) continue;
        for (const std::string& candidate : Diminutives::of(lang_, base)) {
            const auto form = filter_.accept(candidate);
            // A form that is already a word stays out of diminutives_, so it is not barred from
            // levels merely for looking like one.
            if (!form || words_.contains(*form)) continue;
            words_.insert(*form);
            noteSpelling(candidate, *form);
            diminutives_.insert(*form);
            ++counts_.diminutives;
        }
    }
}

void DictionaryBuilder::addExpandedForms(const fs::path& file) {
    forEachLine(file, [&](const std::string& entry) {
        const auto word = filter_.accept(entry);
        if (!word) return;
        // Only a word new to the set is marked as expansion-only; one that is already there just
        // gains a spelling.
        if (words_.contains(*word)) noteSpelling(entry, *word);
        else if (add(entry, *word, false)) expandedOnly_.insert(*word);
    });
}

// Goes around the name and vowel checks on purpose of the list, but an entry that cannot be
// normalized stops the build. Words already present are marked as reviewed too, without being
// counted as added.
void DictionaryBuilder::addReviewedWords(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        const auto word = filter_.normalizeAny(entry);
        if (!word) throw std::runtime_error("the reviewed word \"" + entry + "\" cannot be typed on a board");
        if (words_.insert(*word).second) ++counts_.added;
        // Words given as a board types them (the starting level's) say
        // nothing of their spelling.
        if (WordText::toUpper(entry) != entry) noteSpelling(entry, *word);
        expandedOnly_.erase(*word);
        reviewed_.insert(*word);
    }
}

void DictionaryBuilder::removeNotWords(const std::vector<std::string>& notWords) {
    for (const std::string& entry : notWords) {
        const auto word = filter_.normalizeAny(entry);
        // erase returns 1 or 0, so listed words the dictionary does not hold are not counted.
        if (word && !reviewed_.contains(*word)) counts_.notWords += words_.erase(*word);
    }
}

void DictionaryBuilder::pruneClitics(const std::unordered_set<std::string>& common) {
    const CliticPruner pruner(CliticPruner::rulesFor(lang_));
    // Chains are collected first and erased afterwards. Erasing during the search would break the
    // iteration and, since one chain may be recognized through another form, make the result
    // depend on hash order.
    std::vector<std::string> chains;
    for (const std::string& word : expandedOnly_) {
        if (word.size() <= kSparedChainLength || common.contains(word)) continue;
        if (pruner.isChain(word, words_)) chains.push_back(word);
    }
    for (const std::string& word : chains) {
        words_.erase(word);
        expandedOnly_.erase(word);
    }
    counts_.chains += chains.size();
}

std::vector<DictionaryWriter::Row> DictionaryBuilder::rows(const std::unordered_set<std::string>& known,
                                                           const std::vector<std::string>& ranked) const {
    std::unordered_map<std::string, std::size_t> rankOf;
    // try_emplace keeps the first index, so a word listed twice in different case keeps its better
    // rank.
    for (std::size_t i = 0; i < ranked.size(); ++i) rankOf.try_emplace(WordText::toLower(WordText::trim(ranked[i])), i);
    // The set has no fixed order; sorting makes the rows, and with them the content version, the
    // same for the same words.
    std::vector<std::string> sorted(words_.begin(), words_.end());
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> knownWords;
    for (const std::string& word : sorted) {
        if (known.contains(word)) knownWords.push_back(word);
    }
    // The pangrams whose boards give enough known words, as random levels
    // take only those.
    const TuttiMarker marker(LettersGame::alphabetOf(lang_), knownWords);
    // The marks run parallel to sorted, so index i below means the same word in both.
    const std::vector<bool> tutti = marker.mark(sorted);
    const std::u32string letters = WordMask::letters(lang_);
    std::vector<DictionaryWriter::Row> rows;
    rows.reserve(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const bool isKnown = known.contains(sorted[i]);
        // A pangram outside the known words is stored with tutti off, so it remains playable but
        // is not drawn.
        rows.push_back({sorted[i], tutti[i] && isKnown, WordMask::of(sorted[i], letters), isKnown,
                        spelledForm(sorted[i], rankOf)});
    }
    return rows;
}
