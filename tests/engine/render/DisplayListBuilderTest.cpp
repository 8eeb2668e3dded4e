/*
 * Builds small object trees in a scoped world, turns them into a display list for a fixed output
 * and checks which items come out, in what order, with which pixel rectangles, and which object a
 * point hits. The tests follow one path: add a root canvas, place children with images, texts,
 * buttons or scroll areas, then build and read the list. A list shows the tree as it stood when it
 * was built, so a test that changes an object builds again before checking. Items, owners and
 * targets are compared by index, which makes the order of adding objects part of what is tested.
 */
#include "engine/render/DisplayListBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using engine::DrawItem;
using engine::Object;
using engine::PixelRect;

// Compares field by field, so a failure names the coordinate that is off. EXPECT_FLOAT_EQ allows a
// few units in the last place, enough for rounding in the scaling but not for a visible shift.
void expectRect(const PixelRect& actual, const PixelRect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.w, expected.w);
    EXPECT_FLOAT_EQ(actual.h, expected.h);
}

// Sets the offset from the parent and the size, both in layout units, and returns the same object
// so that the call can be nested inside image() or followed by addComponent.
Object& place(Object& o, float x, float y, float w, float h) {
    o.transform().localPosition = {x, y, 0};
    o.transform().size = {w, h};
    return o;
}

// Adds a new image on each call, so call it once per object. White is the default because a tint
// multiplied into it comes out unchanged.
engine::Image& image(Object& o, engine::Color c = engine::Color::white()) {
    auto& i = o.addComponent<engine::Image>();
    i.setColor(c);
    return i;
}

// A 540 x 960 output: half a layout unit a pixel, canvas centre at (270, 480).
class DisplayListBuilderTest : public ::testing::Test {
protected:
    // The world takes ownership of the root, and the returned reference is to the object it now
    // holds. Calling this again adds a second root after the first, which the tests of root order
    // and layers rely on.
    Object& addCanvas() {
        auto root = std::make_unique<Object>("Canvas");
        root->transform().size = {1080, 1920};
        return engine::world().addRoot(std::move(root));
    }
    // Walks the world afresh on each call. The scale is 540 / 1080 = 0.5, and y is turned over on
    // the way: a centre at height y lands on pixel row 480 - y / 2.
    engine::DisplayList build() { return engine::DisplayListBuilder(engine::Letterbox(540, 960)).build(engine::world()); }

    // GoogleTest makes a new fixture for each test, so this exists before SetUp or the test body
    // adds its first root and goes after the test ends. The exact item counts below depend on no
    // roots being left from another test.
    engine::ScopedContext scope;
};

TEST_F(DisplayListBuilderTest, PositionsAreCentreOffsetsWithYUpAndScaleCarriesToChildren) {
    Object& canvas = addCanvas();
    Object& panel = place(canvas.addChild("Panel"), 100, 200, 200, 100);
    image(panel);
    panel.transform().localScale = {2, 2, 1};
    // The panel's scale applies to the child's offset as well as its size: the centre is (100 + 10
    // * 2, 200 - 10 * 2) = (120, 180), which is pixel (330, 390). At 20 * 2 * 0.5 = 20 pixels
    // wide, the dot starts at (320, 380).
    image(place(panel.addChild("Dot"), 10, -10, 20, 20));

    const auto list = build();
    ASSERT_EQ(list.items().size(), 2u);
    // Panel: centre (100, 200) → pixels (320, 380); 200 x 100 scaled by 2, halved.
    expectRect(list.items()[0].rect, {220, 330, 200, 100});
    // Dot: 20 units right and 20 down of the panel's centre, 40 x 40 units.
    expectRect(list.items()[1].rect, {320, 380, 20, 20});
}

