/*
 * Drives a scrolling list through its setters and through simulated input, and checks that the
 * offset stays between zero and the content height less the viewport height. The fixture nests a
 * row in the content and the content in the viewport, then hands the tree to the world. Setter
 * results are read back at once, while scroll input is read back after a world tick.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Context.h"

namespace {

// A 400-high viewport over a content 1000 high: it scrolls 0..600.
class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto viewport = std::make_unique<engine::Object>("List");
        viewport->transform().size = {300, 400};
        scroll = &viewport->addComponent<engine::ScrollRect>();
        content = &viewport->addChild("Content");
        row = &content->addChild("Row");
        scroll->setContent(content);
        scroll->setContentHeight(1000);
        // The world takes the tree over. The raw pointers taken above stay valid because only the
        // owning pointer moves, not the objects.
        engine::world().addRoot(std::move(viewport));
    }

    engine::ScopedContext scope;
    engine::ScrollRect* scroll = nullptr;
    engine::Object* content = nullptr;
    engine::Object* row = nullptr;
};

TEST_F(ScrollRectTest, TheOffsetIsClampedToTheScrollableRange) {
    struct Case {
        float asked;
        float offset;
    };
    const Case cases[] = {{0, 0}, {250, 250}, {600, 600}, {601, 600}, {5000, 600}, {-1, 0}};
    EXPECT_FLOAT_EQ(scroll->maxOffset(), 600);
    for (const Case& c : cases) {
        scroll->setOffset(c.asked);
        EXPECT_FLOAT_EQ(scroll->offset(), c.offset) << c.asked;
    }
}

TEST_F(ScrollRectTest, TheContentHeightSetsTheRangeAndShrinkingItPullsTheOffsetBack) {
    EXPECT_FLOAT_EQ(scroll->contentHeight(), 1000);
    EXPECT_FLOAT_EQ(content->transform().size.y, 1000);
    scroll->setOffset(500);
    // The range becomes 700 - 400 = 300, so the offset of 500 has to drop to 300 without another
    // setOffset().
    scroll->setContentHeight(700);
    EXPECT_FLOAT_EQ(scroll->maxOffset(), 300);
    EXPECT_FLOAT_EQ(scroll->offset(), 300);

    scroll->setContentHeight(100);  // shorter than the viewport: nothing to scroll
    EXPECT_FLOAT_EQ(scroll->maxOffset(), 0);
    EXPECT_FLOAT_EQ(scroll->offset(), 0);
}

TEST_F(ScrollRectTest, WithoutContentNothingScrolls) {
    scroll->setContent(nullptr);
    scroll->setContentHeight(1000);
    EXPECT_FLOAT_EQ(scroll->contentHeight(), 0);
    scroll->setOffset(100);
    EXPECT_FLOAT_EQ(scroll->offset(), 0);
}

TEST_F(ScrollRectTest, ScrollingOverARowMovesTheListItIsIn) {
    engine::ctx().input().scroll(*row, 120);
    engine::world().tick(1.0f / 60);
    EXPECT_FLOAT_EQ(scroll->offset(), 120);
    engine::ctx().input().scroll(*row, 1000);
    // Applied one at a time, 120 + 1000 stops at 600 and then drops to 550; adding both first
    // would give 1070 and end at 600.
    engine::ctx().input().scroll(*row, -50);
    engine::world().tick(1.0f / 60);
    EXPECT_FLOAT_EQ(scroll->offset(), 550) << "clamped at 600, then back 50";
}

// A stretched list on a taller screen shows more of its content, so there
// is less to scroll.
TEST_F(ScrollRectTest, AStretchedListOnATallerScreenScrollsLess) {
    scroll->gameObject().transform().anchor = engine::Anchor::Stretch;
    engine::ctx().screen().setSize(1080, 2400);
    // The 480 extra units of screen height (2400 - 1920) go to the stretched list: 400 + 480 = 880
    // shown, which leaves 1000 - 880 = 120 to scroll.
    EXPECT_FLOAT_EQ(scroll->gameObject().shownSize().y, 880);
    EXPECT_FLOAT_EQ(scroll->maxOffset(), 120);
    engine::ctx().screen().setSize(1080, 1920);
    EXPECT_FLOAT_EQ(scroll->maxOffset(), 600);
}

}  // namespace
