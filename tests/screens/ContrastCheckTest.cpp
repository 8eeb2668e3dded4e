/*
 * Tests ContrastCheck in two steps: first the ratio and blending sums alone, then whole frames.
 * For a frame, the fixture lays a cream canvas, a test adds texts and buttons to it, and faults()
 * builds a display list of the world and returns the checker's messages. Those come in drawing
 * order, and the tests match only the path and the first digit of the ratio. The frame tests are
 * skipped without the font, since a text's size is judged with its metrics.
 */
#include "screens/ContrastCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Context.h"
#include "engine/render/DisplayListBuilder.h"
#include "engine/sdl/FontCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using septet_test::ContrastCheck;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const engine::Color cream{0.99f, 0.96f, 0.89f, 1};
// About 1.2:1 against cream, so a control with this fill alone fails the 3:1 it needs.
const engine::Color paleGrey{0.90f, 0.88f, 0.84f, 1};
// 0.55 x 255 rounds to 140, which is the #8C named below.
const engine::Color midGrey{0.55f, 0.55f, 0.55f, 1};
// Nearly 14:1 against cream, so it passes as a fill, an outline or a text.
const engine::Color dark{0.16f, 0.14f, 0.20f, 1};

TEST(ContrastRatioTest, MatchesTheGuidelinesFigures) {
    struct Case {
        engine::Color a, b;
        double expected;
    };
    const Case cases[] = {
        {engine::Color::black(), engine::Color::white(), 21.0},
        {engine::Color::white(), engine::Color::white(), 1.0},
        // #767676 on white, the lightest grey that passes 4.5:1.
        {{0x76 / 255.0f, 0x76 / 255.0f, 0x76 / 255.0f, 1}, engine::Color::white(), 4.54},
        // #949494 on white, the lightest that passes 3:1.
        {{0x94 / 255.0f, 0x94 / 255.0f, 0x94 / 255.0f, 1}, engine::Color::white(), 3.03},
    };
    for (const Case& c : cases) {
        // Black on white is (1 + 0.05) / (0 + 0.05) = 21, the highest ratio there is. Both orders
        // are tried because the ratio must not depend on which colour is on top.
        EXPECT_NEAR(ContrastCheck::ratio(c.a, c.b), c.expected, 0.01);
        EXPECT_NEAR(ContrastCheck::ratio(c.b, c.a), c.expected, 0.01);
    }
    // Half-transparent black over white is the grey between them.
    EXPECT_NEAR(ContrastCheck::over({0, 0, 0, 0.5f}, engine::Color::white()).r, 0.5f, 1e-6);
}

// A cream 360 x 640 screen (1080 x 1920 units, three a pixel).
class ContrastCheckTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the scope's context is already there for
    // engine::world().
    ContrastCheckTest() {
        auto root = std::make_unique<engine::Object>("Canvas");
        root->transform().size = {1080, 1920};
        root->addComponent<engine::Image>().setColor(cream);
        canvas = &engine::world().addRoot(std::move(root));
    }

    // y is measured from the parent's centre. The tests set their rows 300 units apart, more than
    // the tallest row's 150, so that none covers another.
    engine::Object& add(engine::Object& parent, const std::string& name, float y, float height) {
        engine::Object& o = parent.addChild(name);
        o.transform().localPosition = {0, y, 0};
        o.transform().size = {600, height};
        return o;
    }
    engine::Object& text(engine::Object& parent, const std::string& name, float y, int size, engine::Color color) {
        engine::Object& o = add(parent, name, y, 120);
        auto& t = o.addComponent<engine::Text>();
        t.setText("Play");
        t.setFontSize(size);
        t.setColor(color);
        return o;
    }
    engine::Object& button(const std::string& name, float y, engine::Color fill) {
        engine::Object& o = add(*canvas, name, y, 150);
        auto& image = o.addComponent<engine::Image>();
        image.setColor(fill);
        // Half the height of 150, which makes the ends round; the centre, where the checker looks,
        // stays filled.
        image.setCornerRadius(75);
        o.addComponent<engine::Button>();
        return o;
    }
    // Builds a new list at each call, so a test can change the scene and ask again.
    std::vector<std::string> faults(ContrastCheck::Level level = ContrastCheck::Level::AA) {
        const auto list = engine::DisplayListBuilder(engine::Letterbox(360, 640)).build(engine::world());
        return ContrastCheck(1.0f, fonts, level).check(list);
    }

    engine::ScopedContext scope;
    engine::FontCache fonts;
    engine::Object* canvas = nullptr;
};

