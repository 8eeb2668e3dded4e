// Objects anchored to the canvas's edges, drawn at several output sizes:
// where they are drawn, where the pointer finds them, and where the
// objects themselves say they are.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Context.h"
#include "engine/render/DisplayListBuilder.h"
#include "engine/ui/Image.h"

namespace {

using engine::Anchor;
using engine::Object;
using engine::PixelRect;

struct Output {
    int width, height;
};

// Portrait, a tall phone (390 x 844 points, three pixels a point), a taller
// one, landscape windows of 16:9, 16:10 and 21:9 (the wide canvas) and the
// screenshots' size.
const Output outputs[] = {{1080, 1920}, {1170, 2532}, {1080, 2400}, {1920, 1080},
                          {1280, 800},  {2560, 1080}, {540, 960}};

Object& add(Object& parent, const char* name, float x, float y, float w, float h, Anchor anchor) {
    Object& o = parent.addChild(name);
    o.transform().localPosition = {x, y, 0};
    o.transform().size = {w, h};
    o.transform().anchor = anchor;
    o.addComponent<engine::Image>();
    return o;
}

// A screen laid out for 1920 units: a top bar with a label in it, a
// bottom strip, a background and a shade that fill the canvas, a card in
// the middle, and a dot inside the top bar that stays where it was laid out.
class AnchoredDrawingTest : public ::testing::TestWithParam<Output> {
protected:
    void SetUp() override {
        auto root = std::make_unique<Object>("Canvas");
        root->transform().size = {1080, 1920};
        root->transform().anchor = Anchor::Stretch;
        Object& canvas = engine::world().addRoot(std::move(root));
        background = &add(canvas, "Background", 0, 0, 1080, 1920, Anchor::Stretch);
        bar = &add(canvas, "Bar", -300, 860, 300, 100, Anchor::Top);
        label = &add(*bar, "Label", 20, -10, 100, 40, Anchor::Parent);
        dot = &add(*bar, "Dot", 300, -860, 20, 20, Anchor::Middle);
        strip = &add(canvas, "Strip", 0, -885, 1080, 150, Anchor::Bottom);
        card = &add(canvas, "Card", 0, 100, 800, 500, Anchor::Parent);
        shade = &add(*card, "Shade", 0, -100, 1080, 1920, Anchor::Stretch);
        engine::ctx().screen().setSize(GetParam().width, GetParam().height);
    }

    engine::DisplayList build() const { return engine::DisplayListBuilder(box()).build(engine::world()); }
    engine::Letterbox box() const { return engine::Letterbox(GetParam().width, GetParam().height); }

    static const PixelRect& drawn(const engine::DisplayList& list, int index) {
        return list.items().at(static_cast<std::size_t>(index)).rect;
    }

