/*
 * Drives the keyboard focus as a player would: a test builds controls on a screen, feeds keys,
 * taps or text to the input, ticks the world one frame and looks at which control has the focus.
 * Presses are recorded by name through the buttons' click listeners, so a test can tell a key that
 * pressed a control from one left to the screen. Input takes effect only in a tick, so each change
 * needs a frame before its check. Positions have y up and are the centres of the controls, and the
 * expected orders follow from them.
 */
#include "engine/ui/KeyboardFocus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Layer.h"
#include "engine/core/World.h"
#include "engine/render/DisplayListBuilder.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

class KeyboardFocusTest : public ::testing::Test {
protected:
    KeyboardFocusTest() { screen_ = &engine::world().addRoot(std::make_unique<engine::Object>("Screen")); }

    // A button at a centre offset, 100 by 60, counting its presses.
    engine::Object& button(engine::Object& parent, const std::string& name, float x, float y,
                           const std::string& text = "") {
        engine::Object& object = parent.addChild(name);
        object.transform().localPosition = {x, y, 0};
        object.transform().size = {100, 60};
        object.addComponent<engine::Button>().onClick().addListener([this, name] { pressed_.push_back(name); });
        // Without a text there is no label child, and the control's spoken label falls back on its
        // name.
        if (!text.empty()) {
            engine::Object& label = object.addChild("Text");
            label.addComponent<engine::Text>().setText(text);
        }
        return object;
    }
    // Starts inactive, so a test can fill it and run frames before it opens; setActive(true) and a
    // frame then open it.
    engine::Object& layer(const std::string& name) {
        engine::Object& object = screen_->addChild(name);
        object.addComponent<engine::Layer>();
        object.setActive(false);
        return object;
    }
    // Ticks once, so that a getKeyDown check straight after it still sees this key, unless the
    // focus took it.
    void press(engine::Key key) {
        engine::ctx().input().pressKey(key);
        frame();
    }
    void frame() { engine::world().tick(1.0f / 60); }
    // Gives "none" when nothing has the focus, so that tests can compare plain strings.
    std::string focused() {
        engine::Object* object = engine::world().focus().focused(engine::world());
        return object ? object->name() : "none";
    }
    // The names Tab reaches, one press each, from where the focus is.
    std::vector<std::string> tabs(int count, engine::Key key = engine::Key::Tab) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            press(key);
            names.push_back(focused());
        }
        return names;
    }

    engine::ScopedContext scope_;
    engine::Object* screen_ = nullptr;
    std::vector<std::string> pressed_;
};

TEST_F(KeyboardFocusTest, TabGoesThroughTheControlsInReadingOrderAndWraps) {
    // Built out of order: rows from the top (y up), each row from the left.
    button(*screen_, "BottomRight", 200, -300);
    button(*screen_, "TopRight", 150, 400);
    button(*screen_, "Middle", 0, 0);
    button(*screen_, "TopLeft", -150, 400);
    button(*screen_, "BottomLeft", -200, -300);
    // At y 200 it would come between TopRight and Middle if inactive controls counted.
    engine::Object& hidden = button(*screen_, "Hidden", 0, 200);
    hidden.setActive(false);
    frame();
    EXPECT_EQ(focused(), "none") << "a screen without a start control starts without focus";
    press(engine::Key::Right);
    EXPECT_EQ(focused(), "none") << "an arrow moves no focus that is not there";
    EXPECT_TRUE(engine::ctx().input().getKeyDown(engine::Key::Right)) << "the screen has the arrow";
    EXPECT_EQ(tabs(6), (std::vector<std::string>{"TopLeft", "TopRight", "Middle", "BottomLeft", "BottomRight",
                                                 "TopLeft"}));
    // The six Tabs ended on TopLeft, the first control, so the first step back wraps to the last
    // one.
    EXPECT_EQ(tabs(2, engine::Key::BackTab), (std::vector<std::string>{"BottomRight", "BottomLeft"}));
}

