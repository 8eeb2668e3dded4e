// Every label of every screen, dialog and toast, in every interface
// language, laid out with the game's font at the window sizes players use.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "screens/LabelCheck.h"
#include "screens/ScreenTour.h"

namespace {

using ::testing::IsEmpty;

struct OutputSize {
    int width;
    int height;
    int textPercent = 100;  // the player's text size
};

// The entries of a list share their layout: "Level12/TextNivell" and
// "Level13/TextNivell" fail as one "Level#/TextNivell".
std::string listEntriesAsOne(const std::string& fault) {
    // A fault reads: path, blank, quoted text, then what is wrong. The check starts each fault
    // with a quoted name, so the quote is found. Only the path before it is changed, so "Row7"
    // becomes "Row#" there while numbers in the label's own text stay.
    const auto quote = fault.find(" \"");
    static const std::regex entry("(Level|Row)[0-9]+");
    return std::regex_replace(fault.substr(0, quote), entry, "$1#") + fault.substr(quote);
}

class ScreenLabelsTest : public ::testing::TestWithParam<OutputSize> {
protected:
    void SetUp() override {
        const std::string error = tour_.start(GetParam().width, GetParam().height);
        ASSERT_EQ(error, "");
        engine::ctx().screen().setTextScale(textScale());
    }

    float textScale() const { return static_cast<float>(GetParam().textPercent) / 100.0f; }

    // What a screen may show at some point: every object of it shown.
    static void showEverything(engine::Object& object) {
        // The parent is shown before its children, so that each child becomes visible in a tree
        // that is already shown.
        object.setActive(true);
        for (const auto& child : object.children()) showEverything(*child);
    }

    void checkLoaded(const std::string& where) {
        for (engine::Object* root : engine::world().roots()) showEverything(*root);
        septet_test::ScreenTour::frames(1);
        const septet_test::LabelCheck check(GetParam().width, GetParam().height, tour_.fonts(), textScale());
        for (engine::Object* root : engine::world().roots())
            for (const std::string& fault : check.check(*root)) faults_.insert(where + ": " + listEntriesAsOne(fault));
    }

    void checkLanguage(const std::string& lang) {
        septet_test::ScreenTour::visit(lang, [this](const std::string& where) { checkLoaded(where); });
    }

    septet_test::ScreenTour tour_;
    // A set, so a fault found again in the same place, as with equal entries of a list, is
    // reported once.
    std::set<std::string> faults_;
};

TEST_P(ScreenLabelsTest, EveryLabelFitsItsBoxInEveryLanguage) {
    for (const char* lang : septet_test::interfaceLanguages) checkLanguage(lang);
    std::string listed;
    for (const std::string& fault : faults_) listed += "\n  " + fault;
    EXPECT_THAT(faults_, IsEmpty()) << "labels that do not fit at " << GetParam().width << "x" << GetParam().height
                                    << ":" << listed;
}

// A tall phone's 390 x 844 points too: its canvas is taller than laid out;
// and wide windows, where the screens are laid out side by side.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLabelsTest,
                         ::testing::Values(OutputSize{360, 640}, OutputSize{540, 960}, OutputSize{1280, 720},
                                           OutputSize{1920, 1080}, OutputSize{390, 844}),
                         [](const ::testing::TestParamInfo<OutputSize>& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

// The player's larger text on a phone.
INSTANTIATE_TEST_SUITE_P(LargerText, ScreenLabelsTest,
                         ::testing::Values(OutputSize{360, 640, 125}, OutputSize{360, 640, 150}),
                         [](const ::testing::TestParamInfo<OutputSize>& size) {
                             return "360x640_" + std::to_string(size.param.textPercent);
                         });

}  // namespace