    engine::ScopedContext scope;
    Object* background = nullptr;
    Object* bar = nullptr;
    Object* label = nullptr;
    Object* dot = nullptr;
    Object* strip = nullptr;
    Object* card = nullptr;
    Object* shade = nullptr;
};

// Drawing order: Background, Bar, Label, Dot, Strip, Card, Shade.
TEST_P(AnchoredDrawingTest, EdgesKeepTheirDistancesAndFullScreenPartsFillTheOutput) {
    const engine::Letterbox letterbox = box();
    const PixelRect& canvas = letterbox.canvas();
    const float s = letterbox.scale();
    const auto list = build();
    ASSERT_EQ(list.items().size(), 7u);
    constexpr float near = 1e-2f;

    // Stretched: the whole canvas, which fills a tall or wide output.
    for (int i : {0, 6}) {
        EXPECT_NEAR(drawn(list, i).y, canvas.y, near);
        EXPECT_NEAR(drawn(list, i).h, canvas.h, near);
        EXPECT_NEAR(drawn(list, i).x, canvas.x, near);
        EXPECT_NEAR(drawn(list, i).w, canvas.w, near);
    }
    if (GetParam().width > GetParam().height) {
        EXPECT_NEAR(canvas.x, 0, near);
        EXPECT_NEAR(canvas.w, static_cast<float>(GetParam().width), near);
        EXPECT_NEAR(canvas.h, static_cast<float>(GetParam().height), near);
    }
    if (GetParam().height * 9 >= GetParam().width * 16) {
        EXPECT_NEAR(canvas.y, 0, near);
        EXPECT_NEAR(canvas.h, static_cast<float>(GetParam().height), near);
        EXPECT_NEAR(canvas.w, static_cast<float>(GetParam().width), near);
    }
    // The bar's top 50 units below the canvas's top, its label's 90, as laid out.
    EXPECT_NEAR(drawn(list, 1).y - canvas.y, 50 * s, near);
    EXPECT_NEAR(drawn(list, 1).h, 100 * s, near);
    EXPECT_NEAR(drawn(list, 2).y - canvas.y, 90 * s, near);
    // The strip's bottom on the canvas's bottom.
    EXPECT_NEAR(drawn(list, 4).bottom(), canvas.bottom(), near);
    EXPECT_NEAR(drawn(list, 4).h, 150 * s, near);
    // The card and the dot stay centred as laid out.
    const engine::Vec2 middle = letterbox.toPixels({0, 0});
    EXPECT_NEAR(drawn(list, 5).y + drawn(list, 5).h / 2, middle.y - 100 * s, near);
    EXPECT_NEAR(drawn(list, 3).y + drawn(list, 3).h / 2, middle.y, near);
}

TEST_P(AnchoredDrawingTest, ThePointerFindsWhatIsDrawnAndObjectsKnowWhereTheyAre) {
    const engine::Letterbox letterbox = box();
    const auto list = build();
    const Object* const inOrder[] = {background, bar, label, dot, strip, card, shade};
    for (int i = 0; i < 7; ++i) {
        const PixelRect& r = drawn(list, i);
        const engine::Vec3 at = inOrder[i]->worldPosition();
        const engine::Vec2 centre = letterbox.toPixels({at.x, at.y});
        EXPECT_NEAR(centre.x, r.x + r.w / 2, 1e-2f) << inOrder[i]->name();
        EXPECT_NEAR(centre.y, r.y + r.h / 2, 1e-2f) << inOrder[i]->name();
        EXPECT_NEAR(inOrder[i]->shownSize().y * letterbox.scale(), r.h, 1e-2f) << inOrder[i]->name();
        EXPECT_NEAR(inOrder[i]->shownSize().x * letterbox.scale(), r.w, 1e-2f) << inOrder[i]->name();
    }
    // The shade lies over everything; hidden, what is below it is hit.
    shade->setActive(false);
    const auto open = build();
    for (const Object* o : {label, strip, card}) {
        const engine::Vec2 centre = letterbox.toPixels({o->worldPosition().x, o->worldPosition().y});
        EXPECT_EQ(open.targetAt(centre.x, centre.y), o) << o->name();
    }
    // Just inside the bar's drawn corner is the bar, just below it the background.
    const PixelRect& barRect = drawn(open, 1);
    EXPECT_EQ(open.targetAt(barRect.x + 2, barRect.y + 2), bar);
    EXPECT_EQ(open.targetAt(barRect.x + 2, barRect.bottom() + 2), background);
}

TEST_P(AnchoredDrawingTest, AnObjectPutSomewhereIsDrawnThere) {
    const engine::Letterbox letterbox = box();
    const engine::Vec3 target{-200, 500, 0};
    label->setWorldPosition(target);
    const engine::Vec3 at = label->worldPosition();
    EXPECT_NEAR(at.x, target.x, 1e-3f);
    EXPECT_NEAR(at.y, target.y, 1e-3f);
    const auto list = build();
    const PixelRect& r = drawn(list, 2);
    const engine::Vec2 pixel = letterbox.toPixels({target.x, target.y});
    EXPECT_NEAR(r.y + r.h / 2, pixel.y, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Outputs, AnchoredDrawingTest, ::testing::ValuesIn(outputs),
                         [](const ::testing::TestParamInfo<Output>& param) {
                             return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
