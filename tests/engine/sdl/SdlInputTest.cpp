/*
 * Feeds hand-filled SDL events to SdlInput over a small scene and checks which button, list or key
 * they reach. The input is handed the display list last built, so frame() ticks the world and then
 * rebuilds that list for the next event. Hover states are read straight after an event, while
 * clicks, scroll offsets, keys and text are read after a frame.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/core/Context.h"
#include "engine/render/DisplayListBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Object;

// SDL_Event is a union that starts out with no set value, so zeroing it first gives the fields a
// test does not fill, such as the time stamp, a fixed zero. The event makers below do the same.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives a turn both as whole notches in y and as a float in preciseY. Both are filled alike; a
// fraction such as 0.5 would be 0 in y, since the cast drops it.
SDL_Event wheel(int x, int y, float notches) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = notches;
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

SDL_Event keyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// On a 540 x 960 output (half a pixel a unit): button A left of the
// centre, button B right of it, and a list below them whose content holds
// button C.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto root = std::make_unique<Object>("Canvas");
        root->transform().size = {1080, 1920};
        a = &addButton(*root, "A", -200, 400, clicksA);
        b = &addButton(*root, "B", 200, 400, clicksB);
        list = &root->addChild("List");
        list->transform().size = {1000, 800};
        list->transform().localPosition = {0, -300, 0};
        scroll = &list->addComponent<engine::ScrollRect>();
        Object& content = list->addChild("Content");
        content.transform().size = {1000, 0};
        scroll->setContent(&content);
        scroll->setContentHeight(2000);
        // The content's top lies at the list's top and its centre 1000 units lower, so C at 900
        // above the centre is 100 units, or 50 pixels, below pixel 430.
        c = &addButton(content, "C", 0, 900, clicksC);
        // The pointers kept above stay good: moving the unique_ptr hands over the tree without
        // moving its objects.
        engine::world().addRoot(std::move(root));
        show();
    }

    Object& addButton(Object& parent, const char* name, float x, float y, int& clicks) {
        Object& o = parent.addChild(name);
        o.transform().localPosition = {x, y, 0};
        o.transform().size = {300, 150};
        o.addComponent<engine::Image>();
        o.addComponent<engine::Button>().onClick().addListener([&clicks] { ++clicks; });
        return o;
    }

    void show() { shown = engine::DisplayListBuilder(engine::Letterbox(540, 960)).build(engine::world()); }
    bool send(const SDL_Event& e, engine::Vec2 pixelsPerPoint = {1, 1}) { return input.handle(e, shown, pixelsPerPoint); }
    void frame() {
        engine::world().tick(1.0f / 60);
        show();
    }
    engine::Button* button(Object* o) { return o->getComponent<engine::Button>(); }

    engine::ScopedContext scope;
    engine::SdlInput input;
    engine::DisplayList shown;
    Object* a = nullptr;
    Object* b = nullptr;
    Object* c = nullptr;
    Object* list = nullptr;
    engine::ScrollRect* scroll = nullptr;
    int clicksA = 0, clicksB = 0, clicksC = 0;
};

// A is centred on pixel (170, 280), B on (370, 280).
TEST_F(SdlInputTest, PressAndReleaseOverTheSameButtonClicksIt) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 170, 280));
    frame();
    EXPECT_EQ(button(a)->state(), engine::Button::State::Pressed);
    // Five pixels off the press but still inside A, which reaches 75 pixels sideways and 37.5 up
    // and down from its centre.
    send(mouseButton(SDL_MOUSEBUTTONUP, 175, 285));
    frame();
    EXPECT_EQ(clicksA, 1);
    EXPECT_NE(button(a)->state(), engine::Button::State::Pressed);
}

TEST_F(SdlInputTest, ReleasingOverAnotherButtonClicksNeitherAndLetsGoOfTheFirst) {
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 170, 280));
    send(mouseButton(SDL_MOUSEBUTTONUP, 370, 280));
    frame();
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 0);
    EXPECT_NE(button(a)->state(), engine::Button::State::Pressed);
}

// No frame() here: the highlight has to change while the event is handled, without waiting for a
// tick.
TEST_F(SdlInputTest, TheHoveredButtonIsHighlightedUntilThePointerMovesOffOrLeaves) {
    send(motion(170, 280));
    EXPECT_EQ(button(a)->state(), engine::Button::State::Highlighted);
    send(motion(370, 280));
    EXPECT_EQ(button(a)->state(), engine::Button::State::Normal);
    EXPECT_EQ(button(b)->state(), engine::Button::State::Highlighted);
    input.pointerLeft();
    EXPECT_EQ(button(b)->state(), engine::Button::State::Normal);
}

TEST_F(SdlInputTest, PointsAreConvertedToPixelsOnHighDensityScreens) {
    // Window of 270 x 480 points drawn at 540 x 960 pixels.
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 85, 140), {2, 2});
    // Twice (85, 140) is (170, 280), the centre of A. Taken as pixels the point would miss A,
    // whose left edge is at 95.
    send(mouseButton(SDL_MOUSEBUTTONUP, 85, 140), {2, 2});
    frame();
    EXPECT_EQ(clicksA, 1);
}

TEST_F(SdlInputTest, TheWheelScrollsTheListUnderThePointerOnly) {
    // The list spans pixels 430..830 vertically.
    EXPECT_TRUE(send(wheel(270, 600, -2)));  // towards the user: further down
    frame();
    EXPECT_FLOAT_EQ(scroll->offset(), 2 * engine::SdlInput::wheelStep);
    EXPECT_TRUE(send(wheel(270, 600, 1)));
    frame();
    EXPECT_FLOAT_EQ(scroll->offset(), engine::SdlInput::wheelStep);
    // The result tells whether a list took the turn. There is none under A, so it is false and the
    // offset stays at one step.
    EXPECT_FALSE(send(wheel(170, 280, -1)));  // over button A
    frame();
    EXPECT_FLOAT_EQ(scroll->offset(), engine::SdlInput::wheelStep);
}

TEST_F(SdlInputTest, ADragScrollsWithThePointerAndIsNoClick) {
    // C is centred on pixel (270, 480), inside the list (pixels 430..830).
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 480));
    send(motion(270, 470));  // 20 units: still a press
    frame();
    EXPECT_FLOAT_EQ(scroll->offset(), 0);
    EXPECT_EQ(button(c)->state(), engine::Button::State::Pressed);
    send(motion(270, 430));  // 100 units up: a drag
    // Pixel 380 is above the list, whose top edge is at 430, yet the drag goes on: the list that
    // was pressed keeps following the pointer.
    send(motion(270, 380));
    frame();
    // The content sticks to the pointer from the press on: 100 pixels.
    EXPECT_FLOAT_EQ(scroll->offset(), 200);
    EXPECT_NE(button(c)->state(), engine::Button::State::Pressed);
    send(mouseButton(SDL_MOUSEBUTTONUP, 270, 380));
    frame();
    EXPECT_EQ(clicksC, 0);
}

// A list drawn twice as large scrolls half as many of its own units for
// the same drag, so that its content still sticks to the pointer.
TEST_F(SdlInputTest, AScaledListFollowsThePointerInItsOwnUnits) {
    list->transform().localScale = {2, 2, 1};
    // The new scale has to be in the display list before the press is matched against it.
    show();
    send(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 480));
    send(motion(270, 430));
    send(motion(270, 380));
    frame();
    // 100 pixels are 200 layout units, which at twice the scale are 100 of the list's own.
    EXPECT_FLOAT_EQ(scroll->offset(), 100);
    send(mouseButton(SDL_MOUSEBUTTONUP, 270, 380));
}

TEST_F(SdlInputTest, KeysAndTypedTextReachTheNextFrame) {
    EXPECT_TRUE(send(keyDown(SDLK_ESCAPE)));
    EXPECT_TRUE(send(keyDown(SDLK_BACKSPACE)));
    EXPECT_TRUE(send(keyDown(SDLK_KP_ENTER)));
    EXPECT_TRUE(send(keyDown(SDLK_SPACE)));
    // A key with no use here is left alone, which the caller learns from the false.
    EXPECT_FALSE(send(keyDown(SDLK_F5)));
    SDL_Event text;
    std::memset(&text, 0, sizeof text);
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "ç");
    EXPECT_TRUE(send(text));
    frame();
    const engine::Input& in = engine::ctx().input();
    for (engine::Key k : {engine::Key::Escape, engine::Key::Backspace, engine::Key::Return, engine::Key::Space})
        EXPECT_TRUE(in.getKeyDown(k));
    EXPECT_EQ(in.textThisFrame(), "ç");
}

// The true passed to keyDown marks the repeats SDL sends while a key stays down. For Escape a
// repeat is dropped, so holding the key cannot go back several times; for Backspace it counts as a
// new press.
TEST_F(SdlInputTest, AHeldBackKeyGoesBackOnceButAHeldBackspaceRepeats) {
    EXPECT_FALSE(send(keyDown(SDLK_ESCAPE, true)));
    EXPECT_TRUE(send(keyDown(SDLK_BACKSPACE, true)));
    frame();
    EXPECT_FALSE(engine::ctx().input().getKeyDown(engine::Key::Escape));
    EXPECT_TRUE(engine::ctx().input().getKeyDown(engine::Key::Backspace));
}

}  // namespace
