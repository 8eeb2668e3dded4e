/*
 * Checks a button on a small canvas: which taps count as clicks, which state it shows and which
 * colour belongs to that state. The fixture builds the objects, hands them to the world and counts
 * clicks with a listener of its own. Input goes in through the context and the tests look at its
 * effect after running a frame, while flags and colours set directly on the button are read back
 * at once. Many taps aim at the label, a child of the button, to show that they reach the button
 * above it.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Context.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/MemoryLog.h"

namespace {

// Canvas / ButtonPlay (Image, Button) / Label (Text)
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto canvas = std::make_unique<engine::Object>("Canvas");
        engine::Object& b = canvas->addChild("ButtonPlay");
        image = &b.addComponent<engine::Image>();
        button = &b.addComponent<engine::Button>();
        label = &b.addChild("Label");
        label->addComponent<engine::Text>().setText("Play");
        buttonObject = &b;
        // The world owns the objects from here on. Moving the pointer does not move what it points
        // to, so the addresses kept in the fixture stay good.
        engine::world().addRoot(std::move(canvas));
        button->onClick().addListener([this] { ++clicks; });
        frame();
    }
    void frame() { engine::world().tick(1.0f / 60); }
    // Runs one frame after the tap, so that callers can check its effect as soon as this returns.
    void tap(engine::Object& target) {
        engine::ctx().input().tap(target);
        frame();
    }

    engine::ScopedContext scope;
    engine::Object* buttonObject = nullptr;
    engine::Object* label = nullptr;
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ATapOnTheButtonOrItsLabelClicks) {
    tap(*buttonObject);
    EXPECT_EQ(clicks, 1);
    tap(*label);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->state(), engine::Button::State::Normal) << "released after the tap";
}

TEST_F(ButtonTest, ClicksOnlyWhenActiveEnabledAndInteractable) {
    struct Case {
        const char* name;
        bool interactable, enabled, active;
        int clicks;
    };
    // Each row after the first switches off one condition, so a click that gets through points to
    // the condition that was ignored.
    const Case cases[] = {
        {"all on", true, true, true, 1},
        {"not interactable", false, true, true, 0},
        {"disabled", true, false, true, 0},
        {"hidden", true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        button->setInteractable(c.interactable);
        button->setEnabled(c.enabled);
        buttonObject->setActive(c.active);
        // The tap goes to the label, which is never switched off itself: in the "hidden" case it
        // is the parent that is inactive.
        tap(*label);
        EXPECT_EQ(clicks, c.clicks);
        // The cases share one button, so everything is switched on again before the next row.
        button->setInteractable(true);
        button->setEnabled(true);
        buttonObject->setActive(true);
    }
}

TEST_F(ButtonTest, ARemovedListenerIsNotCalled) {
    int other = 0;
    const engine::ListenerId id = button->onClick().addListener([&] { ++other; });
    tap(*buttonObject);
    EXPECT_TRUE(button->onClick().removeListener(id));
    tap(*buttonObject);
    EXPECT_EQ(other, 1);
    // The fixture's own listener stays registered and hears both taps; only the removed one stops
    // at 1.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndLaterFramesGoOn) {
    engine::MemoryLogSink& log = septet_test::installMemoryLog(*scope);
    // Added after the counting listener, which therefore runs before the throw. The second tap
    // shows that the button still works and that the failure is logged for each tap, not just
    // once.
    button->onClick().addListener([] { throw std::runtime_error("listener failed"); });
    tap(*buttonObject);
    tap(*buttonObject);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(log.count("listener failed"), 2u);
}

TEST_F(ButtonTest, TheStateFollowsThePointerAndTheInteractableFlag) {
    engine::ctx().input().pointer(engine::Input::PointerKind::Down, *label);
    frame();
    EXPECT_EQ(button->state(), engine::Button::State::Pressed);
    engine::ctx().input().pointer(engine::Input::PointerKind::Up, *label);
    frame();
    EXPECT_EQ(button->state(), engine::Button::State::Normal);
    EXPECT_EQ(clicks, 0) << "down and up alone are no click";

    button->setHighlighted(true);
    EXPECT_EQ(button->state(), engine::Button::State::Highlighted);
    // The highlight set above stays on during this press, and it is what shows again once the
    // button is enabled without the press.
    engine::ctx().input().pointer(engine::Input::PointerKind::Down, *label);
    frame();
    button->setInteractable(false);
    EXPECT_EQ(button->state(), engine::Button::State::Disabled);
    button->setInteractable(true);
    EXPECT_EQ(button->state(), engine::Button::State::Highlighted) << "disabling let go of the press";

    button->setInteractable(false);
    engine::ctx().input().pointer(engine::Input::PointerKind::Down, *label);
    frame();
    button->setInteractable(true);
    // The highlight is still on at this point, so the check only rules out Pressed and does not
    // ask for Normal.
    EXPECT_NE(button->state(), engine::Button::State::Pressed) << "a disabled button cannot be pressed";
}

TEST_F(ButtonTest, TheStateColourIsTheStatesTintTimesTheMultiplierUpToOne) {
    engine::ColorBlock colors;
    colors.normalColor = {0.5f, 0.4f, 0.3f, 1.0f};
    colors.pressedColor = {0.2f, 0.2f, 0.2f, 0.8f};
    colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1.0f};
    colors.disabledColor = {0.3f, 0.3f, 0.3f, 0.5f};
    struct Case {
        const char* name;
        bool pressed, highlighted, interactable;
        float multiplier;
        engine::Color expected;
    };
    // Each channel, alpha included, is the tint times the multiplier, capped at 1: normal doubled
    // gives 0.5 * 2 = 1.0 and 0.4 * 2 = 0.8, while the pressed alpha of 0.8 * 2 = 1.6 becomes 1.0.
    // The last row is pressed and disabled together and must use the disabled tint: 0.3 * 1.5 =
    // 0.45.
    const Case cases[] = {
        {"normal", false, false, true, 1.0f, {0.5f, 0.4f, 0.3f, 1.0f}},
        {"normal doubled", false, false, true, 2.0f, {1.0f, 0.8f, 0.6f, 1.0f}},
        {"pressed", true, false, true, 1.0f, {0.2f, 0.2f, 0.2f, 0.8f}},
        {"pressed doubled", true, false, true, 2.0f, {0.4f, 0.4f, 0.4f, 1.0f}},
        {"highlighted", false, true, true, 1.0f, {0.9f, 0.9f, 0.9f, 1.0f}},
        {"disabled", false, false, false, 1.0f, {0.3f, 0.3f, 0.3f, 0.5f}},
        {"disabled though pressed", true, false, false, 1.5f, {0.45f, 0.45f, 0.45f, 0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        colors.colorMultiplier = c.multiplier;
        button->setColors(colors);
        EXPECT_EQ(button->colors(), colors);
        button->setInteractable(true);
        button->setHighlighted(c.highlighted);
        // The press has to come before the button may be disabled, since a disabled button does
        // not take one. The handler is called directly, so no frame is needed.
        if (c.pressed) button->onPointerDown();
        button->setInteractable(c.interactable);
        const engine::Color got = button->stateColor();
        // Compared with a tolerance of a few float steps, because a product such as 0.3 * 1.5 need
        // not equal the written 0.45 exactly.
        EXPECT_FLOAT_EQ(got.r, c.expected.r);
        EXPECT_FLOAT_EQ(got.g, c.expected.g);
        EXPECT_FLOAT_EQ(got.b, c.expected.b);
        EXPECT_FLOAT_EQ(got.a, c.expected.a);
        // Ends the press so that it does not carry over into the next row.
        button->setInteractable(true);
        button->onPointerUp();
    }
}

TEST_F(ButtonTest, TheTargetGraphicIsItsOwnImageUnlessSet) {
    EXPECT_EQ(button->targetGraphic(), image);
    engine::Image& other = label->addComponent<engine::Image>();
    button->setTargetGraphic(&other);
    EXPECT_EQ(button->targetGraphic(), &other);
    // other refers to an image that is being destroyed, so it must not be used after this call;
    // the last check compares with the button's own image instead.
    engine::world().destroy(other);
    frame();
    EXPECT_EQ(button->targetGraphic(), image) << "a destroyed target falls back to the own image";
}

}  // namespace
