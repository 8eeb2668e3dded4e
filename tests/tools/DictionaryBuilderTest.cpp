#include "tools/dictionary/DictionaryBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/ToolFixture.h"

namespace {

using ::testing::UnorderedElementsAre;

class DictionaryBuilderTest : public ToolFixture {};

TEST_F(DictionaryBuilderTest, MergesTheListsOfALanguagesVariantsAndLeavesOutNamesAndAbbreviations) {
    const auto [aff, dic] = hunspell("en", {"color/S", "colour/S", "Paris", "London", "london", "dvd"});
    const HunspellLexicon lexicon(aff, dic);
    DictionaryBuilder builder("en", lexicon, {});
    builder.addWordList(write("american", "color\ncolors\nparis\nParis\ndvd\ndon't\nab\nlondon\n"));
    builder.addWordList(write("british", "colour\ncolours\ncolor\n"));
    // paris: only hunspell's capitalized entry; london: an entry of its own
    // in lower case too; dvd: no vowel; don't: an apostrophe; ab: too short.
    EXPECT_THAT(builder.words(), UnorderedElementsAre("COLOR", "COLORS", "COLOUR", "COLOURS", "LONDON"));
    EXPECT_EQ(builder.counts().names, 1u);
    EXPECT_EQ(builder.counts().abbreviations, 1u);
}

TEST_F(DictionaryBuilderTest, ReviewedListsAddWordsAndRemoveNamesAndAbbreviations) {
    const auto [aff, dic] = hunspell("es", {"casa/S"});
    const HunspellLexicon lexicon(aff, dic);
    DictionaryBuilder builder("es", lexicon, {});
    builder.addWordList(write("spanish", "casa\njuan\netc\n"));
    builder.addReviewedWords({"internet", "psst", "mamá"});
    builder.removeNotWords({"juan", "etc", "internet"});
    // A reviewed word wins over the not-words; psst stays without a vowel.
    EXPECT_THAT(builder.words(), UnorderedElementsAre("CASA", "INTERNET", "PSST", "MAMA"));
    EXPECT_THROW(builder.addReviewedWords({"l'aigua"}), std::runtime_error);
}

TEST_F(DictionaryBuilderTest, ExpandedFormsLoseTheirLongCliticChainsButListedWordsStay) {
    const auto [aff, dic] = hunspell("es", {"dar"});
    const HunspellLexicon lexicon(aff, dic);
    DictionaryBuilder builder("es", lexicon, {});
    builder.addWordList(write("spanish", "dar\npaste\npas\npasteles\nrevisar\n"));
    builder.addExpandedForms(write("forms", "dar\ndarme\ndármelo\nrevisando\nrevisándome\nrevisándomelo\n"
                                            "revisándoselas\nrevisándose\nPedro\npaste\n"));
    builder.pruneClitics({"REVISANDOSELAS"});
    // revisándomelo goes; revisándoselas is a common word; dármelo is short
    // enough for a board; pasteles (pas + te + les) came from a word list,
    // so no rule touches it; Pedro is capitalized.
    EXPECT_THAT(builder.words(),
                UnorderedElementsAre("DAR", "DARME", "DARMELO", "PASTE", "PAS", "PASTELES", "REVISAR", "REVISANDO",
                                     "REVISANDOME", "REVISANDOSELAS", "REVISANDOSE"));
    EXPECT_EQ(builder.counts().chains, 1u);
}

TEST_F(DictionaryBuilderTest, RowsMarkKnownWordsAndDrawPangramsOnlyAmongThem) {
    const auto [aff, dic] = hunspell("en", {"dart/S"});
    const HunspellLexicon lexicon(aff, dic);
    DictionaryBuilder builder("en", lexicon, {});
    // DISPART's board forms many words; only the known ones count, and
    // there are fewer than 20 of them, so no pangram is drawn.
    builder.addWordList(write("english", "dart\ndarts\nstar\ntsar\ndispart\nrapid\nsad\n"));
    const auto rows = builder.rows({"DART", "STAR", "DISPART"});
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows.front().word, "DART");  // byte order
    for (const auto& row : rows) {
        const bool known = row.word == "DART" || row.word == "STAR" || row.word == "DISPART";
        EXPECT_EQ(row.known, known) << row.word;
        EXPECT_FALSE(row.tutti) << row.word;
        EXPECT_NE(row.mask, 0u) << row.word;
    }
    const auto dart = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.word == "DART"; });
    const auto tsar = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.word == "TSAR"; });
    const auto star = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.word == "STAR"; });
    EXPECT_NE(dart->mask, tsar->mask);
    EXPECT_EQ(tsar->mask, star->mask);
}

}  // namespace

