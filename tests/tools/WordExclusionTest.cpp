// What no level asks for: the public offensive lists less the allow list,
// our own lists, and every form whose hunspell stem is excluded.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/ToolFixture.h"
#include "tools/words/KnownWords.h"
#include "tools/words/WordSources.h"

namespace {

using ::testing::UnorderedElementsAre;

// Every path lies under the fixture's own temporary folder, and write() creates a subfolder when a
// test puts a file there. A list that a test does not write therefore does not exist on disk.
class WordExclusionTest : public ToolFixture {
protected:
    WordSources sources() {
        WordSources::Paths paths;
        paths.offensive = root() / "public";
        paths.reviewed = root() / "reviewed";
        paths.levelsExcluded = root() / "levels";
        return WordSources(paths);
    }
};

// The English public list counts for Italian too, so FUCK appears, while "rape" is dropped because
// the Italian allow list names it. Results come back in upper case, comment lines are skipped, and
// the phrase "figa di legno" is left out.
TEST_F(WordExclusionTest, PublicListsLessTheAllowListPlusOurOwn) {
    write("public/it.json", R"(["vacca", "cazzo", "pesce", "figa di legno"])");
    write("public/en.json", R"(["fuck", "rape"])");
    write("reviewed/it.allowed.txt", "# everyday words\nvacca\npesce\nrape\n");
    write("reviewed/it.excluded.txt", "# our own\nstronzo\nStronzi\n");
    write("levels/it.txt", "# names\nnico\n");
    EXPECT_THAT(sources().excluded("it"), UnorderedElementsAre("CAZZO", "FUCK", "STRONZO", "STRONZI", "NICO"));
}

// Only the public list exists here, so the empty JSON array must not hide the absent reviewed
// files.
TEST_F(WordExclusionTest, MissingReviewedListsAreAnErrorNotAnEmptyList) {
    write("public/ca.json", "[]");
    EXPECT_THROW(sources().excluded("ca"), std::runtime_error);
}

// An inflected form is excluded through its stem, and an allowed word's
// forms stay known.
TEST_F(WordExclusionTest, KnownWordsLeaveOutTheFormsOfExcludedWords) {
    // "fucker" is an entry of its own, so its stem is not "fuck" and the excluded set below has to
    // name both.
    const auto [aff, dic] = hunspell("en", {"fuck/S", "fucker/S", "nude/S", "house/S", "rain/S"});
    const HunspellLexicon lexicon(aff, dic);
    const std::unordered_set<std::string> dictionary{"FUCK", "FUCKS", "FUCKER", "FUCKERS", "NUDE", "NUDES",
                                                     "HOUSE", "HOUSES", "RAIN", "RAINS"};
    // Excluded forms come first here, so a high rank must not bring them back.
    const std::vector<std::string> ranked{"fucks", "fuckers", "nudes", "houses", "rains", "house", "rain", "nude"};
    const std::unordered_set<std::string> excluded{"FUCK", "FUCKER"};
    const std::unordered_set<std::string> names;
    const KnownWords known("en", {dictionary, ranked, lexicon, excluded, names});
    std::vector<std::string> words;
    for (const auto& [word, _] : known.words()) words.push_back(word);
    EXPECT_THAT(words, UnorderedElementsAre("NUDE", "NUDES", "HOUSE", "HOUSES", "RAIN", "RAINS"));
}

}  // namespace
