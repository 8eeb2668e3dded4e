#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// Prunes the chains of clitic pronouns that affix expansion gives Spanish
// and Italian verbs (dármelo, revisándoselas, portarglielo, mangiatolo):
// millions of forms nobody types on a seven-letter board, which would make
// the dictionary several times larger. A form goes when it is a verb form
// with two clitics (or a participle with one), its form with one clitic
// less and its bare verb are in the dictionary too, and it is not among the
// language's common words. The dictionary builder spares chains of eight
// letters or fewer (dármelo, portamelo). A verb with a single clitic (dame,
// dimmi, vederlo) always stays, and so do words that merely end like a chain
// (pasteles, caramelos, amici).
class CliticPruner {
public:
    // A form stem + inner + outer, where stem + one of `completions` (the
    // bare verb: the stem itself, or its infinitive) is in the dictionary,
    // and so is stem + inner when `innerStands` (Italian pronouns change
    // before another: dimmi, dimmelo).
    struct Rule {
        std::vector<std::string> inner;
        std::vector<std::string> outer;
        std::vector<std::string> completions{""};
        bool innerStands = true;
    };

    // The rules of a language; none for languages without such chains.
    static std::vector<Rule> rulesFor(std::string_view lang);

    explicit CliticPruner(std::vector<Rule> rules) : rules_(std::move(rules)) {}

    // Whether a normalized word is such a chain, given the dictionary's
    // words (normalized). The caller spares the common words.
    bool isChain(const std::string& word, const std::unordered_set<std::string>& words) const;

private:
    std::vector<Rule> rules_;
};
