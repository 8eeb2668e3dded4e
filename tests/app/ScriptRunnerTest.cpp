/*
 * Runs short scripts through ScriptRunner against two screens built in code, and compares the
 * printed output, the error line and the exit status. The screens write taps, keys and typed text
 * into one string of the fixture, so a test can check what reached the game and in which order.
 * Each call of run makes a new runner, while the world, the loaded screen and the streams last for
 * the whole test; a second run goes on with the screen the first one opened, and tests that check
 * output again clear the streams first.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using Roots = std::vector<std::unique_ptr<engine::Object>>;

// Shows "started" once its screen has run its first frame's starts.
class ShowsStarted : public engine::Component {
protected:
    void onStart() override { gameObject().getComponent<engine::Text>()->setText("started"); }
};

// Counts its frames, and writes what the keyboard gave it into `heard`.
class Listener : public engine::Component {
public:
    int frames = 0;
    // Must be set before the first frame, because onUpdate writes through it without a check.
    std::string* heard = nullptr;

protected:
    void onUpdate() override {
        ++frames;
        // Enter is written ahead of the text, so the two would appear in this order if they came
        // in the same frame.
        if (engine::ctx().input().getKeyDown(engine::Key::Return)) *heard += "<enter>";
        *heard += engine::ctx().input().textThisFrame();
    }
};

engine::Text& label(engine::Object& parent, const std::string& name, const std::string& text) {
    auto& shown = parent.addChild(name).addComponent<engine::Text>();
    shown.setText(text);
    return shown;
}

// The caption sits on a child named "Label", not on the button's own object. The script's text
// step given the button's path therefore has to find it below, and tree prints two lines for one
// button.
engine::Button& button(engine::Object& parent, const std::string& name, const std::string& text) {
    engine::Object& object = parent.addChild(name);
    auto& pressable = object.addComponent<engine::Button>();
    label(object, "Label", text);
    return pressable;
}

// Two small screens. "Menu": a label, a half-filled image, a hidden object
// and a button "Open" that loads "Board". "Board": a label its start fills
// in, the letter buttons H E L L·L O (each tap written into `heard`), a
// button "X" that cannot be pressed, and a listener of the keyboard.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder runs each time the screen is loaded, so every "open Menu" starts from fresh
        // objects. It captures the fixture, whose members must outlive the loaded screen's use of
        // them.
        engine::world().registerScene("Menu", [this] {
            Roots roots;
            roots.push_back(std::make_unique<engine::Object>("Canvas"));
            engine::Object& canvas = *roots.back();
            // The tab and the line feed are there to show that printed values are escaped.
            label(canvas, "Title", "Menu\tone\ntwo");
            // A quarter has an exact binary form, so it prints as 0.25 without rounding digits.
            canvas.addChild("Picture").addComponent<engine::Image>().setFillAmount(0.25f);
            canvas.addChild("Hidden").setActive(false);
            button(canvas, "Open", "Open").onClick().addListener([] { engine::world().loadScene("Board"); });
            // Points into the screen just built and is set anew at each load; use it only while
            // that Menu is the open screen.
            menuListener = &canvas.addComponent<Listener>();
            menuListener->heard = &heard;
            return roots;
        });
        engine::world().registerScene("Board", [this] {
            Roots roots;
            roots.push_back(std::make_unique<engine::Object>("Canvas"));
            engine::Object& canvas = *roots.back();
            label(canvas, "Title", "not started").gameObject().addComponent<ShowsStarted>();
            engine::Object& board = canvas.addChild("Board");
            // Numbers the buttons Letter0 to Letter4, since the letters themselves are not used as
            // object names.
            int n = 0;
            for (const char* letter : {"H", "E", "L", "L·L", "O"}) {
                // The letter is captured as a pointer, which is fine because it points to a string
                // literal that lives as long as the program.
                button(board, "Letter" + std::to_string(n++), letter).onClick().addListener([this, letter] {
                    heard += letter;
                    // The blank separates the taps, so that one tap of "L·L" cannot be taken for
                    // several.
                    heard += ' ';
                });
            }
            button(canvas, "Off", "X").setInteractable(false);
            canvas.addComponent<Listener>().heard = &heard;
            return roots;
        });
    }

    int run(const std::string& script) {
        std::istringstream in(script);
        return ScriptRunner(out, err).run(in);
    }

    // Declared first, so the context exists before SetUp registers the screens in it and is torn
    // down after the other members.
    engine::ScopedContext scope;
    std::ostringstream out;
    std::ostringstream err;
    std::string heard;
    Listener* menuListener = nullptr;
};

// Each reading step prints one line, and a tab or line feed inside a value is written as \t or \n
// to keep it so. The echo step prints its text without a path and keeps both blanks between the
// words.
TEST_F(ScriptRunnerTest, ReadingStepsPrintPathATabAndTheValue) {
    EXPECT_EQ(run("open Menu\n"
                  "scene\n"
                  "text Canvas/Title\n"
                  "text Canvas/Open\n"
                  "active Canvas/Hidden\n"
                  "active Canvas/Picture\n"
                  "interactable Canvas/Open\n"
                  "fill Canvas/Picture\n"
                  "echo two  words\n"),
              0);
    EXPECT_EQ(out.str(),
              "scene\tMenu\n"
              "Canvas/Title\tMenu\\tone\\ntwo\n"
              "Canvas/Open\tOpen\n"
              "Canvas/Hidden\tfalse\n"
              "Canvas/Picture\ttrue\n"
              "Canvas/Open\ttrue\n"
              "Canvas/Picture\t0.25\n"
              "two  words\n");
    EXPECT_EQ(err.str(), "");
}

// The listing starts at the named object and gives full paths. The fourth column appears for the
// label, which has a text, and not for the button.
TEST_F(ScriptRunnerTest, TreePrintsEachObjectItsStateComponentsAndText) {
    EXPECT_EQ(run("open Menu\ntree Canvas/Open\n"), 0);
    EXPECT_EQ(out.str(),
              "Canvas/Open\tactive\tButton\n"
              "Canvas/Open/Label\tactive\tText\tOpen\n");
}

// A string value runs to the end of the line, so "two words" needs no quotes. An integer read
// after its deletion gives 0.
TEST_F(ScriptRunnerTest, PreferencesAreStoredReadAndDeleted) {
    EXPECT_EQ(run("pref set coins int 12\n"
                  "pref set speed float 1.5\n"
                  "pref set name string two words\n"
                  "pref get coins int\n"
                  "pref get speed float\n"
                  "pref get name string\n"
                  "pref delete coins\n"
                  "pref get coins int\n"),
              0);
    EXPECT_EQ(out.str(), "coins\t12\nspeed\t1.5\nname\ttwo words\ncoins\t0\n");
}

TEST_F(ScriptRunnerTest, CommentsAndBlankLinesAreSkippedButCounted) {
    // The bad step is the sixth line: a comment, an empty line, one of white space, an indented
    // comment and the echo come before it. The echo line ends in CRLF, and the output "a" without
    // a carriage return shows that the ending is stripped.
    EXPECT_EQ(run("# a comment\n\n   \t\n  # indented\r\necho a\r\nnope\n"), 2);
    EXPECT_EQ(out.str(), "a\n");
    EXPECT_EQ(err.str(), "septet: script line 6: unknown step \"nope\"\n");
}

// A step that opens another screen runs one more frame, so the next step
// sees the new screen started; a step that opens none runs one frame.
TEST_F(ScriptRunnerTest, AClickThatOpensAScreenLetsItStartBeforeTheNextStep) {
    EXPECT_EQ(run("open Menu\nclick Canvas/Open\nscene\ntext Canvas/Title\n"), 0);
    EXPECT_EQ(out.str(), "scene\tBoard\nCanvas/Title\tstarted\n");
}

TEST_F(ScriptRunnerTest, AnInputStepThatOpensNoScreenRunsOneFrame) {
    ASSERT_EQ(run("open Menu\n"), 0);
    // The second script has no open step, so the same listener keeps counting. Three steps must
    // add exactly three frames, even the click on an object that has no button.
    const int before = menuListener->frames;
    ASSERT_EQ(run("click Canvas/Picture\nkey escape\ntype x\n"), 0);
    EXPECT_EQ(menuListener->frames, before + 3);
}

TEST_F(ScriptRunnerTest, TypedTextAndKeysReachTheScreen) {
    EXPECT_EQ(run("open Menu\ntype héllo wörld\nkey enter\n"), 0);
    EXPECT_EQ(heard, "héllo wörld<enter>");
}

// The single "L" button is tapped twice for the double letter, and each tap leaves its letter and
// a blank before Enter arrives.
TEST_F(ScriptRunnerTest, WordTapsTheLettersInOrderThenPressesEnter) {
    EXPECT_EQ(run("open Board\nword HELLO\n"), 0);
    EXPECT_EQ(heard, "H E L L O <enter>");
}

// After H and E both "L" and "L·L" fit. Taking the short one would leave "·LO", which no button
// can continue.
TEST_F(ScriptRunnerTest, WordTakesTheLongestLetterAButtonShows) {
    EXPECT_EQ(run("open Board\nword HEL·LO\n"), 0);
    EXPECT_EQ(heard, "H E L·L O <enter>");
}

// É and È tap E, Ó and Ö tap O, while the middle dot of "L·L" is not dropped as if it were an
// accent.
TEST_F(ScriptRunnerTest, WordSpelledWithAccentsTapsThePlainLetters) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"HÉLLÓ", "H E L L O <enter>"},
        {"HÈL·LÖ", "H E L·L O <enter>"},
    };
    for (const auto& [word, taps] : cases) {
        heard.clear();
        EXPECT_EQ(run("open Board\nword " + word + "\n"), 0) << word << err.str();
        EXPECT_EQ(heard, taps) << word;
    }
}

// H and E could be tapped in "HEX", yet nothing is heard, not even Enter: the whole word has to be
// matched before the first tap. "hello" fails because case is not folded, and "HEZ" because no
// button has a Z.
TEST_F(ScriptRunnerTest, WordWithALetterNoPressableButtonShowsTapsNothing) {
    // "X" is shown, but on a button that cannot be pressed.
    for (const char* word : {"HEX", "hello", "HEZ", "héllo", "HÉX"}) {
        heard.clear();
        err.str("");
        EXPECT_EQ(run(std::string("open Board\nword ") + word + "\n"), 2) << word;
        EXPECT_EQ(heard, "") << word;
        // Only the start of the message is compared, since the rest depends on the word.
        EXPECT_NE(err.str().find("septet: script line 2: no button shows the letter at"), std::string::npos)
            << err.str();
    }
}

// The step under test is the second line, after a valid open, and the echo behind it proves that
// the run stops there. The number cases sit just past their limits: 3601 seconds against 3600, and
// 216001 frames against 216000.
TEST_F(ScriptRunnerTest, MalformedStepsStopTheRunWithOneLineAndStatusTwo) {
    struct Case {
        std::string step;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"dance", "unknown step \"dance\""},
        {"open", "\"open\" needs 1 argument(s)"},
        {"open Nowhere", "no screen is named \"Nowhere\""},
        {"click Canvas/None", "no object at \"Canvas/None\""},
        {"text Canvas/Picture", "no text at \"Canvas/Picture\""},
        {"interactable Canvas/Title", "no button at \"Canvas/Title\""},
        {"fill Canvas/Title", "no image at \"Canvas/Title\""},
        {"key f1", "unknown key \"f1\""},
        {"wait soon", "bad number of seconds \"soon\""},
        {"wait -1", "cannot wait a negative time"},
        {"wait 3601", "cannot wait more than 3600 seconds in one step"},
        {"frames 1.5", "bad number of frames \"1.5\""},
        {"frames -1", "cannot run a negative number of frames"},
        {"frames 216001", "cannot run more than 216000 frames in one step"},
        {"pref get key", "use: pref get KEY TYPE, pref set KEY TYPE VALUE or pref delete KEY"},
        {"pref get key bool", "unknown type \"bool\""},
        {"fetcher frames=0", "bad fetch setting \"frames=0\" (frames=1..600, fail=0..1000)"},
        {"pref set key int many", "bad integer \"many\""},
        {"word", "\"word\" needs 1 argument(s)"},
    };
    for (const Case& c : cases) {
        out.str("");
        err.str("");
        EXPECT_EQ(run("open Menu\n" + c.step + "\necho not reached\n"), 2) << c.step;
        EXPECT_EQ(err.str(), "septet: script line 2: " + c.message + "\n") << c.step;
        EXPECT_EQ(out.str(), "") << c.step;
    }
}

TEST_F(ScriptRunnerTest, ALineLongerThanTheLimitStopsTheRun) {
    // One byte over the limit is enough. The first echo has already printed by then, so lines are
    // carried out before the later ones are checked.
    EXPECT_EQ(run("echo a\n" + std::string(ScriptRunner::maxLineBytes + 1, 'x') + "\necho b\n"), 2);
    EXPECT_EQ(out.str(), "a\n");
    // Searching backwards from position 0 makes this a test of the beginning only. The limit is
    // written out as 65536 here, so a change of maxLineBytes has to be made in this text too.
    EXPECT_EQ(err.str().rfind("septet: script line 2 is longer than 65536 bytes: \"xxx", 0), 0u) << err.str();
}

TEST_F(ScriptRunnerTest, TheGameQuittingEndsTheRunWithStatusZero) {
    EXPECT_EQ(run("open Menu\nfill Canvas/Picture\n"), 0);
    // Quitting between two runs lets the next run carry out its first step and then stop, so "b"
    // is not printed. The error text is not cleared before, so the comparison below also shows
    // that the first run wrote none.
    engine::ctx().quit();
    out.str("");
    EXPECT_EQ(run("echo a\necho b\n"), 0);
    EXPECT_EQ(out.str(), "a\n");
    EXPECT_EQ(err.str(), "septet: the game quit at script line 1\n");
}

}  // namespace
