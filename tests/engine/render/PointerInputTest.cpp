/*
 * Feeds pointer and key events to the input layer and checks a button's state, its clicks and the
 * keys seen by the world. Each pointer call is given the display list, which decides what lies
 * under the pointer. Effects such as clicks are checked after a frame has ticked, so the calls run
 * as move, press, release, then frame.
 */
#include "engine/render/PointerInput.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Context.h"
#include "engine/render/DisplayListBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

using engine::Button;
using engine::Key;
using engine::Object;

// One button centred on pixel (270, 280) of a 540 x 960 output.
class PointerInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto root = std::make_unique<Object>("Canvas");
        root->transform().size = {1080, 1920};
        Object& o = root->addChild("A");
        // 400 units up at half scale is 200 pixels above the centre: 480 - 200 = 280. The button
        // covers 150 x 75 pixels around it.
        o.transform().localPosition = {0, 400, 0};
        o.transform().size = {300, 150};
        o.addComponent<engine::Image>();
        button = &o.addComponent<Button>();
        button->onClick().addListener([this] { ++clicks; });
        engine::world().addRoot(std::move(root));
        // Built once, after the tree is in the world. No test moves anything, so it stays valid
        // throughout.
        shown = engine::DisplayListBuilder(engine::Letterbox(540, 960)).build(engine::world());
    }
    void frame() { engine::world().tick(1.0f / 60); }

    engine::ScopedContext scope;
    engine::PointerInput input;
    engine::DisplayList shown;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(PointerInputTest, AFingerHighlightsOnlyWhileDownAndTapsOnLifting) {
    // The last argument says the pointer is a finger, which cannot hover, so moving it over the
    // button changes nothing.
    input.move({270, 280}, shown, true);
    EXPECT_EQ(button->state(), Button::State::Normal);
    EXPECT_TRUE(input.press({270, 280}, shown));
    // The finger drifts by a few pixels but stays on the button, so lifting it still counts as a
    // tap.
    input.move({272, 281}, shown, true);
    EXPECT_TRUE(input.release({272, 281}, shown, true));
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->state(), Button::State::Normal);
}

TEST_F(PointerInputTest, AMouseHighlightsWhatItHoversAndKeepsItAfterAClick) {
    input.move({270, 280}, shown, false);
    EXPECT_EQ(button->state(), Button::State::Highlighted);
    input.press({270, 280}, shown);
    input.release({270, 280}, shown, false);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->state(), Button::State::Highlighted);
}

TEST_F(PointerInputTest, AReleaseWithoutAPressIsNoInput) {
    EXPECT_FALSE(input.release({270, 280}, shown, false));
    frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerInputTest, OnlyBackspaceAndTheArrowsRepeatWhenHeld) {
    struct Case {
        Key key;
        bool repeats;
    };
    for (const Case& c : {Case{Key::Escape, false}, Case{Key::Return, false}, Case{Key::Space, false},
                          Case{Key::Backspace, true}, Case{Key::Left, true}, Case{Key::Down, true}}) {
        // The second argument marks a repeat from a held key. The result says whether it was
        // taken, and getKeyDown() must agree after the frame.
        EXPECT_EQ(input.key(c.key, true), c.repeats) << static_cast<int>(c.key);
        frame();
        EXPECT_EQ(engine::ctx().input().getKeyDown(c.key), c.repeats) << static_cast<int>(c.key);
    }
}

}  // namespace
