#include "tools/levels/KnownWords.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "game/BDD/WordText.h"
#include "library/Scripts/Idiomes/TextCase.h"

namespace {

constexpr std::string_view kMiddleDot = "\u00B7";

bool startsWithCapital(const std::string& word) {
    const std::u32string points = engine::Utf8::toCodePoints(word);
    return !points.empty() && TextCase::lowerOf(points[0]) != points[0];
}

std::string capitalized(const std::string& word) {
    std::u32string points = engine::Utf8::toCodePoints(word);
    if (!points.empty()) points[0] = TextCase::upperOf(points[0]);
    return engine::Utf8::fromCodePoints(points);
}

}  // namespace

KnownWords::KnownWords(const std::string& lang, const Sources& sources)
    : lang_(lang), sources_(sources), filter_(lang) {
    std::unordered_map<std::string, std::pair<double, std::string>> pieces;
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
    const std::string lower = WordText::toLower(entry);
    const bool base = stems.empty() || std::find(stems.begin(), stems.end(), entry) != stems.end() ||
                      std::find(stems.begin(), stems.end(), lower) != stems.end();
    offer(entry, rank, base);
    if (base) return;
    for (const std::string& stem : stems) {
        if (!isName(stem)) baseForms_[stem].push_back(rank);
    }
}

// A base form reached through one inflection only is often a chance
// analysis (Catalan "tens", you have, read as a form of "tensar"), and a
// word that is a base form itself says nothing of another base it may
// inflect (Spanish "agua" and "aguar"); two inflections that are nothing
// else make the base form a word of the language's everyday use.
void KnownWords::addBaseForms() {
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
    if (sources_.excluded.contains(*normalized) || sources_.names.contains(*normalized)) return;
    auto [it, added] = words_.try_emplace(*normalized, Word{rank, base});
    if (!added) {
        it->second.rank = std::min(it->second.rank, rank);
        it->second.base = it->second.base || base;
    }
}

// Outside German a name is a spelling hunspell only takes capitalized. In
// German, where every noun is capitalized, a capitalized word counts as a
// common noun only when its entry carries a noun's plural or genitive
// flags; names and places carry at most the genitive -s.
bool KnownWords::isName(const std::string& spelling) const {
    if (lang_ == "de") {
        if (!startsWithCapital(spelling)) return false;
        if (sources_.lexicon.spells(WordText::toLower(spelling))) return false;
        return !isGermanNoun(spelling);
    }
    const std::string lower = WordText::toLower(spelling);
    return !sources_.lexicon.spells(lower) && sources_.lexicon.spells(capitalized(lower));
}

// The flags of a noun's plural or genitive -es and of a compound's first
// part, which names and places lack.
bool KnownWords::isGermanNoun(const std::string& spelling) const {
    std::vector<std::string> forms = sources_.lexicon.stems(spelling);
    forms.push_back(spelling);
    return std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
        const std::string flags = sources_.lexicon.flagsOf(form);
        return flags.find('m') != std::string::npos && flags.find_first_of("EPNT") != std::string::npos;
    });
}

bool KnownWords::isExcluded(const std::string& spelling, const std::vector<std::string>& stems) const {
    auto excluded = [&](const std::string& form) {
        const auto normalized = filter_.normalizeAny(form);
        return normalized && sources_.excluded.contains(*normalized);
    };
    return excluded(spelling) || std::any_of(stems.begin(), stems.end(), excluded);
}
