// The four screens built for a wide window: their parts in two columns,
// all of them on the canvas; and built for a phone, as they always were.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/render/DisplayListBuilder.h"
#include "engine/services/Resources.h"
#include "engine/services/TempFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Screens/GameScreens.h"
#include "game/Scripts/GamePref.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "support/MemoryLog.h"

namespace {

// Loads the game's screens at several output sizes and checks where their parts land, in layout
// units with x 0 at the canvas centre. WideScreens holds the engine context, a temporary data
// folder and the memory log, and gives both fixtures the same setup and measuring helpers. Each
// test first opens a scene at a size, then reads the resulting world through object positions or
// through a display list built from it.
struct WideColumns {
    const char* scene;
    const char* left;   // a part that goes to the left column
    const char* right;  // and one that goes to the right
};

const WideColumns wideScreens[] = {
    {"MainScene", "Canvas/Title", "Canvas/ButtonPlay"},
    {"LetraSelectNivell", "Canvas/RandomLevel", "Canvas/Levels"},
    {"LetraGameScene", "Canvas/Board", "Canvas/PanelWords"},
    {"LetraGameScene", "Canvas/WordField", "Canvas/HintGrid/Body/Card"},
    {"LetraGameFinishScene", "Canvas/Letters", "Canvas/ButtonNextLevel"},
};

// Not a googletest fixture itself: TestWithParam already derives from Test, so a Test base here as
// well would give WideScreensTest two of them.
class WideScreens {
protected:
    void setUp() {
        // Installed before the rest of the setup, so that what the later steps log is kept too.
        log_ = &septet_test::installMemoryLog(*context_);
        context_->setDataFolder(std::make_unique<engine::DataFolder>(data_.path()));
        context_->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
        GameScreens::registerAll(context_->world());
        Idioma::saveIdioma("en");
        GamePref::saveGameMode(GameMode::Predefinit);
        GamePref::saveNivell(0);
    }

    void open(const char* scene, int width, int height) {
        // The size has to be set before the scene loads, because the screens are built for the
        // output's shape; the single tick then runs one frame on the new world.
        context_->screen().setSize(width, height);
        engine::world().loadScene(scene);
        engine::world().applyPendingChanges();
        engine::world().tick(1.0f / 60.0f);
    }