namespace {

TEST_F(DictionaryBuilderTest, AddsDerivedFormsAndCommonWordsOnlyWhereHunspellSpellsThem) {
    const auto [aff, dic] = hunspell("ca", {"bàsic", "bàsica", "bàsicament", "molt", "molta", "moltíssim", "gat",
                                            "gata", "sisplau", "world"});
    const auto [enAff, enDic] = hunspell("en", {"world"});
    const HunspellLexicon lexicon(aff, dic);
    const HunspellLexicon english(enAff, enDic);
    DictionaryBuilder builder("ca", lexicon, {});
    builder.addWordList(write("catalan", "bàsic\nbàsica\nmolt\nmolta\ngat\ngata\n"));
    builder.addDerivedForms();
    // gatament and basiquíssim are candidates hunspell refuses.
    EXPECT_EQ(builder.counts().derived, 2u);
    builder.addCommonWordsHunspellKnows({"sisplau", "world", "xyzzy", "Barcelona"}, &english);
    EXPECT_EQ(builder.counts().common, 1u);
    EXPECT_THAT(builder.words(), UnorderedElementsAre("BASIC", "BASICA", "BASICAMENT", "MOLT", "MOLTA", "MOLTISSIM",
                                                      "GAT", "GATA", "SISPLAU"));
}

}  // namespace

namespace {

TEST_F(DictionaryBuilderTest, RowsKeepTheMostFrequentSpellingOfEachWord) {
    const auto [aff, dic] = hunspell("es", {"tenia", "tenía", "día", "casa", "pêche", "péché", "pèche"});
    const HunspellLexicon lexicon(aff, dic);
    DictionaryBuilder builder("es", lexicon, {});
    // tenia (a worm) and tenía (had) share TENIA; día is the only DIA; casa
    // is written as the board types it; año keeps its ñ, which the
    // normalized form codes.
    builder.addWordList(write("spanish", "tenia\ndía\ncasa\naño\npèche\npéché\n"));
    builder.addExpandedForms(write("forms", "tenía\npêche\n"));
    const auto rows = builder.rows({}, {"casa", "tenía", "de", "tenia"});
    auto spelled = [&](const std::string& word) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.word == word; });
        return row == rows.end() ? std::string("(none)") : row->spelled;
    };
    EXPECT_EQ(spelled("TENIA"), "tenía");
    EXPECT_EQ(spelled("DIA"), "día");
    EXPECT_EQ(spelled("CASA"), "");
    EXPECT_EQ(spelled("A*O"), "");
    // With no rank, the spelling with the most accents (age and âge).
    EXPECT_EQ(spelled("PECHE"), "péché");
}

}  // namespace

namespace {

TEST_F(DictionaryBuilderTest, OneVariantsSpellingsAreNoLevelWordsAndBritishHunspellTellsNames) {
    const auto [aff, dic] = hunspell("en", {"theater/S", "color/S", "Grey", "house/S"});
    const auto [gbAff, gbDic] = hunspell("en_GB", {"theatre/S", "colour/S", "grey/S", "Grey", "house/S"});
    const HunspellLexicon lexicon(aff, dic);
    const HunspellLexicon british(gbAff, gbDic);
    DictionaryBuilder builder("en", lexicon, {});
    builder.setVariantLexicon(&british);
    // American English first: it holds theatre too, but only British
    // hunspell spells it.
    builder.addWordList(write("american", "theater\ntheatre\ncolor\ngrey\nhouse\n"));
    builder.addWordList(write("british", "theatre\ncolour\ngrey\nhouse\n"));
    EXPECT_TRUE(builder.words().contains("GREY"));
    EXPECT_THAT(builder.variantOnly(), UnorderedElementsAre("THEATRE", "COLOUR", "GREY"));
}

TEST_F(DictionaryBuilderTest, PortugueseLevelsTakeOnlyTheWordsBothVariantsHold) {
    const auto [aff, dic] = hunspell("pt", {"equipa", "casa"});
    const HunspellLexicon lexicon(aff, dic);
    DictionaryBuilder builder("pt", lexicon, {});
    builder.addWordList(write("portuguese", "equipa\ncasa\nautocarro\n"));
    builder.addWordList(write("brazilian", "casa\nônibus\n"));
    EXPECT_THAT(builder.variantOnly(), UnorderedElementsAre("EQUIPA", "AUTOCARRO", "ONIBUS"));
}

TEST_F(DictionaryBuilderTest, DiminutivesOfCommonBaseFormsAreAcceptedNeverAskedFor) {
    const auto [aff, dic] = hunspell("es", {"gato/S", "casa/S", "tener"});
    const HunspellLexicon lexicon(aff, dic);
    DictionaryBuilder builder("es", lexicon, {});
    builder.addWordList(write("spanish", "gato\ngatos\ncasa\ntener\ngatito\n"));
    // gatos is an inflection, tener an infinitive; gatito was listed.
    builder.addDiminutives({"gato", "gatos", "casa", "tener"});
    EXPECT_THAT(builder.diminutives(), UnorderedElementsAre("GATITOS", "CASITA", "CASITAS"));
    EXPECT_TRUE(builder.words().contains("CASITA"));
    EXPECT_EQ(builder.counts().diminutives, 3u);
}

}  // namespace
