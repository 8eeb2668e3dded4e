// Every text and every control of every screen, dialog, card and toast,
// in every interface language, read from what the screen draws at a
// phone's 360 x 640, against what lies under it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/render/DisplayListBuilder.h"
#include "game/Screens/Palette.h"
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

class ScreenContrastTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(tour_.start(phoneWidth, phoneHeight), ""); }

    void checkFrame(const std::string& where) {
        septet_test::ScreenTour::frames(1);
        const engine::DisplayList list = engine::DisplayListBuilder(engine::Letterbox(phoneWidth, phoneHeight)).build(engine::world());
        const ContrastCheck check(1.0f, tour_.fonts());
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

TEST_F(ScreenContrastTest, EveryTextAndControlStandsOutInEveryLanguage) {
    for (const char* lang : septet_test::interfaceLanguages)
        septet_test::ScreenTour::visit(lang, [this](const std::string& where) { checkStop(where); });
    std::string listed;
    for (const std::string& fault : faults_) listed += "\n  " + fault;
    EXPECT_THAT(faults_, IsEmpty()) << "what is too faint at " << phoneWidth << "x" << phoneHeight << ":" << listed;
}

}  // namespace
