#include "engine/render/DisplayList.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Context.h"
#include "engine/ui/Button.h"

namespace {

using engine::Object;

// A panel drawn first, two small buttons 10 px apart on it, a label drawn
// on the first, and a shade over the panel's bottom half:
//   panel  0..400 x 0..400        A  100..140 x 100..120   B  150..190 x 100..120
//   label of A  100..140 x 100..120                        shade  0..400 x 200..400
//   C, under the shade, 100..140 x 210..230       D 300..340 x 100..120, and
//   a strip drawn after it just below it, 300..340 x 120..140;
//   a big button E 0..100 x 300..360 drawn over the shade, with a small
//   one F 0..40 x 362..382 below it
class DisplayListReachTest : public ::testing::Test {
protected:
    void SetUp() override {
        Object& root = engine::world().addRoot(std::make_unique<Object>("Screen"));
        panel = &root.addChild("Panel");
        a = &root.addChild("A");
        a->addComponent<engine::Button>();
        label = &a->addChild("Label");
        b = &root.addChild("B");
        b->addComponent<engine::Button>();
        c = &root.addChild("C");
        c->addComponent<engine::Button>();
        shade = &root.addChild("Shade");
        d = &root.addChild("D");
        d->addComponent<engine::Button>();
        strip = &root.addChild("Strip");
        e = &root.addChild("E");
        e->addComponent<engine::Button>();
        f = &root.addChild("F");
        f->addComponent<engine::Button>();
        list.addTarget(*panel, {0, 0, 400, 400});
        list.addTarget(*a, {100, 100, 40, 20});
        list.addTarget(*label, {100, 100, 40, 20});
        list.addTarget(*b, {150, 100, 40, 20});
        list.addTarget(*c, {100, 210, 40, 20});
        list.addTarget(*shade, {0, 200, 400, 200});
        list.addTarget(*d, {300, 100, 40, 20});
        list.addTarget(*strip, {300, 120, 40, 20});
        list.addTarget(*e, {0, 300, 100, 60});
        list.addTarget(*f, {0, 362, 40, 20});
    }
    engine::ScopedContext scope;
    engine::DisplayList list;
    Object* panel = nullptr;
    Object* a = nullptr;
    Object* label = nullptr;
    Object* b = nullptr;
    Object* c = nullptr;
    Object* shade = nullptr;
    Object* d = nullptr;
    Object* strip = nullptr;
    Object* e = nullptr;
    Object* f = nullptr;
};

TEST_F(DisplayListReachTest, ASmallButtonTakesTheTapsOfItsReachOverWhatItIsDrawnOn) {
    list.setButtonReach(44);
    const struct {
        const char* what;
        float x, y;
        Object* wanted;
    } cases[] = {
        {"on A's label", 120, 110, label},
        {"just above A, on the panel", 120, 91, a},
        {"beyond A's reach", 120, 85, panel},
        {"just right of A", 141, 110, a},
        {"just left of B", 149, 110, b},
        {"between both reaches", 145, 110, panel},
        {"near C but on the shade over it", 120, 205, shade},
        {"just below D, on a strip drawn after it beside it", 320, 125, d},
        {"on the strip beyond D's reach", 320, 135, strip},
        {"on the big E's edge, in the small F's reach", 20, 358, f},
        {"in the big E's central square", 50, 340, e},
        {"on E's edge beyond F's reach", 80, 358, e},
    };
    for (const auto& t : cases) EXPECT_EQ(list.targetAt(t.x, t.y), t.wanted) << t.what;
    EXPECT_EQ(list.reachOf(list.targets()[1]), (engine::PixelRect{98, 88, 44, 44}));
    EXPECT_EQ(list.reachOf(list.targets()[0]), (engine::PixelRect{0, 0, 400, 400}));
}

TEST_F(DisplayListReachTest, WithoutAReachOnlyTheDrawnRectangleCounts) {
    EXPECT_EQ(list.targetAt(120, 91), panel);
    EXPECT_EQ(list.targetAt(120, 110), label);
}

}  // namespace
