// The rewarded-video button sits beside the coin meter, and the board's
// cards (how to play, the hint grid) are drawn over it with their shade,
// as over the rest of the board: it neither shows through nor takes a tap
// meant for the card.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Context.h"
#include "engine/render/DisplayListBuilder.h"
#include "engine/render/Letterbox.h"
#include "engine/services/Resources.h"
#include "engine/services/TempFolder.h"
#include "game/Screens/GameScreens.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "support/MemoryLog.h"

namespace {

constexpr int boardWidth = 540;
constexpr int boardHeight = 960;

bool belongsTo(const engine::Object* object, const engine::Object* ancestor) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

class BoardCardsOverRewardedButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        septet_test::installMemoryLog(*context_);
        context_->setDataFolder(std::make_unique<engine::DataFolder>(data_.path()));
        context_->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
        context_->screen().setSize(boardWidth, boardHeight);
        GameScreens::registerAll(context_->world());
        Idioma::saveIdioma("en");
        // A first start: the menu, then the first board, which opens with
        // the card on how to play.
        for (const char* screen : {"MainScene", "LetraGameScene"}) {
            engine::world().loadScene(screen);
            engine::world().applyPendingChanges();
            run(10);
        }
    }

    static void run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine::ctx().dispatcher().settle();
            engine::world().tick(1.0f / 60);
            engine::world().applyPendingChanges();
        }
    }

    engine::ScopedContext context_;
    septet_test::TempFolder data_;
};

TEST_F(BoardCardsOverRewardedButtonTest, TheCardAndItsShadeAreDrawnOverTheButton) {
    const engine::Object* button = engine::world().findPath("Canvas/ButtonRewardedVideo");
    const engine::Object* card = engine::world().layers().topObject();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(card, nullptr) << "the card on how to play did not open";
    ASSERT_TRUE(belongsTo(card, engine::world().findPath("Canvas/DialogHowToPlay")));
    ASSERT_TRUE(button->activeInHierarchy());

    const engine::Letterbox box(boardWidth, boardHeight);
    const engine::DisplayList list = engine::DisplayListBuilder(box).build(engine::world());
    const auto& owners = list.owners();
    std::size_t lastOfButton = 0, firstOfCard = owners.size();
    bool buttonDrawn = false;
    for (std::size_t i = 0; i < owners.size(); ++i) {
        if (belongsTo(owners[i], button)) {
            lastOfButton = i;
            buttonDrawn = true;
        }
        if (belongsTo(owners[i], card) && i < firstOfCard) firstOfCard = i;
    }
    ASSERT_TRUE(buttonDrawn);
    ASSERT_LT(firstOfCard, owners.size());
    EXPECT_LT(lastOfButton, firstOfCard);

    // Where the button lies, a tap is the card's (its shade's), not the button's.
    const engine::Vec3 centre = button->worldPosition();
    const engine::Vec2 at = box.toPixels({centre.x, centre.y});
    EXPECT_FALSE(belongsTo(list.targetAt(at.x, at.y), button));
}

}  // namespace