TEST_F(ContrastCheckTest, AMidGreyTextPassesOnlyWhenLarge) {
    if (!fonts.available(false)) GTEST_SKIP() << "the game's font is not installed";
    // #8C8C8C on cream is about 3.1:1: enough for 24 px (72 units), not for 16 px.
    text(*canvas, "Small", 300, 48, midGrey);
    text(*canvas, "Large", -300, 72, midGrey);
    // One element only: "Large" has the same colour but needs just 3:1, so it must not be listed.
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("Canvas/Small \"Play\": 3.")));
}

TEST_F(ContrastCheckTest, TheEnhancedLevelAsksSevenToOneOfSmallTextAndFourAndAHalfOfLarge) {
    if (!fonts.available(false)) GTEST_SKIP() << "the game's font is not installed";
    // #595959 on cream is about 6.4:1, #767676 about 4.2:1.
    const engine::Color darkGrey{0x59 / 255.0f, 0x59 / 255.0f, 0x59 / 255.0f, 1};
    const engine::Color grey{0x76 / 255.0f, 0x76 / 255.0f, 0x76 / 255.0f, 1};
    text(*canvas, "SmallDark", 600, 48, darkGrey);
    text(*canvas, "LargeDark", 300, 72, darkGrey);
    text(*canvas, "LargeGrey", 0, 72, grey);
    text(*canvas, "SmallBlack", -300, 48, engine::Color::black());
    EXPECT_THAT(faults(), IsEmpty());
    // "LargeDark" passes with 6.4 against 4.5 while "SmallDark" fails with the same 6.4 against 7,
    // so size alone decides between them.
    EXPECT_THAT(faults(ContrastCheck::Level::AAA),
                ElementsAre(HasSubstr("Canvas/SmallDark \"Play\": 6."),
                            HasSubstr("Canvas/LargeGrey \"Play\": 4.")));
}

TEST_F(ContrastCheckTest, AControlStandsOutByItsFillOrItsOutlineAndAnOffOneIsExempt) {
    if (!fonts.available(false)) GTEST_SKIP() << "the game's font is not installed";
    button("Pale", 600, paleGrey);
    // The better of fill and outline counts, so the dark ring makes up for the pale fill.
    button("Ringed", 300, paleGrey).getComponent<engine::Image>()->setOutline(dark, 6);
    button("Dark", 0, dark);
    // Same fill as "Pale"; only being switched off keeps it from the list.
    button("Off", -300, paleGrey).getComponent<engine::Button>()->setInteractable(false);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("Canvas/Pale: 1.")));
}

TEST_F(ContrastCheckTest, ATextIsReadAgainstWhatIsDrawnUnderItAndNotBehindAShade) {
    if (!fonts.available(false)) GTEST_SKIP() << "the game's font is not installed";
    engine::Object& dim = button("Dim", 300, dark);
    // About 1.8:1 on the dark button but nearly 8:1 on cream, so it is a fault only if the checker
    // reads the button under it and not the canvas.
    text(dim, "Text", 0, 54, {0.3f, 0.3f, 0.3f, 1});
    text(*canvas, "Faint", -300, 54, paleGrey);
    EXPECT_EQ(faults().size(), 2u);
    // A dialog opens over both: its shade covers the screen.
    engine::Object& shade = add(*canvas, "Shade", 0, 1920);
    // add() makes objects 600 wide, and a shade counts only when it reaches all four edges of the
    // canvas.
    shade.transform().size = {1080, 1920};
    // Half transparent, so the texts below are exempt for the shade's size and not as hidden by an
    // opaque rectangle.
    shade.addComponent<engine::Image>().setColor({0, 0, 0, 0.55f});
    // Drawn after the shade, so still judged: cream darkened by the shade leaves this text about
    // 3:1, under the 4.5:1 that 18 px needs.
    text(shade, "Title", 0, 54, dark);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("Canvas/Shade/Title \"Play\"")));
}

}  // namespace
