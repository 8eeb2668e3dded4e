/*
 * Checks how Idioma turns tab-separated lines into a table of texts for one language, and how
 * labels follow a change of language. The first line names the languages; each later line holds a
 * tag and its text for each column. Table and stored language belong to the current context, so a
 * new ScopedContext starts with neither. A load writes over the entries already there without
 * clearing them, which is why many cases use a context of their own.
 */
#include "library/Scripts/Idiomes/Idioma.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Scripts/Idiomes/TextScript.h"

namespace {

// After the header, only_spanish is a short line, padded has spaces around its tag and texts,
// blank has nothing visible, finish carries line break markers and gap lacks its first text. The
// tag play occurs twice with different texts, so a test can tell which line was kept.
const std::string threeLanguages =
    "tag\tes\ten\tfr\n"
    "play\tJugar\tPlay\tJouer\n"
    "only_spanish\tSolo\n"
    "  padded  \t  con espacios  \t  with spaces  \t  avec espaces  \n"
    "blank\t   \t \t\n"
    "finish\t¡Bien!<br>Fin\tWell done!<br>The end\tBravo !<br>Fin\n"
    "gap\t\tSecond column\tTroisième\n"
    "play\tJugar otra vez\tPlay again\tRejouer\n";

class IdiomaTest : public ::testing::Test {
protected:
    engine::ScopedContext scope;
};

// English is a fallback for reading and is not stored, so isSavedIdioma() stays false until
// saveIdioma() is called. A code is stored as given, even one such as xx that has no column.
TEST_F(IdiomaTest, NothingStoredReadsEnglish) {
    EXPECT_EQ(Idioma::getIdioma(), "en");
    EXPECT_FALSE(Idioma::isSavedIdioma());
    Idioma::saveIdioma("xx");
    EXPECT_TRUE(Idioma::isSavedIdioma());
    EXPECT_EQ(Idioma::getIdioma(), "xx");
}

// The text of a tag in a fresh table of the three languages, the language
// saved first.
TEST_F(IdiomaTest, TextOfATagInTheSavedLanguage) {
    struct Case {
        const char* language;
        const char* tag;
        const char* text;
    };
    // Take fr and play: the header puts fr in field 3, the first play line stores Jouer and the
    // last one replaces it with Rejouer. Only tags in the table are trimmed, so looking up padded
    // with its spaces finds nothing and gives the same string back.
    const Case cases[] = {
        {"fr", "play", "Rejouer"},                     // saving a language loads its texts
        {"fr", "gap", "Troisième"},
        {"EN", "play", "Play again"},                  // an upper-case code finds its column
        {"nl", "play", "Jugar otra vez"},              // an unknown language reads the first column
        {"es", "play", "Jugar otra vez"},              // the last line of a tag wins
        {"fr", "only_spanish", "only_spanish"},        // a short line of a fresh table gives the tag
        {"en", "padded", "  with spaces  "},           // the tag is trimmed, the text kept as written
        {"en", "  padded  ", "  padded  "},
        {"es", "blank", "blank"},                      // an empty or blank text shows the tag
        {"en", "blank", "blank"},
        {"fr", "blank", "blank"},
        {"es", "gap", "gap"},
        {"en", "finish", "Well done!\nThe end"},       // line break markers become line feeds
        {"en", "no<br>such<br>tag", "no\nsuch\ntag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " / " + c.tag);
        // Texts of an earlier case would otherwise remain and answer for a short line.
        engine::ScopedContext fresh;
        installStrings(threeLanguages);
        Idioma::saveIdioma(c.language);
        EXPECT_EQ(Idioma::getText(c.tag), c.text);
    }
}

// The tag column counts as field 0 and letter case is ignored, so EN in the first header gives 2.
// When no field matches the answer is 1, even for a header that has no field 1.
TEST_F(IdiomaTest, ColumnOfTheLanguageInTheHeader) {
    struct Case {
        const char* header;
        const char* idioma;
        std::size_t column;
    };
    const Case cases[] = {
        {"tag\tes\ten\tfr", "EN", 2},
        {"tag\tes\ten\tfr", "fr", 3},
        {"tag\tes\ten\tfr", "nl", 1},
        {"en\tes\ten", "en", 2},       // field 0 is never a language
        {"tag\tes\t en", "en", 1},     // fields are not trimmed
        {"tag\tes\ten\ten", "en", 2},  // the first match wins
        {"tag\tRU", "ru", 1},
        {"tag", "es", 1},
        {"", "es", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.header) + " / " + c.idioma);
        EXPECT_EQ(Idioma::getPosicioIdioma(c.header, c.idioma), c.column);
    }
}

TEST_F(IdiomaTest, EveryLineEndReadsTheSameTable) {
    const std::string lineEnds[] = {"\n", "\r", "\r\n"};
    for (const auto& end : lineEnds) {
        engine::ScopedContext fresh;
        // The doubled line end puts an empty line between the two entries, which must not disturb
        // the table. With \r\n, a \r left on the last field would make the text differ from Yes.
        installStrings("tag\tes\ten" + end + "yes\tSí\tYes" + end + end + "no\tNo\tNope" + end);
        Idioma::saveIdioma("en");
        EXPECT_EQ(Idioma::getText("yes"), "Yes");
        EXPECT_EQ(Idioma::getText("no"), "Nope");
    }
}

TEST_F(IdiomaTest, ShortLineKeepsTheTextOfAnEarlierLoad) {
    installStrings(threeLanguages);
    Idioma::saveIdioma("es");
    EXPECT_EQ(Idioma::getText("only_spanish"), "Solo");
    // The line has no French field, so this load leaves the Spanish text where it was. In a fresh
    // table the same tag would give back its own name, as a case further up shows.
    Idioma::saveIdioma("fr");
    EXPECT_EQ(Idioma::getText("only_spanish"), "Solo");
    EXPECT_EQ(Idioma::getText("play"), "Rejouer");
}

TEST_F(IdiomaTest, UpperCaseTextAndMissingTag) {
    installStrings(threeLanguages);
    Idioma::saveIdioma("fr");
    // The È shows that upper-casing reaches beyond ASCII letters; a tag without a text is
    // upper-cased in the same way.
    EXPECT_EQ(Idioma::getTextUp("gap"), "TROISIÈME");
    EXPECT_EQ(Idioma::getTextUp("missing_tag"), "MISSING_TAG");
}

TEST_F(IdiomaTest, MissingResourceLeavesTheTableAndIsRetriedWhileEmpty) {
    EXPECT_EQ(Idioma::getText("play"), "play");
    // The resource turns up later: the next read of the empty table loads it.
    installStrings(threeLanguages);
    EXPECT_EQ(Idioma::getText("play"), "Play again");

    // Answers as if the resource did not exist, by returning no text at all.
    struct NoStrings : StringResources {
        NoStrings() : StringResources("") {}
        std::optional<std::string> loadText(std::string_view) const override { return std::nullopt; }
    };
    scope->setResources(std::make_unique<NoStrings>());
    // The language is stored but the load finds nothing, so the English texts of the load before
    // stay in use.
    Idioma::saveIdioma("fr");
    EXPECT_EQ(Idioma::getText("play"), "Play again");
}

TEST_F(IdiomaTest, StoredLanguageIsReadWhenTheTableIsLoaded) {
    installStrings(threeLanguages);
    // Writing the preference directly bypasses saveIdioma() and loads nothing. The getText() below
    // finds the table empty and loads it in Spanish.
    engine::prefs().setString("IDIOMA", "es");
    EXPECT_EQ(Idioma::getText("play"), "Jugar otra vez");
    // Written behind the table's back: the table keeps Spanish until a
    // screen with an Idioma starts.
    engine::prefs().setString("IDIOMA", "fr");
    EXPECT_EQ(Idioma::getText("play"), "Jugar otra vez");
    auto canvas = std::make_unique<engine::Object>("Canvas");
    canvas->addComponent<Idioma>();
    engine::world().addRoot(std::move(canvas));
    engine::world().tick(1.0f / 60);
    EXPECT_EQ(Idioma::getText("play"), "Rejouer");
}

TEST_F(IdiomaTest, EachContextStartsWithAnEmptyTable) {
    installStrings(threeLanguages);
    Idioma::saveIdioma("fr");
    {
        // The inner context has neither strings nor table, so a tag reads as itself; when it ends,
        // the outer table is in use again with its French texts.
        engine::ScopedContext other;
        EXPECT_EQ(Idioma::getText("play"), "play");
    }
    EXPECT_EQ(Idioma::getText("play"), "Rejouer");
}

TEST_F(IdiomaTest, ChangingLanguageRefreshesVisibleTextScriptLabels) {
    installStrings(threeLanguages);
    Idioma::saveIdioma("es");
    auto canvas = std::make_unique<engine::Object>("Canvas");
    engine::Object& label = canvas->addChild("Label");
    label.addComponent<engine::Text>();
    label.addComponent<TextScript>().tagName = "play";
    engine::Object& button = canvas->addChild("Button");
    button.addComponent<engine::Button>();
    // Here the text sits in a child, so TextScript has to find it below its own object.
    button.addChild("Text").addComponent<engine::Text>();
    button.addComponent<TextScript>().tagName = "gap";
    engine::Object& hidden = canvas->addChild("Hidden");
    hidden.addComponent<engine::Text>();
    hidden.addComponent<TextScript>().tagName = "play";
    hidden.setActive(false);
    engine::world().addRoot(std::move(canvas));
    auto textOf = [](engine::Object& o) { return o.getComponentInChildren<engine::Text>(true)->text(); };
    EXPECT_EQ(textOf(label), "Jugar otra vez");
    // The Spanish text of gap is empty, so the button shows the tag until French supplies one.
    EXPECT_EQ(textOf(button), "gap");

    Idioma::changeLanguageStatic("fr");
    EXPECT_EQ(Idioma::getIdioma(), "fr");
    EXPECT_EQ(textOf(label), "Rejouer");
    EXPECT_EQ(textOf(button), "Troisième");
    // The refresh passes over an inactive label, which has had no text so far. It takes its text
    // on being activated, in the language current at that moment.
    EXPECT_EQ(textOf(hidden), "");
    hidden.setActive(true);
    EXPECT_EQ(textOf(hidden), "Rejouer");

    // The instance form, as a language button calls it.
    Idioma languageButton;
    // This Idioma is attached to no object, so changing the language has to work without one.
    languageButton.changeLanguage("en");
    EXPECT_EQ(textOf(label), "Play again");
}

// The table that ships with the game, with its ten language columns.
TEST_F(IdiomaTest, ShippedTableHasEveryLanguage) {
    scope->setResources(std::make_unique<engine::FolderResources>(SEPTET_SOURCE_DIR "/assets"));
    struct Case {
        const char* code;
        const char* play;
    };
    const Case cases[] = {
        {"es", "Jugar"}, {"en", "Play"},   {"ca", "Jugar"}, {"fr", "Jouer"},  {"de", "Spielen"},
        {"it", "Gioca"}, {"nl", "Spelen"}, {"pt", "Jogar"}, {"ru", "Играть"}, {"hu", "Játék"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Idioma::saveIdioma(c.code);
        EXPECT_EQ(Idioma::getText("play"), c.play);
        // A tag without a text reads as itself, so a different result shows that a text was found.
        EXPECT_NE(Idioma::getText("word_short"), "word_short");
        // One line of the table cannot hold a line feed, so finding one shows that a marker was
        // converted.
        EXPECT_NE(Idioma::getText("congratulations_finish").find('\n'), std::string::npos);
    }
}

// A tag written twice would leave one of its texts unread, whichever the
// table keeps.
TEST_F(IdiomaTest, ShippedTableNamesEachTagOnce) {
    // The file is read directly because Idioma's table has already merged repeated tags.
    std::ifstream table(SEPTET_SOURCE_DIR "/assets/string.txt", std::ios::binary);
    ASSERT_TRUE(table);
    std::map<std::string, int> lines;
    int number = 0;
    std::vector<std::string> twice;
    for (std::string line; std::getline(table, line);) {
        ++number;
        const std::string tag = line.substr(0, line.find('\t'));
        // Empty lines and lines that begin with a tab have no tag and do not count as repeats.
        if (tag.empty()) continue;
        if (const auto [at, fresh] = lines.emplace(tag, number); !fresh)
            twice.push_back(tag + " (lines " + std::to_string(at->second) + " and " + std::to_string(number) + ")");
    }
    // Comparing the whole list makes a failure print the repeated tags and their lines.
    EXPECT_EQ(twice, std::vector<std::string>{});
}

}  // namespace