TEST_F(KeyboardFocusTest, ArrowsMoveToTheNearestControlThatWay) {
    // A plus shape around a centre, with a far control straight below.
    button(*screen_, "Centre", 0, 0);
    button(*screen_, "Up", 0, 200);
    button(*screen_, "Left", -200, 0);
    button(*screen_, "Right", 200, 20);
    button(*screen_, "Down", 30, -200);
    button(*screen_, "FarDown", 0, -600);
    button(*screen_, "Start", -600, 600).addComponent<engine::FocusStart>();
    frame();
    EXPECT_EQ(focused(), "Start");
    // From Start at (-600, 600), Up lies 600 right and 400 down, Left 400 right and 600 down. Both
    // are equally far in a straight line, so leaning less off the arrow's way decides for Up.
    press(engine::Key::Right);
    EXPECT_EQ(focused(), "Up") << "the nearest to the right, leaning least";
    press(engine::Key::Down);
    EXPECT_EQ(focused(), "Centre");
    struct Case {
        engine::Key key;
        const char* to;
    };
    for (const Case& c : {Case{engine::Key::Up, "Up"}, Case{engine::Key::Left, "Left"}, Case{engine::Key::Right, "Right"},
                          Case{engine::Key::Down, "Down"}}) {
        press(c.key);
        EXPECT_EQ(focused(), c.to);
        // The opposite key must lead back, so that the next case starts from Centre again. From
        // Right at (200, 20), Down is nearer sideways (170 against 200) but 220 off the line, so
        // Centre wins.
        press(c.key == engine::Key::Up     ? engine::Key::Down
              : c.key == engine::Key::Down ? engine::Key::Up
              : c.key == engine::Key::Left ? engine::Key::Right
                                           : engine::Key::Left);
        EXPECT_EQ(focused(), "Centre") << "and back";
    }
    press(engine::Key::Down);
    // The first press went to Down; this one goes on to FarDown, 400 lower and 30 to the side.
    press(engine::Key::Down);
    EXPECT_EQ(focused(), "FarDown");
    press(engine::Key::Down);
    EXPECT_EQ(focused(), "FarDown") << "nothing further that way: the focus stays";
}

TEST_F(KeyboardFocusTest, EnterAndSpacePressTheFocusedControlAndTakeTheKey) {
    button(*screen_, "Play", 0, 0).addComponent<engine::FocusStart>();
    button(*screen_, "Other", 0, -200);
    frame();
    press(engine::Key::Return);
    EXPECT_EQ(pressed_, std::vector<std::string>{"Play"}) << "the start control takes Enter before any Tab";
    press(engine::Key::Tab);
    engine::ctx().input().pressKey(engine::Key::Space);
    engine::world().tick(1.0f / 60);
    EXPECT_EQ(pressed_, (std::vector<std::string>{"Play", "Other"}));
    EXPECT_FALSE(engine::ctx().input().getKeyDown(engine::Key::Space)) << "the screen does not see it as well";
}

TEST_F(KeyboardFocusTest, AFocusThePlayerHasNotSeenLeavesEnterToTheScreen) {
    engine::Object& card = layer("Card");
    button(card, "Close", 0, 0);
    frame();
    card.setActive(true);
    frame();
    EXPECT_EQ(focused(), "Close") << "a layer starts on its first control";
    // The tap lands on the card and not on its button: it counts as use of the pointer but presses
    // nothing.
    engine::ctx().input().tap(card);
    frame();
    engine::ctx().input().pressKey(engine::Key::Return);
    engine::world().tick(1.0f / 60);
    EXPECT_TRUE(pressed_.empty()) << "after a pointer the ring is hidden, and Enter is not the card's";
    EXPECT_TRUE(engine::ctx().input().getKeyDown(engine::Key::Return));
    press(engine::Key::Return);
    EXPECT_EQ(pressed_, std::vector<std::string>{"Close"}) << "the key showed the ring: the next Enter presses";
}

