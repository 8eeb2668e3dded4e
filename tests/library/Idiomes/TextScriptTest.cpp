/*
 * Checks the two label components: TextScript, which shows one translated tag, and TextScriptNew,
 * which joins several. Tests add objects to canvas, set the tags, and call show() to put them in
 * the world, which fills the widgets at once without a frame. Later steps change the tag, the
 * language or the active state and read the widget again. SetUp installs a small table and saves
 * English, so that is the starting language.
 */
#include "library/Scripts/Idiomes/TextScript.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Idiomes/TextScriptNew.h"
#include "library/Scripts/Logs.h"
#include "support/MemoryLog.h"

namespace {

class TextScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = &septet_test::installMemoryLog(*scope);
        installStrings(
            "tag\tes\ten\n"
            "level\tNivel\tLevel\n"
            "completed\tCompletado\tCompleted\n"
            "play\tJugar\tPlay\n");
        Idioma::saveIdioma("en");
    }

    // A label object with its text widget, showing "screen text".
    engine::Object& addLabel(const std::string& name) {
        engine::Object& label = canvas->addChild(name);
        // A known starting text lets a test tell a widget that was left alone from one that was
        // filled.
        label.addComponent<engine::Text>().setText("screen text");
        return label;
    }
    // Gives the canvas away, so it is called once per test, after the last object has been added.
    // References to the labels remain valid.
    void show() { engine::world().addRoot(std::move(canvas)); }
    static std::string textOf(const engine::Object& o) { return o.getComponentInChildren<engine::Text>(true)->text(); }

    engine::ScopedContext scope;
    engine::MemoryLogSink* log = nullptr;
    std::unique_ptr<engine::Object> canvas = std::make_unique<engine::Object>("Canvas");
};

TEST_F(TextScriptTest, ShowingTheLabelFillsItsWidget) {
    engine::Object& label = addLabel("Label");
    label.addComponent<TextScript>().tagName = "play";
    show();
    EXPECT_EQ(textOf(label), "Play");
}

// Neither showing the label, nor a direct refresh, nor a language change may replace the text when
// the tag is empty.
TEST_F(TextScriptTest, EmptyTagLeavesTheScreenText) {
    engine::Object& label = addLabel("Label");
    auto& script = label.addComponent<TextScript>();
    show();
    script.setLenguage();
    Idioma::changeLanguageStatic("es");
    EXPECT_EQ(textOf(label), "screen text");
}

// The missing translation yields the tag, and the capitals are applied to that result.
TEST_F(TextScriptTest, UpperCaseOfAnUntranslatedTagIsTheTagInUpperCase) {
    engine::Object& label = addLabel("Label");
    auto& script = label.addComponent<TextScript>();
    script.tagName = "not_there";
    script.mayusculas = true;
    show();
    EXPECT_EQ(textOf(label), "NOT_THERE");
}

// The hidden child comes first and has a widget too, so the search must skip inactive children and
// not simply take the first one.
TEST_F(TextScriptTest, ButtonWithoutOwnWidgetFillsItsChildLabel) {
    engine::Object& button = canvas->addChild("ButtonPlay");
    button.addComponent<engine::Button>();
    engine::Object& hiddenChild = button.addChild("Hint");
    hiddenChild.addComponent<engine::Text>().setText("hint");
    hiddenChild.setActive(false);
    engine::Object& child = button.addChild("Text");
    child.addComponent<engine::Text>();
    button.addComponent<TextScript>().tagName = "play";
    show();
    EXPECT_EQ(child.getComponent<engine::Text>()->text(), "Play");
    EXPECT_EQ(hiddenChild.getComponent<engine::Text>()->text(), "hint");
}

// A label with no widget to fill is passed over without a log entry.
TEST_F(TextScriptTest, NoWidgetAnywhereIsHarmless) {
    canvas->addChild("Empty").addComponent<TextScript>().tagName = "play";
    show();
    EXPECT_TRUE(log->entries().empty());
}