    float xOf(const char* path) const {
        const engine::Object* object = engine::world().findPath(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->worldPosition().x : 0.0f;
    }

    // Every drawn thing lies on the output; of what a scrolling list
    // clips, its area does.
    void expectEverythingShown(int width, int height) const {
        const engine::DisplayList list = engine::DisplayListBuilder(engine::Letterbox(width, height)).build(engine::world());
        ASSERT_FALSE(list.items().empty());
        for (const engine::DrawItem& item : list.items()) {
            // A clip more than a pixel smaller than the output either way is taken for a scrolling
            // area. What it holds may lie far outside the window while scrolled away, so the clip
            // is tested in its place.
            const bool scrolled = item.clip.w < static_cast<float>(width) - 1 || item.clip.h < static_cast<float>(height) - 1;
            const engine::PixelRect shown = scrolled ? item.clip : item.rect;
            EXPECT_GE(shown.x, -1.0f) << item.text << " at " << shown.x << "," << shown.y;
            EXPECT_GE(shown.y, -1.0f) << item.text << " at " << shown.x << "," << shown.y;
            EXPECT_LE(shown.right(), width + 1.0f) << item.text << " at " << shown.x << "," << shown.y;
            EXPECT_LE(shown.bottom(), height + 1.0f) << item.text << " at " << shown.x << "," << shown.y;
        }
    }

    // What the screen shows in the strip between its two columns, but for
    // what spans the whole canvas (the background); a part left where a
    // phone has it lands there.
    static void listInTheMiddle(const engine::Object& object, float halfStrip, float canvasWidth,
                                std::vector<std::string>& found) {
        // An inactive parent hides its whole subtree, so its children are skipped with it.
        if (!object.activeSelf()) return;
        const auto* image = object.getComponent<engine::Image>();
        const auto* text = object.getComponent<engine::Text>();
        const bool drawn = (image && image->enabled() && image->color().a > 0) ||
                           (text && text->enabled() && !text->text().empty());
        const float width = object.shownSize().x * std::abs(object.worldScale().x);
        const float x = object.worldPosition().x;
        // Overlap test against the strip from -halfStrip to halfStrip. With a half strip of 100, a
        // part 600 wide centred at 450 spans 150 to 750 and passes, while one centred at 350
        // starts at 50 and is listed.
        if (drawn && width < canvasWidth - 1 && x - width / 2 < halfStrip && x + width / 2 > -halfStrip)
            found.push_back(object.path());
        for (const auto& child : object.children()) listInTheMiddle(*child, halfStrip, canvasWidth, found);
    }

    engine::ScopedContext context_;
    septet_test::TempFolder data_;
    // Points into the sink that context_ owns, so it is good only while that log stays installed.
    engine::MemoryLogSink* log_ = nullptr;
};

class WideScreensTest : public WideScreens, public ::testing::TestWithParam<WideColumns> {
protected:
    void SetUp() override { setUp(); }
    void open(int width, int height) { WideScreens::open(GetParam().scene, width, height); }
};

class WideBoardTest : public WideScreens, public ::testing::Test {
protected:
    void SetUp() override { setUp(); }
};

TEST_P(WideScreensTest, AWideWindowPutsThePartsSideBySideAndAllOnTheCanvas) {
    // 16:9 as the window opens, 16:10, and a 21:9 monitor.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1280, 800}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        open(width, height);
        EXPECT_LT(xOf(GetParam().left), -400.0f);
        EXPECT_GT(xOf(GetParam().right), 400.0f);
        expectEverythingShown(width, height);
        std::vector<std::string> middle;
        listInTheMiddle(*engine::world().findPath("Canvas"), 100.0f, context_->screen().layoutWidth(), middle);
        EXPECT_TRUE(middle.empty()) << "between the columns: " << ::testing::PrintToString(middle);
    }
    // Read once after the last size, so it covers the setup and all three loads; entries of other
    // levels do not fail the test.
    for (const auto& entry : log_->entries()) EXPECT_NE(entry.level, engine::LogLevel::Exception) << entry.message;
}

TEST_P(WideScreensTest, APortraitWindowKeepsThePhoneLayout) {
    open(540, 960);
    EXPECT_FLOAT_EQ(xOf(GetParam().left), 0.0f);
    EXPECT_FLOAT_EQ(xOf(GetParam().right), 0.0f);
}

// The hint grid lies low in the right column: the letters still take taps.
TEST_F(WideBoardTest, TheLettersTakeTapsWhileTheHintGridShows) {
    open("LetraGameScene", 1280, 720);
    engine::Object* body = engine::world().findPath("Canvas/HintGrid/Body");
    engine::Object* letter = engine::world().findPath("Canvas/Board/Letter0");
    ASSERT_TRUE(body && letter);
    // Has to come before the display list is built, which goes over the world as it is then.
    body->setActive(true);
    const engine::Letterbox box(1280, 720);
    const engine::DisplayList list = engine::DisplayListBuilder(box).build(engine::world());
    const engine::Vec2 at = box.toPixels({letter->worldPosition().x, letter->worldPosition().y});
    EXPECT_EQ(list.targetAt(at.x, at.y), letter);
    const engine::Vec3 card = engine::world().findPath("Canvas/HintGrid/Body/Card")->worldPosition();
    const engine::Vec2 onCard = box.toPixels({card.x, card.y});
    // Something other than the letter has to catch this tap; without it, the letter check above
    // would also pass if the grid never showed.
    EXPECT_NE(list.targetAt(onCard.x, onCard.y), nullptr);
    EXPECT_NE(list.targetAt(onCard.x, onCard.y), letter);
}

INSTANTIATE_TEST_SUITE_P(Screens, WideScreensTest, ::testing::ValuesIn(wideScreens),
                         [](const ::testing::TestParamInfo<WideColumns>& param) {
                             // googletest needs unique names, and the scene alone would repeat:
                             // the board's two rows become LetraGameScene2 and LetraGameScene3.
                             return std::string(param.param.scene) + std::to_string(param.index);
                         });

}  // namespace