TEST_F(KeyboardFocusTest, ALayerThatOpensByItselfAnswersTheFirstEnter) {
    engine::Object& question = layer("Question");
    button(question, "No", -100, 0);
    button(question, "Yes", 100, 0);
    frame();
    question.setActive(true);
    frame();
    // The ring is hidden here too, but no pointer was used: a hidden ring alone does not keep
    // Enter from the start control.
    ASSERT_FALSE(engine::world().focus().ringShown());
    press(engine::Key::Return);
    EXPECT_EQ(pressed_, std::vector<std::string>{"No"}) << "its start control, before any other key";
}

TEST_F(KeyboardFocusTest, TypedTextLeavesTheFocus) {
    button(*screen_, "Hint", 0, 0);
    frame();
    press(engine::Key::Tab);
    EXPECT_EQ(focused(), "Hint");
    engine::ctx().input().typeText(" ");
    frame();
    EXPECT_EQ(focused(), "Hint") << "a blank is the Space key's text, not typing";
    engine::ctx().input().typeText("a");
    frame();
    EXPECT_EQ(focused(), "none");
    // With the focus gone, Enter has no control to press, though Hint is still on the screen.
    engine::ctx().input().pressKey(engine::Key::Return);
    engine::world().tick(1.0f / 60);
    EXPECT_TRUE(pressed_.empty());
}

TEST_F(KeyboardFocusTest, ALayerTrapsTheFocusAndGivesItBackWhenItCloses) {
    button(*screen_, "Opener", 0, 300);
    button(*screen_, "Below", 0, -300);
    engine::Object& dialog = layer("Dialog");
    button(dialog, "No", -100, 0);
    // No comes first in reading order, so a focus on Yes shows that the start control goes before
    // it.
    button(dialog, "Yes", 100, 0).addComponent<engine::FocusStart>();
    frame();
    press(engine::Key::Tab);
    ASSERT_EQ(focused(), "Opener");
    dialog.setActive(true);
    frame();
    EXPECT_EQ(focused(), "Yes") << "a layer starts on its start control";
    // Tab wraps from Yes to No inside the dialog and does not reach Opener or Below.
    EXPECT_EQ(tabs(3), (std::vector<std::string>{"No", "Yes", "No"})) << "only the top layer's controls";
    dialog.setActive(false);
    frame();
    EXPECT_EQ(focused(), "Opener");
}

TEST_F(KeyboardFocusTest, AControlThatShowsLaterTakesTheFocusOfALayerTabFoundEmpty) {
    button(*screen_, "Play", 0, 0).addComponent<engine::FocusStart>();
    engine::Object& card = layer("Card");
    engine::Object& close = button(card, "Close", 0, 0);
    close.setActive(false);
    frame();
    card.setActive(true);
    frame();
    // The focus does not fall back to Play under the open card, though Play is a start control.
    EXPECT_EQ(tabs(2), (std::vector<std::string>{"none", "none"})) << "nothing to go to yet";
    // No key is pressed from here until the focus is checked: the control gets it just by showing.
    close.setActive(true);
    frame();
    EXPECT_EQ(focused(), "Close");
    press(engine::Key::Return);
    EXPECT_EQ(pressed_, std::vector<std::string>{"Close"});
}

