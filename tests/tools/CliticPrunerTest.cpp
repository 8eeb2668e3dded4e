#include "tools/dictionary/CliticPruner.h"

#include <gtest/gtest.h>

namespace {

struct ChainCase {
    const char* lang;
    const char* word;
    bool chain;
};

TEST(CliticPrunerTest, TellsCliticChainsFromWordsThatEndLikeThem) {
    const std::unordered_set<std::string> spanish{"DAR",      "DARME",    "DARMELO",  "DAME",   "DAMELO",
                                                  "REVISANDO", "REVISANDOME", "REVISANDOMELO", "PASTE", "PASTELES",
                                                  "CARA",     "CARAMELOS"};
    const std::unordered_set<std::string> italian{"DARE",     "DARMELO",  "DANDO",   "DANDOGLIELO", "PORTARE", "PORTARMI",
                                                  "PORTARMICI", "MANGIARE", "MANGIATO", "MANGIATOLO", "AMI",
                                                  "AMICI",    "PATI",     "PATINE",  "VEDERLO"};
    const ChainCase cases[] = {
        {"es", "DARMELO", true},         // dar + me + lo
        {"es", "REVISANDOMELO", true},   // revisando + me + lo
        {"es", "DAMELO", false},         // dame + lo, and "da" is too short for a word: it stays
        {"es", "DARME", false},          // one clitic
        {"es", "PASTELES", false},       // paste + les, but "pas" is no verb
        {"es", "CARAMELOS", false},      // cara + me + los, but "carame" is no word
        {"it", "DARMELO", true},         // dar(e) + me + lo
        {"it", "DANDOGLIELO", true},     // dando + glie + lo
        {"it", "PORTARMICI", true},      // portar(e) + mi + ci
        {"it", "MANGIATOLO", true},      // mangiato + lo
        {"it", "AMICI", false},          // ami + ci, but "a" is no verb
        {"it", "PATINE", false},         // pati + ne, with no verb "pare" for a participle
        {"it", "VEDERLO", false},        // one pronoun
        {"fr", "DARMELO", false},        // no rules outside Spanish and Italian
    };
    for (const ChainCase& c : cases) {
        const CliticPruner pruner(CliticPruner::rulesFor(c.lang));
        const auto& words = std::string(c.lang) == "it" ? italian : spanish;
        EXPECT_EQ(pruner.isChain(c.word, words), c.chain) << c.lang << " " << c.word;
    }
}

}  // namespace
