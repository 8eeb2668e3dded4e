#include "screens/LabelCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Every character is as wide as half the font size; a line is 1.2 sizes high.
class EvenMetrics : public engine::TextMetrics {
public:
    float width(std::string_view utf8, int pixels, bool) override {
        return static_cast<float>(utf8.size()) * static_cast<float>(pixels) / 2.0f;
    }
    float lineHeight(int pixels, bool) override { return 1.2f * static_cast<float>(pixels); }
};

// At 1080 x 1920 a canvas unit is a pixel.
class LabelCheckTest : public ::testing::Test {
protected:
    engine::Object& button(const std::string& name, float y, float width, int fontSize, const std::string& text) {
        engine::Object& object = root_.addChild(name);
        object.transform().localPosition = {0, y, 0};
        object.transform().size = {width + 40, 200};
        object.addComponent<engine::Button>();
        engine::Object& label = object.addChild("Text");
        label.transform().size = {width, 200};
        auto& widget = label.addComponent<engine::Text>();
        widget.setFontSize(fontSize);
        widget.setText(text);
        return object;
    }

    std::vector<std::string> faults() {
        EvenMetrics metrics;
        return septet_test::LabelCheck(1080, 1920, metrics).check(root_);
    }

    engine::Object root_{"Root"};
};

TEST_F(LabelCheckTest, ButtonLabelsThatFitPass) {
    button("Play", 0, 300, 50, "Play now");  // 200 px in 300
    button("Quit", 200, 300, 50, "Quit");
    EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(LabelCheckTest, AButtonLabelThatWrapsFails) {
    // 13 characters at 50 px need 325 px: the words go onto two lines.
    button("Clear", 0, 300, 50, "Alles löschen");
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("Root/Clear/Text \"Alles löschen\": wraps onto 2 lines")));
}

TEST_F(LabelCheckTest, AButtonLabelSetSmallerThanItsSizeFails) {
    // One word of 13 characters at 50 px: 325 px in 300, set at 46 px.
    button("Replace", 0, 300, 50, "Remplacement!");
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("Root/Replace/Text \"Remplacement!\": shrinks from 50 px to 46 px")));
}

TEST_F(LabelCheckTest, ButtonsSideBySideWithLabelsOfDifferentSizesFail) {
    button("Left", 0, 300, 44, "Left");
    button("Right", 0, 300, 50, "Right");
    button("Below", -200, 300, 60, "Below");  // another line: not compared
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("Root/Left/Text \"Left\": is set at 44 px beside buttons set at 50 px")));
}

TEST_F(LabelCheckTest, LabelsBelowTheSmallestSizeFail) {
    button("Tiny", 0, 300, 40, "Tiny");  // buttons: 42 units at least
    engine::Object& note = root_.addChild("Note");
    note.transform().size = {600, 100};
    note.addComponent<engine::Text>().setFontSize(30);  // labels: 36 at least
    note.getComponent<engine::Text>()->setText("Small print");
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("Root/Tiny/Text \"Tiny\": is set at 40 px, below 42 px"),
                                      HasSubstr("Root/Note \"Small print\": is set at 30 px, below 36 px")));
}

TEST_F(LabelCheckTest, ALabelTooTallForItsBoxFails) {
    engine::Object& note = root_.addChild("Note");
    note.transform().size = {200, 40};
    auto& text = note.addComponent<engine::Text>();
    text.setFontSize(40);
    // Even at half its size the text needs four lines of 24 px.
    text.setText("one two three four five six seven eight nine ten eleven twelve");
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("is 96 px high in a box of 40"), HasSubstr("below 36 px")));
}

TEST_F(LabelCheckTest, HiddenLabelsAndScaledOnesCount) {
    engine::Object& hidden = button("Later", 0, 300, 50, "Alles löschen");
    hidden.setActive(false);
    hidden.transform().localScale = {0.5f, 0.5f, 1.0f};
    // Half the size: 25 px letters in 150 px still wrap, and 25 px is small.
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("wraps onto 2 lines"), HasSubstr("below 42 px")));
}

// A round tile 200 units across with one label on it: the label's text,
// 50 px letters, must keep inside the circle, not only inside its box.
TEST_F(LabelCheckTest, TextPastARoundPanelsEdgeFails) {
    struct Case {
        const char* text;
        float y;
        engine::TextAlign align;
        bool fits;
    };
    const Case cases[] = {
        {"0/22", 0, engine::TextAlign::Center, true},     // 100 x 50 at the centre
        {"0/22", -70, engine::TextAlign::Center, false},  // its lower corners at (50, -95): outside
        {"0/22", -70, engine::TextAlign::Left, false},    // set at the box's left end, further out
        {"7", -70, engine::TextAlign::Center, true},      // 25 px wide: inside at the bottom too
    };
    for (const Case& c : cases) {
        engine::Object root("Root");
        engine::Object& tile = root.addChild("Day");
        tile.transform().size = {200, 200};
        tile.addComponent<engine::Image>().setCornerRadius(100);
        engine::Object& label = tile.addChild("TextCount");
        label.transform().localPosition = {0, c.y, 0};
        label.transform().size = {180, 60};
        auto& text = label.addComponent<engine::Text>();
        text.setFontSize(50);
        text.setAlignment(c.align);
        text.setText(c.text);
        EvenMetrics metrics;
        const auto faults = septet_test::LabelCheck(1080, 1920, metrics).check(root);
        if (c.fits)
            EXPECT_THAT(faults, IsEmpty()) << c.text << " at " << c.y;
        else
            EXPECT_THAT(faults, ElementsAre(HasSubstr("reaches past the rounded edge of Day"))) << c.text << " at " << c.y;
    }
}

}  // namespace
