/*
 * Recognizes verb forms with clitic pronouns by taking endings off the right and looking up what
 * is left. The language's rules supply the endings, and isChain tries them against the caller's
 * word set. It only answers; removing the word is left to the caller.
 */
#include "tools/dictionary/CliticPruner.h"

#include <vector>

namespace {

// text ends with `end` and holds more before it: an ending alone is no chain.
bool endsAfterMore(std::string_view text, std::string_view end) { return text.size() > end.size() && text.ends_with(end); }

}  // namespace

std::vector<CliticPruner::Rule> CliticPruner::rulesFor(std::string_view lang) {
    if (lang == "es") {
        // dárselo, dándoselo, dáselo.
        return {{{"ME", "TE", "SE", "NOS", "OS"}, {"LO", "LA", "LOS", "LAS", "LE", "LES"}}};
    }
    if (lang == "it") {
        const std::vector<std::string> pronouns{"MI", "TI", "CI", "VI", "SI", "LO", "LA", "LI", "LE", "NE", "GLI"};
        // The infinitive loses its last vowel before a pronoun: dar(e)melo.
        const std::vector<std::string> verb{"", "E"};
        return {
            {{"ME", "TE", "CE", "VE", "SE", "GLIE"}, {"LO", "LA", "LI", "LE", "NE"}, verb, false},  // darmelo
            {pronouns, {"CI", "VI", "SI"}, verb},                                          // portarmici
            {{"ATO", "ATA", "ATI", "ATE"}, pronouns, {"ARE"}},                             // mangiatolo
            {{"ITO", "ITA", "ITI", "ITE"}, pronouns, {"IRE"}},                             // finitolo
            {{"UTO", "UTA", "UTI", "UTE"}, pronouns, {"ERE"}},                             // vedutala
        };
    }
    // With no rules, isChain answers false for every word.
    return {};
}

// For DARMELO in Italian, outer LO leaves DARME and inner ME leaves DAR; DAR or DARE must then be
// a word.
bool CliticPruner::isChain(const std::string& word, const std::unordered_set<std::string>& words) const {
    for (const Rule& rule : rules_) {
        for (const std::string& outer : rule.outer) {
            if (!endsAfterMore(word, outer)) continue;
            const std::string shorter = word.substr(0, word.size() - outer.size());
            // All endings are tried, since they overlap: DANOS ends in both NOS and OS, giving the
            // stems DA and DAN.
            for (const std::string& inner : rule.inner) {
                if (!endsAfterMore(shorter, inner) || (rule.innerStands && !words.contains(shorter))) continue;
                const std::string stem = shorter.substr(0, shorter.size() - inner.size());
                for (const std::string& completion : rule.completions) {
                    if (words.contains(stem + completion)) return true;
                }
            }
        }
    }
    return false;
}
