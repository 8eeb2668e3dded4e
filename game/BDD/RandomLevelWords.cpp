/*
 * Keeps one language's pangrams and known words in a service of the context and fits boards to
 * them by mask. The reading goes through QuerysBDD, which calls forget() when it discards a
 * failing database. A reference got from of() lasts only until another language is read or
 * forget() is called.
 */
#include "game/BDD/RandomLevelWords.h"

#include <memory>

#include "engine/core/Context.h"
#include "game/BDD/QuerysBDD.h"

namespace {

// Held by the context, so that each context reads its own dictionaries.
struct HeldRandomLevelWords {
    std::shared_ptr<RandomLevelWords> words;
};

HeldRandomLevelWords& held() {
    engine::Context& context = engine::ctx();
    if (HeldRandomLevelWords* found = context.service<HeldRandomLevelWords>()) return *found;
    auto made = std::make_shared<HeldRandomLevelWords>();
    context.provide<HeldRandomLevelWords>(made);
    return *made;
}

}  // namespace

const RandomLevelWords& RandomLevelWords::of(std::string_view lang) {
    HeldRandomLevelWords& current = held();
    if (current.words && current.words->lang_ == lang) return *current.words;
    // Filled completely before it is held, so a query that throws leaves no half-read list behind
    // for the next call to find.
    auto words = std::make_shared<RandomLevelWords>();
    words->lang_ = std::string(lang);
    words->pangrams_ = QuerysBDD::getParaules({"SELECT WORD FROM word WHERE tutti = 1 ORDER BY WORD", {}}, lang);
    for (auto& [mask, word] : QuerysBDD::getWordMasks({"SELECT mask, WORD FROM known_word ORDER BY WORD", {}}, lang))
        words->known_.push_back({mask, std::move(word)});
    current.words = std::move(words);
    return *current.words;
}

void RandomLevelWords::forget() {
    if (HeldRandomLevelWords* found = engine::ctx().service<HeldRandomLevelWords>()) found->words.reset();
}

std::vector<std::string> RandomLevelWords::fitting(std::uint32_t boardMask, std::uint32_t requiredMask) const {
    // For board 0111 this has bit 3 and higher set, so a word of mask 1001 is left out. A required
    // mask of 0 fits no word.
    const std::uint32_t outside = ~boardMask;
    std::vector<std::string> words;
    for (const Known& known : known_)
        if ((known.mask & outside) == 0 && (known.mask & requiredMask) != 0) words.push_back(known.word);
    return words;
}