TEST_F(DisplayListBuilderTest, ChildrenComeAfterParentsAndHiddenOrDisabledPartsAreLeftOut) {
    Object& canvas = addCanvas();
    Object& a = place(canvas.addChild("A"), 0, 0, 100, 100);
    image(a, {1, 0, 0, 1});
    auto& label = place(a.addChild("Label"), 0, 0, 100, 50).addComponent<engine::Text>();
    label.setText("Hola");
    Object& hidden = place(canvas.addChild("Hidden"), 0, 0, 100, 100);
    image(hidden);
    image(place(hidden.addChild("Inside"), 0, 0, 10, 10));
    // Switches off the parent alone. The child is still active itself, yet must vanish with it.
    hidden.setActive(false);
    image(place(canvas.addChild("Disabled"), 0, 0, 10, 10)).setEnabled(false);
    // A fully transparent image is enabled and active but adds no item.
    image(place(canvas.addChild("Clear"), 0, 0, 10, 10), engine::Color::clear());
    image(place(canvas.addChild("B"), 0, 0, 100, 100), {0, 0, 1, 1});

    const auto list = build();
    // What remains is A, its label and B. The label comes before B because a child follows its
    // parent directly, ahead of the parent's next sibling.
    ASSERT_EQ(list.items().size(), 3u);
    EXPECT_EQ(list.items()[0].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(list.items()[1].kind, DrawItem::Kind::Text);
    EXPECT_EQ(list.items()[1].text, "Hola");
    EXPECT_FLOAT_EQ(list.items()[1].fontPixels, 20.0f);  // 40 layout units at half scale
    EXPECT_EQ(list.items()[2].color, (engine::Color{0, 0, 1, 1}));
}

TEST_F(DisplayListBuilderTest, AButtonTintsItsTargetGraphicWithItsStateColour) {
    Object& canvas = addCanvas();
    Object& own = place(canvas.addChild("Own"), 0, 0, 100, 100);
    image(own, {1, 0.5f, 0.5f, 1});
    // No target graphic is set here, so the tint has to reach the image on the button's own
    // object.
    auto& ownButton = own.addComponent<engine::Button>();
    engine::ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {1, 1, 1, 0.5f};
    ownButton.setColors(colors);
    // There is no matching release, so the button is still pressed when the list is built.
    ownButton.onPointerDown();

    Object& other = place(canvas.addChild("Other"), 0, 0, 100, 100);
    auto& otherButton = other.addComponent<engine::Button>();
    otherButton.setColors(colors);
    engine::Image& icon = image(place(other.addChild("Icon"), 0, 0, 50, 50));
    // This button's object has no image of its own and adds no item; the tint goes to the child's
    // image instead.
    otherButton.setTargetGraphic(&icon);
    otherButton.setInteractable(false);

    const auto list = build();
    ASSERT_EQ(list.items().size(), 2u);
    // The colours are multiplied channel by channel: (1, 0.5, 0.5) times 0.5 gives (0.5, 0.25,
    // 0.25), and alpha stays 1 * 1.
    EXPECT_EQ(list.items()[0].color, (engine::Color{0.5f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(list.items()[1].color, (engine::Color{1, 1, 1, 0.5f}));
}

TEST_F(DisplayListBuilderTest, AnOutlineIsARingDrawnUnderItsImageAndLeftOffWhileTheButtonIsOff) {
    Object& canvas = addCanvas();
    Object& key = place(canvas.addChild("Key"), 0, 0, 200, 100);
    engine::Image& face = image(key, {0.9f, 0.9f, 0.9f, 1});
    face.setCornerRadius(50);
    face.setOutline({0.2f, 0.2f, 0.2f, 1}, 6);
    auto& button = key.addComponent<engine::Button>();

    auto list = build();
    ASSERT_EQ(list.items().size(), 2u);
    // Refers into the list's own items, so it must not be used once list is assigned again further
    // down.
    const DrawItem& ring = list.items()[0];
    EXPECT_EQ(ring.color, (engine::Color{0.2f, 0.2f, 0.2f, 1}));
    // 6 units are 3 pixels at this output, on every side.
    expectRect(ring.rect, {217, 452, 106, 56});
    // The corner radius grows with the ring to keep the band even round the corners: 50 units are
    // 25 pixels, plus the 3 of the outline.
    EXPECT_FLOAT_EQ(ring.cornerRadius, 28.0f);
    expectRect(list.items()[1].rect, {220, 455, 100, 50});
    // Owners run parallel to items, and the ring belongs to the same object as the face it
    // surrounds.
    EXPECT_EQ(list.owners()[0], &key);

    button.setInteractable(false);
    list = build();
    // The ring is gone, so the face moves up to index 0 with its rectangle unchanged.
    ASSERT_EQ(list.items().size(), 1u);
    expectRect(list.items()[0].rect, {220, 455, 100, 50});
}

TEST_F(DisplayListBuilderTest, TheScreensTextScaleEnlargesEveryTextAndKeepsItsOwnSize) {
    Object& canvas = addCanvas();
    auto& label = place(canvas.addChild("Label"), 0, 0, 100, 50).addComponent<engine::Text>();
    label.setText("Hola");
    engine::ctx().screen().setTextScale(1.5f);
    const auto list = build();
    ASSERT_EQ(list.items().size(), 1u);
    // 40 layout units * 0.5 * 1.5 = 30. The size without the text scale, 20, is kept beside it.
    EXPECT_FLOAT_EQ(list.items()[0].fontPixels, 30.0f);
    EXPECT_FLOAT_EQ(list.items()[0].ownFontPixels, 20.0f);
}

TEST_F(DisplayListBuilderTest, FilledImagesCarryTheirShareAndRadiusScalesToPixels) {
    Object& canvas = addCanvas();
    auto& bar = image(place(canvas.addChild("Bar"), 0, 0, 400, 40));
    bar.setKind(engine::Image::Kind::Filled);
    bar.setFillAmount(0.25f);
    bar.setCornerRadius(20);
    auto& plain = image(place(canvas.addChild("Plain"), 0, 0, 400, 40));
    // The amount is set but the kind is left at its default, so the item must still report a full
    // share of 1.
    plain.setFillAmount(0.25f);  // only the filled kind is cut

    const auto list = build();
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_FLOAT_EQ(list.items()[0].fill, 0.25f);
    EXPECT_FLOAT_EQ(list.items()[0].cornerRadius, 10.0f);
    EXPECT_FLOAT_EQ(list.items()[1].fill, 1.0f);
}

// A 400-high scroll area at the canvas centre over 1000 units of content
// with a row 100 units below its top.
class ScrollListTest : public DisplayListBuilderTest {
protected:
    // Neither the list nor its content has an image, so the row is the single item drawn. The
    // content is 1000 high, so its top is 500 above its middle; a row centred at 350 and 100 high
    // has its top at 400, which is 100 below that.
    void SetUp() override {
        Object& canvas = addCanvas();
        area = &place(canvas.addChild("List"), 0, 0, 600, 400);
        scroll = &area->addComponent<engine::ScrollRect>();
        Object& content = place(area->addChild("Content"), 0, 0, 600, 0);
        scroll->setContent(&content);
        scroll->setContentHeight(1000);
        row = &place(content.addChild("Row"), 0, 350, 600, 100);
        image(*row);
    }
    Object* area = nullptr;
    engine::ScrollRect* scroll = nullptr;
    Object* row = nullptr;
};

TEST_F(ScrollListTest, ContentHangsFromTheTopOfTheAreaAndTheOffsetMovesItUp) {
    auto list = build();
    ASSERT_EQ(list.items().size(), 1u);
    // The area's top is 200 units above the centre: pixel 380. The row's
    // top is 100 units below it.
    expectRect(list.items()[0].rect, {120, 430, 300, 50});
    // The clip is the area's rectangle, not the row's: 600 x 400 units become 300 x 200 pixels
    // round (270, 480).
    expectRect(list.items()[0].clip, {120, 380, 300, 200});

    // 100 units are 50 pixels, so the row moves from 430 to 380, flush with the area's top edge.
    scroll->setOffset(100);
    list = build();
    expectRect(list.items()[0].rect, {120, 380, 300, 50});
}

TEST_F(ScrollListTest, TheWheelAreaIsTheListAndScrolledAwayRowsCannotBeTouched) {
    // The row's top goes from 430 to 330, so it covers rows 330 to 380 and ends exactly where the
    // area begins.
    scroll->setOffset(200);  // the row is above the area now
    const auto list = build();
    EXPECT_EQ(list.scrollAreaAt(270, 480), area);
    EXPECT_EQ(list.targetAt(270, 350), nullptr);  // where the row is drawn, outside the area
    EXPECT_EQ(list.targetAt(270, 480), area);     // the area takes the wheel and drags
    EXPECT_EQ(list.scrollAreaAt(270, 100), nullptr);
}

TEST_F(DisplayListBuilderTest, TheTopmostTakerOfPointerEventsIsHit) {
    Object& canvas = addCanvas();
    image(place(canvas.addChild("Background"), 0, 0, 1080, 1920));
    Object& button = place(canvas.addChild("Button"), 0, 0, 200, 100);
    button.addComponent<engine::Button>();  // no image: still pressable
    place(button.addChild("Label"), 0, 0, 200, 100).addComponent<engine::Text>().setText("Go");
    Object& hidden = place(canvas.addChild("Hidden"), 0, 0, 200, 100);
    image(hidden);
    hidden.setActive(false);

    const auto list = build();
    // The point lies in the rectangles of the label, the button and the background. The text is
    // drawn last but is no target, and the inactive object placed after the button does not count.
    EXPECT_EQ(list.targetAt(270, 480), &button);  // the label takes nothing
    EXPECT_EQ(list.targetAt(10, 10), canvas.find("Background"));
    EXPECT_EQ(list.targetAt(-5, 10), nullptr);  // outside the output
}

TEST_F(DisplayListBuilderTest, AMoveThatTellsNobodyStillChangesWhatIsShown) {
    Object& canvas = addCanvas();
    Object& coin = place(canvas.addChild("Coin"), 0, 0, 80, 80);
    image(coin);
    const auto before = build();
    EXPECT_TRUE(build().looksLike(before));
    // Writes the field directly instead of calling a setter, so no change notice can be involved;
    // comparing the built lists has to reveal the move of 2.5 pixels.
    coin.transform().localPosition.y += 5;
    EXPECT_FALSE(build().looksLike(before));
}

TEST_F(DisplayListBuilderTest, RootsAreDrawnInWorldOrderWithTheirOwnOffsets) {
    Object& first = addCanvas();
    image(place(first.addChild("Under"), 0, 0, 100, 100), {1, 0, 0, 1});
    Object& toast = addCanvas();
    toast.transform().localPosition = {0, -700, 0};
    image(place(toast.addChild("Over"), 0, 0, 100, 100), {0, 1, 0, 1});

    const auto list = build();
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_EQ(list.items()[1].color, (engine::Color{0, 1, 0, 1}));
    // The root's offset of 700 units down is 350 pixels below the middle, and half of the 50 pixel
    // high image is 25, giving 805.
    EXPECT_FLOAT_EQ(list.items()[1].rect.y, 480 + 350 - 25);
}

}  // namespace

namespace {

// Taps go to the last target under them: an image that catches no taps is
// drawn but is no target, so what it is drawn over still takes them.
TEST_F(DisplayListBuilderTest, AnImageThatCatchesNoTapsIsDrawnButNoTarget) {
    Object& canvas = addCanvas();
    Object& button = place(canvas.addChild("Button"), 0, 0, 100, 100);
    image(button);
    button.addComponent<engine::Button>();
    Object& notice = place(canvas.addChild("Notice"), 0, 0, 200, 200);
    // The setting holds for this image alone: the banner inside the notice still takes taps, as
    // the expected targets show.
    image(notice).setCatchesTaps(false);
    Object& label = place(notice.addChild("Banner"), 0, 0, 50, 50);
    image(label);

    const auto list = build();
    EXPECT_EQ(list.items().size(), 3u);
    std::vector<const Object*> targets;
    for (const auto& area : list.targets()) targets.push_back(area.object.get());
    // Targets are in drawing order. The button's object has both an image and a button component
    // but is listed once.
    EXPECT_EQ(targets, (std::vector<const Object*>{&button, &label}));
}

}  // namespace

namespace {

// Two dialogs over a screen, each a root with a dim shade that takes taps
// and a panel; a toast after them. Shown in tree order and then the first
// shown again, which puts it on top of the stack.
class LayerOrderTest : public DisplayListBuilderTest {
protected:
    // The layer sits on the root while the panel is a child of the shade, so the panel is found
    // under a path such as "FirstShade/First" and drawn over its shade.
    Object& addDialog(const char* name, engine::Color panel) {
        Object& root = addCanvas();
        root.addComponent<engine::Layer>();
        Object& shade = place(root.addChild(std::string(name) + "Shade"), 0, 0, 1080, 1920);
        image(shade, {0, 0, 0, 0.5f});
        image(place(shade.addChild(name), 0, 0, 400, 300), panel);
        return root;
    }
    // Gives the index of the first item the object owns, which also indexes items(). An object
    // that owns nothing gives the number of owners, one past the last index.
    static std::size_t drawnAt(const engine::DisplayList& list, const Object& owner) {
        const auto& owners = list.owners();
        return static_cast<std::size_t>(std::find(owners.begin(), owners.end(), &owner) - owners.begin());
    }
};

TEST_F(LayerOrderTest, OpenLayersAreDrawnAndHitInStackOrderAndTheRestKeepsItsPlace) {
    Object& screen = addCanvas();
    image(place(screen.addChild("Background"), 0, 0, 1080, 1920));
    Object& first = addDialog("First", {1, 0, 0, 1});
    Object& second = addDialog("Second", {0, 0, 1, 1});
    Object& toast = addCanvas();
    // Centred on pixel row 830 and 50 pixels high, the toast covers rows 805 to 855, clear of the
    // points tapped below.
    image(place(toast.addChild("Toast"), 0, -700, 600, 100));
    const Object& firstPanel = *first.find("FirstShade/First");
    const Object& secondPanel = *second.find("SecondShade/Second");

    auto list = build();  // shown in tree order
    EXPECT_LT(drawnAt(list, firstPanel), drawnAt(list, secondPanel));
    EXPECT_EQ(list.targetAt(270, 480), second.find("SecondShade/Second"));

    // Switching off and on again changes the layer stack but not the tree, so the new drawing
    // order can come only from the stack.
    first.setActive(false);
    first.setActive(true);  // the first is shown again: now on top
    ASSERT_EQ(engine::world().layers().topObject(), &first);
    list = build();
    EXPECT_LT(drawnAt(list, secondPanel), drawnAt(list, firstPanel));
    EXPECT_EQ(list.targetAt(270, 480), first.find("FirstShade/First"));
    // The panel covers 170 to 370 across, so this point misses it and hits the shade of the dialog
    // now on top.
    EXPECT_EQ(list.targetAt(10, 10), first.find("FirstShade"));
    // In place and whole: each dialog once, where it was laid out.
    EXPECT_EQ(list.items().size(), 6u);
    expectRect(list.items()[drawnAt(list, firstPanel)].rect, {170, 405, 200, 150});
    // What is no layer keeps its place: the background under both, the
    // toast over both.
    EXPECT_EQ(drawnAt(list, *screen.find("Background")), 0u);
    // The order is now background, second shade and panel, first shade and panel, toast. The
    // dialogs trade places among slots 1 to 4, which leaves 0 and 5 as they were.
    EXPECT_EQ(drawnAt(list, *toast.find("Toast")), 5u);
}

TEST_F(LayerOrderTest, ALayerInsideAnotherIsDrawnWithItAndLiftsItOverTheRest) {
    Object& first = addDialog("First", {1, 0, 0, 1});
    Object& second = addDialog("Second", {0, 0, 1, 1});
    // A question opened from the first dialog, inside it.
    Object& question = place(first.find("FirstShade/First")->addChild("Question"), 0, 0, 200, 100);
    image(question, {0, 1, 0, 1});
    // Added after both dialogs' layers, so it goes on top of the stack without being switched off
    // and on.
    question.addComponent<engine::Layer>();
    ASSERT_EQ(engine::world().layers().topObject(), &question);

    const auto list = build();
    // The top layer is the question, not the first dialog, yet the whole dialog around it has to
    // rise above the second.
    EXPECT_LT(drawnAt(list, *second.find("SecondShade/Second")), drawnAt(list, *first.find("FirstShade/First")));
    // Five items in all: the second dialog's two, the first's two, then the question at index 4.
    EXPECT_EQ(drawnAt(list, question), list.items().size() - 1);
    EXPECT_EQ(list.targetAt(270, 480), &question);
}

}  // namespace