TEST_F(KeyboardFocusTest, FocusScrollsAListEntryIntoView) {
    engine::Object& area = screen_->addChild("List");
    // The view is 200 high and shows a fifth of the content, so it spans y 100 to -100 on the
    // screen.
    area.transform().size = {300, 200};
    auto& scroll = area.addComponent<engine::ScrollRect>();
    engine::Object& content = area.addChild("Content");
    content.transform().size = {300, 1000};
    scroll.setContent(&content);
    // Entries 100 high from the content's top edge (its centre is 0).
    for (int i = 0; i < 10; ++i) button(content, "Entry" + std::to_string(i), 0, 450.0f - 100.0f * i);
    // Entry0 has y 450 within the content, more than the 200 here, so sorting by raw positions
    // would wrongly put the entries first.
    button(*screen_, "Above", 0, 200);
    frame();
    press(engine::Key::Tab);
    EXPECT_EQ(focused(), "Above") << "the list reads at its own place";
    // At offset 0 the content's top is at the view's top, y 100, so Entry0 is drawn at y 50. Raw
    // positions would offer Entry3, at 150, instead.
    press(engine::Key::Down);
    EXPECT_EQ(focused(), "Entry0") << "the entry drawn first below, not the one the content's position says";
    // Entry0 spans 20 to 80 from the top, wholly within the view, so nothing scrolls.
    EXPECT_FLOAT_EQ(scroll.offset(), 0.0f);
    for (int i = 0; i < 4; ++i) press(engine::Key::Down);
    EXPECT_EQ(focused(), "Entry4");
    // Entry4 spans 420 to 480 from the top (60 high): its bottom edge is at
    // the view's bottom.
    EXPECT_FLOAT_EQ(scroll.offset(), 480.0f - 200.0f);
    // Entry3 spans 320 to 380 and is in view at offset 280, so this step does not scroll. Entry2
    // then brings the offset to 220 and Entry1 to 120, each by its top edge.
    press(engine::Key::BackTab);
    press(engine::Key::BackTab);
    press(engine::Key::BackTab);
    EXPECT_EQ(focused(), "Entry1");
    EXPECT_FLOAT_EQ(scroll.offset(), 120.0f) << "its top edge at the view's top";
    // At offset 120 Entry0 is drawn at y 170 and Entry1 at 70, so Entry0 is nearer than Above at
    // 200, although it lies outside the view.
    press(engine::Key::Up);
    EXPECT_EQ(focused(), "Entry0") << "drawn where the scrolled content puts it";
}

TEST_F(KeyboardFocusTest, TheLabelIsTheSpokenLabelElseTheShownTextsElseTheName) {
    engine::Object& texts = button(*screen_, "Daily", 0, 0, "Today");
    // The line break is spoken as a blank, and the two texts are joined with a comma.
    texts.addChild("Count").addComponent<engine::Text>().setText("3 /\n20");
    engine::Object& picture = button(*screen_, "ButtonMenu", 0, 100);
    EXPECT_EQ(engine::KeyboardFocus::labelOf(texts), "Today, 3 / 20");
    EXPECT_EQ(engine::KeyboardFocus::labelOf(picture), "ButtonMenu");
    engine::Object& card = button(*screen_, "RandomLevel", 0, -200, "Random level");
    button(card, "ButtonReplace", 0, -20, "Change letters");
    EXPECT_EQ(engine::KeyboardFocus::labelOf(card), "Random level") << "a control inside is named by itself";
    picture.addComponent<engine::SpokenLabel>().text = [] { return std::string("Menu"); };
    EXPECT_EQ(engine::KeyboardFocus::labelOf(picture), "Menu");
}

TEST_F(KeyboardFocusTest, TheRingIsDrawnAroundTheFocusedControlOnceAKeyMovedIt) {
    button(*screen_, "Play", 0, 0).addComponent<engine::FocusStart>();
    frame();
    const engine::Letterbox box(1080, 1920);
    // Builds the whole display list anew at each call, so the difference between two counts is
    // what the ring adds.
    const auto count = [&] { return engine::DisplayListBuilder(box).build(engine::world()).items().size(); };
    // Play already has the focus here, but no key has shown the ring yet.
    const std::size_t plain = count();
    press(engine::Key::Tab);
    EXPECT_EQ(count(), plain + 8) << "two bands of four bars";
    engine::ctx().input().tap(*screen_->find("Play"));
    frame();
    EXPECT_EQ(count(), plain) << "a pointer hides it";
}

}  // namespace
