// Every text and every control of every screen, dialog, card and toast,
// in every interface language and in both themes, read from what the
// screen draws at a phone's 360 x 640, against what lies under it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/render/DisplayListBuilder.h"
#include "game/Screens/Palette.h"
#include "library/Scripts/ContrastSetting.h"
#include "screens/ContrastCheck.h"
#include "screens/ScreenTour.h"

namespace {

using ::testing::IsEmpty;
using septet_test::ContrastCheck;

constexpr int phoneWidth = 360;
constexpr int phoneHeight = 640;

void layersUnder(engine::Object& object, std::vector<engine::Object*>& layers) {
    if (object.getComponent<engine::Layer>()) layers.push_back(&object);
    for (const auto& child : object.children()) layersUnder(*child, layers);
}

// The theme the screens are built in: the game's own, or high contrast.
class ScreenContrastTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_EQ(tour_.start(phoneWidth, phoneHeight), "");
        engine::prefs().setInt(ContrastSetting::key, GetParam() ? 1 : 0);
    }
    void TearDown() override { Palette::shown = Palette::standard; }

    void checkFrame(const std::string& where) {
        septet_test::ScreenTour::frames(1);
        const engine::DisplayList list = engine::DisplayListBuilder(engine::Letterbox(phoneWidth, phoneHeight)).build(engine::world());
        const ContrastCheck check(1.0f, tour_.fonts(), GetParam() ? ContrastCheck::Level::AAA : ContrastCheck::Level::AA);
        for (const std::string& fault : check.check(list)) faults_.insert(where + ": " + fault);
    }

    // The stop as it opens, then each of its dialogs, menus and cards open over it.
    void checkStop(const std::string& where) {
        checkFrame(where);
        std::vector<engine::Object*> layers;
        for (engine::Object* root : engine::world().roots()) layersUnder(*root, layers);
        for (engine::Object* layer : layers) {
            if (layer->activeSelf()) continue;
            layer->setActive(true);
            checkFrame(where + " with " + layer->path());
            layer->setActive(false);
        }
    }

    septet_test::ScreenTour tour_;
    std::set<std::string> faults_;
};

TEST_P(ScreenContrastTest, EveryTextAndControlStandsOutInEveryLanguage) {
    for (const char* lang : septet_test::interfaceLanguages)
        septet_test::ScreenTour::visit(lang, [this](const std::string& where) { checkStop(where); });
    ASSERT_EQ(Palette::ink, GetParam() ? Palette::highContrast.ink : Palette::standard.ink)
        << "the screens were built in the theme asked for";
    std::string listed;
    for (const std::string& fault : faults_) listed += "\n  " + fault;
    EXPECT_THAT(faults_, IsEmpty()) << "what is too faint at " << phoneWidth << "x" << phoneHeight << ":" << listed;
}

INSTANTIATE_TEST_SUITE_P(Themes, ScreenContrastTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& high) { return high.param ? "HighContrast" : "Standard"; });

}  // namespace
