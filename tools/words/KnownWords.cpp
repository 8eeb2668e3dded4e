#include "tools/words/KnownWords.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "game/BDD/WordText.h"

namespace {

constexpr std::string_view kMiddleDot = "\u00B7";

}  // namespace

KnownWords::KnownWords(const std::string& lang, const Sources& sources)
    : lang_(lang), sources_(sources), filter_(lang), names_(lang, sources.lexicon) {
    std::unordered_map<std::string, std::pair<double, std::string>> pieces;
    for (const std::string& entry : sources.ranked) rankedSpellings_.insert(WordText::toLower(WordText::trim(entry)));
    for (std::size_t rank = 0; rank < sources.ranked.size(); ++rank) {
        const std::string entry = WordText::trim(sources.ranked[rank]);
        if (entry.empty()) continue;
        addRanked(entry, static_cast<double>(rank));
        pieces.try_emplace(WordText::clearText(entry), static_cast<double>(rank), entry);
    }
    addBaseForms();
    if (lang_ == "ca") addDottedL(pieces);
}

void KnownWords::addRanked(const std::string& listed, double rank) {
    if (isName(listed)) return;
    // German keeps its nouns' capitals, which hunspell needs to find them.
    const std::string entry = lang_ == "de" ? listed : WordText::toLower(listed);
    const std::vector<std::string> stems = sources_.lexicon.stems(entry);
    if (isExcluded(entry, stems)) return;
    if (rank >= kLentRank && isLentFrequency(entry, stems)) return;
    const std::string lower = WordText::toLower(entry);
    const bool base = stems.empty() || std::find(stems.begin(), stems.end(), entry) != stems.end() ||
                      std::find(stems.begin(), stems.end(), lower) != stems.end();
    offer(entry, rank, base);
    if (base) return;
    // An inflection of a common word says nothing of the other bases it
    // may be read as (Spanish "amigos" of amigo, not of "amigar").
    const bool commonStem = std::any_of(stems.begin(), stems.end(), [&](const std::string& stem) {
        return rankedSpellings_.contains(WordText::toLower(stem));
    });
    for (const std::string& stem : stems) {
        if (commonStem && !rankedSpellings_.contains(WordText::toLower(stem))) continue;
        if (!isName(stem)) baseForms_[stem].push_back(rank);
    }
}

// A base form reached through one inflection only is often a chance
// analysis (Catalan "tens", you have, read as a form of "tensar"), and a
// word that is a base form itself says nothing of another base it may
// inflect (Spanish "agua" and "aguar"); two inflections that are nothing
// else make the base form a word of the language's everyday use.
void KnownWords::addBaseForms() {
    // Their stems reach rare words that no inflection makes common.
    if (lang_ == "it" || lang_ == "es" || lang_ == "fr") return;
    std::vector<std::string> forms;
    for (const auto& entry : baseForms_) forms.push_back(entry.first);
    std::sort(forms.begin(), forms.end());
    for (const std::string& form : forms) {
        std::vector<double>& ranks = baseForms_[form];
        if (ranks.size() < 2) continue;
        std::sort(ranks.begin(), ranks.end());
        offer(form, baseFormRank(ranks[1]), true);
    }
}

// The frequency list splits words at the middle dot, so COL·LEGA shows up
// as "col" and "lega". A dictionary word with one L·L is taken when both
// halves are common and the second half is no word of its own (which rules
// out chance pairs like "cal" + "la").
void KnownWords::addDottedL(const std::unordered_map<std::string, std::pair<double, std::string>>& pieces) {
    for (const std::string& word : sources_.dictionary) {
        const std::string shown = WordText::toLower(WordText::reclearText(word));
        const std::size_t dot = shown.find(kMiddleDot);
        if (dot == std::string::npos || shown.find(kMiddleDot, dot + 1) != std::string::npos) continue;
        auto left = pieces.find(WordText::clearText(shown.substr(0, dot)));
        auto right = pieces.find(WordText::clearText(shown.substr(dot + kMiddleDot.size())));
        if (left == pieces.end() || right == pieces.end()) continue;
        if (sources_.lexicon.spells(right->second.second)) continue;
        const std::string spelling = left->second.second + std::string(kMiddleDot) + right->second.second;
        if (!sources_.lexicon.spells(spelling)) continue;
        const std::vector<std::string> stems = sources_.lexicon.stems(spelling);
        if (isExcluded(spelling, stems)) continue;
        const bool base = std::find(stems.begin(), stems.end(), spelling) != stems.end();
        offer(spelling, baseFormRank(std::max(left->second.first, right->second.first)), base);
    }
}

void KnownWords::offer(const std::string& spelling, double rank, bool base) {
    const auto normalized = filter_.normalizeAny(spelling);
    if (!normalized || !sources_.dictionary.contains(*normalized)) return;
    if (sources_.excluded.contains(*normalized)) return;
    if (sources_.names.contains(*normalized) && !isEverydayWord(spelling)) return;
    auto [it, added] = words_.try_emplace(*normalized, Word{rank, base});
    if (!added) {
        it->second.rank = std::min(it->second.rank, rank);
        it->second.base = it->second.base || base;
    }
}

bool KnownWords::isName(const std::string& spelling) const { return names_.isName(spelling); }

bool KnownWords::isLentFrequency(const std::string& entry, const std::vector<std::string>& stems) const {
    if (sources_.people) {
        const auto normalized = filter_.normalizeAny(entry);
        if (normalized && sources_.people->contains(*normalized)) return true;
    }
    return sources_.english && stems.empty() && sources_.english->spells(WordText::toLower(entry));
}

bool KnownWords::isEverydayWord(const std::string& spelling) const { return names_.isEverydayWord(spelling); }

bool KnownWords::isExcluded(const std::string& spelling, const std::vector<std::string>& stems) const {
    auto excluded = [&](const std::string& form) {
        const auto normalized = filter_.normalizeAny(form);
        return normalized && sources_.excluded.contains(*normalized);
    };
    return excluded(spelling) || std::any_of(stems.begin(), stems.end(), excluded);
}