TEST_F(TextScriptTest, SetTagNameShowsTheNewTagAtOnce) {
    engine::Object& label = addLabel("Label");
    auto& script = label.addComponent<TextScript>();
    script.tagName = "play";
    show();
    script.setTagName("level");
    EXPECT_EQ(textOf(label), "Level");
}

// Assigning the field triggers nothing, unlike setTagName(); the label reads it when it is
// activated again.
TEST_F(TextScriptTest, ATagAssignedDirectlyShowsWhenNextShown) {
    engine::Object& label = addLabel("Label");
    auto& script = label.addComponent<TextScript>();
    script.tagName = "play";
    show();
    script.tagName = "level";
    EXPECT_EQ(textOf(label), "Play");
    label.setActive(false);
    label.setActive(true);
    EXPECT_EQ(textOf(label), "Level");
}

// The table has "Completed", yet the joined text is "Level completed": parts after the first are
// put in lower case. With mayusculas the whole label is in capitals, and espacios only decides
// whether there is a space between parts.
TEST_F(TextScriptTest, ComposedLabelJoinsItsParts) {
    struct Case {
        bool mayusculas;
        bool espacios;
        const char* expected;
    };
    const Case cases[] = {
        {false, true, "Level completed"},
        {false, false, "Levelcompleted"},
        {true, true, "LEVEL COMPLETED"},
        {true, false, "LEVELCOMPLETED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each case has a root of its own, as show() could give the fixture's canvas away only
        // once.
        auto root = std::make_unique<engine::Object>("Canvas");
        engine::Object& label = root->addChild("Title");
        label.addComponent<engine::Text>();
        auto& script = label.addComponent<TextScriptNew>();
        script.tagsName = {"level", "completed"};
        script.mayusculas = c.mayusculas;
        script.espacios = c.espacios;
        engine::world().addRoot(std::move(root));
        EXPECT_EQ(textOf(label), c.expected);
    }
}

// "Play" keeps its capital and "Level" becomes "level". The unknown tag falls back to itself and
// is lowered as well, which turns TAG into tag.
TEST_F(TextScriptTest, ComposedLabelLowerCasesOnlyTheLaterParts) {
    engine::Object& label = addLabel("Title");
    label.addComponent<TextScriptNew>().tagsName = {"play", "level", "untranslated_TAG"};
    show();
    EXPECT_EQ(textOf(label), "Play level untranslated_tag");
}

TEST_F(TextScriptTest, ComposedLabelWithoutTagsWarnsWhateverTheDebugSwitch) {
    // Debug output is off, so the entry found below shows that this warning does not depend on the
    // switch.
    Logs::setDebug(false);
    engine::Object& label = addLabel("Title");
    label.addComponent<TextScriptNew>();
    show();
    EXPECT_EQ(textOf(label), "screen text");
    const auto entries = log->entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Warning);
    // The message ends with the name of the object, which tells which label on a screen lacks its
    // tags.
    EXPECT_EQ(entries[0].message, "idioma tagName == \"\" Title");
}

// A language change reaches the active TextScript at once but not the TextScriptNew, which keeps
// its English text until it is hidden and shown. Code that changes language with a composed label
// on screen has to allow for this.
TEST_F(TextScriptTest, LanguageChangeRefreshesSimpleLabelsAndComposedOnesWhenShownAgain) {
    engine::Object& simple = addLabel("Simple");
    simple.addComponent<TextScript>().tagName = "play";
    engine::Object& composed = addLabel("Composed");
    composed.addComponent<TextScriptNew>().tagsName = {"level", "completed"};
    show();

    Idioma::changeLanguageStatic("es");
    EXPECT_EQ(textOf(simple), "Jugar");
    EXPECT_EQ(textOf(composed), "Level completed");
    composed.setActive(false);
    composed.setActive(true);
    EXPECT_EQ(textOf(composed), "Nivel completado");
}

}  // namespace
