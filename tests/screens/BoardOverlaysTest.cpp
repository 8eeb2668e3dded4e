// The board's banners and toasts show in the gap between the word field
// and the found-words panel, the menu's toasts between its buttons and
// today's puzzle: none covers a panel, the word field or a button, at the
// window sizes players use.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Context.h"
#include "engine/render/DisplayListBuilder.h"
#include "engine/render/Letterbox.h"
#include "engine/services/Resources.h"
#include "engine/services/TempFolder.h"
#include "engine/ui/Button.h"
#include "game/Screens/GameScreens.h"
#include "game/Scripts/GamePref.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Util.h"
#include "support/MemoryLog.h"

namespace {

// A window in output pixels, into which the letterbox fits the canvas.
struct Size {
    int width;
    int height;
};

// A screen, the banners it shows over itself, and the panels besides its
// buttons that nothing may cover.
struct Screen {
    // Also the first part of the case's name, so it may hold only letters, digits and underscores.
    const char* scene;
    // Paths of objects that the test switches on itself; an empty list leaves just the toast to
    // check.
    std::vector<const char*> banners;
    std::vector<const char*> panels;
};

const Screen screens[] = {
    {"LetraGameScene", {"Canvas/Pangram", "Canvas/RankBanner"}, {"Canvas/PanelWords", "Canvas/WordField"}},
    {"MainScene", {}, {"Canvas/Daily"}},
};

class BoardOverlaysTest : public ::testing::TestWithParam<std::tuple<Screen, Size>> {
protected:
    static const Screen& screen() { return std::get<0>(GetParam()); }
    static Size size() { return std::get<1>(GetParam()); }

    void SetUp() override {
        septet_test::installMemoryLog(*context_);
        context_->setDataFolder(std::make_unique<engine::DataFolder>(data_.path()));
        context_->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
        context_->screen().setSize(size().width, size().height);
        GameScreens::registerAll(context_->world());
        Idioma::saveIdioma("en");
        // Mode and level are saved before the scene loads, so that it starts from known values.
        GamePref::saveGameMode(GameMode::Predefinit);
        GamePref::saveNivell(0);
        engine::world().loadScene(screen().scene);
        engine::world().applyPendingChanges();
        engine::world().tick(1.0f / 60);
    }

    // Each object's rectangle on the screen, read from the display list: a
    // probe button makes it an input target there.
    std::vector<engine::DisplayList::Area> areas(const std::vector<engine::Object*>& objects) {
        for (engine::Object* object : objects)
            if (!object->getComponent<engine::Button>()) object->addComponent<engine::Button>();
        const engine::DisplayList list =
            engine::DisplayListBuilder(engine::Letterbox(size().width, size().height)).build(engine::world());
        // May hold buttons that weren't asked for and lack objects that aren't drawn, so look
        // results up by object, not by position.
        return list.targets();
    }

    engine::ScopedContext context_;
    septet_test::TempFolder data_;
};

// Starts at the parent, so an object isn't under itself. A null ancestor gives false, which keeps
// every button of a screen that has no Canvas/Dialogs.
bool isUnder(const engine::Object& object, const engine::Object* ancestor) {
    for (const engine::Object* up = object.parent(); up && ancestor; up = up->parent())
        if (up == ancestor) return true;
    return false;
}

// Touching edges don't count: with a at x 0, 10 wide, and b at x 10, the test 10 < 10 fails and
// the result is false.
bool overlap(const engine::PixelRect& a, const engine::PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_P(BoardOverlaysTest, BannersAndToastsCoverNoControl) {
    engine::World& world = engine::world();
    std::vector<engine::Object*> overlays;
    for (const char* path : screen().banners) {
        engine::Object* banner = world.findPath(path);
        ASSERT_NE(banner, nullptr) << path;
        // Shown directly, without playing up to the event that would bring the banner, and all
        // together in one frame.
        banner->setActive(true);
        overlays.push_back(banner);
    }
    // Any component will do as the caller, so the first on the canvas is taken.
    Util::showToast(*world.findPath("Canvas")->components().front(), Idioma::getText("no_coins"), 1.5f);
    world.tick(1.0f / 60);
    engine::Object* toast = world.findPath("CanvasToast/Toast");
    ASSERT_NE(toast, nullptr);
    overlays.push_back(toast);

    std::vector<engine::Object*> controls;
    for (const char* path : screen().panels) {
        controls.push_back(world.findPath(path));
        // Without this a renamed panel would go unchecked.
        ASSERT_NE(controls.back(), nullptr) << path;
    }
    // The dialogs hide the screen under them while they are open.
    const engine::Object* dialogs = world.findPath("Canvas/Dialogs");
    // Gathered before areas() adds its probe buttons; afterwards the banners and panels would turn
    // up here as buttons too.
    for (engine::Button* button : world.findPath("Canvas")->getComponentsInChildren<engine::Button>()) {
        engine::Object& control = button->gameObject();
        if (!isUnder(control, dialogs)) controls.push_back(&control);
    }
    std::vector<engine::Object*> all = overlays;
    all.insert(all.end(), controls.begin(), controls.end());
    // Overlays and controls are measured in one display list, so their rectangles belong to the
    // same frame.
    const auto shown = areas(all);
    // The pointers returned lead into `shown`, which must outlive them and stay unchanged.
    auto rectOf = [&shown](const engine::Object* object) -> const engine::PixelRect* {
        for (const auto& area : shown)
            if (area.object.get() == object) return &area.rect;
        return nullptr;
    };
    for (const engine::Object* overlay : overlays) {
        const engine::PixelRect* over = rectOf(overlay);
        // An overlay that isn't drawn would overlap nothing and pass without being tested.
        ASSERT_NE(over, nullptr) << overlay->path() << " is not shown";
        for (const engine::Object* control : controls) {
            // A banner with a button of its own is in both lists and would otherwise overlap
            // itself. Hidden controls can't be covered.
            if (control == overlay || !control->activeInHierarchy()) continue;
            if (const engine::PixelRect* under = rectOf(control)) {
                EXPECT_FALSE(overlap(*over, *under)) << overlay->path() << " covers " << control->path();
            }
        }
    }
}

// Gives names such as LetraGameScene_540x960. GoogleTest needs them unique, so two sizes of one
// screen must not be equal.
std::string caseName(const ::testing::TestParamInfo<std::tuple<Screen, Size>>& info) {
    const Screen& shown = std::get<0>(info.param);
    const Size& at = std::get<1>(info.param);
    return std::string(shown.scene) + "_" + std::to_string(at.width) + "x" + std::to_string(at.height);
}

// Every screen is paired with every size: 2 x 5 = 10 cases, from a small portrait window to wide
// landscape ones.
INSTANTIATE_TEST_SUITE_P(Sizes, BoardOverlaysTest,
                         ::testing::Combine(::testing::ValuesIn(screens),
                                            ::testing::Values(Size{540, 960}, Size{360, 640}, Size{1080, 2400},
                                                              Size{1280, 720}, Size{1920, 1080})),
                         caseName);

}  // namespace
