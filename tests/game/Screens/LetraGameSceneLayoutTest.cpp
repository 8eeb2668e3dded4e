/*
 * Builds the board screen through the shared fixture and checks the object tree it leaves behind:
 * objects looked up by path, the letter keys, the bar, the word panel and the way back. The first
 * case only reads the tree; the second taps a button and follows the scene change. Both open their
 * own board, so neither depends on the other.
 */
#include "game/Screens/LetraGameSceneLayout.h"

#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "game/Screens/Palette.h"
#include "game/Scripts/Dovuv/BoardKeyboard.h"
#include "game/Scripts/Dovuv/BoardScreenFixture.h"
#include "game/Scripts/Dovuv/ClickButtonKeyBoardLetra.h"
#include "library/Scripts/BackButton.h"

namespace {

class LetraGameSceneLayoutTest : public BoardScreenFixture {};

TEST_F(LetraGameSceneLayoutTest, EveryPathTheScriptsUseIsThere) {
    open(GameMode::Predefinit, 0);
    // A plain expectation on findPath() goes on after a failure, so one run names all the missing
    // paths.
    for (const char* path :
         {"Canvas/ButtonBack", "Canvas/Score/TextScore", "Canvas/Coins/TextCoins", "Canvas/TextCounter", "Canvas/Bar/Fill",
          "Canvas/PanelWords/Content/TextWords", "Canvas/TextMessage", "Canvas/WordField/TextWord", "Canvas/ButtonDelete",
          "Canvas/ButtonShuffle", "Canvas/ButtonDeleteAll", "Canvas/ButtonHelp", "Canvas/ButtonAnswer", "Canvas/ButtonComplet"})
        EXPECT_NE(engine::world().findPath(path), nullptr) << path;
    for (int i = 0; i < 7; ++i) {
        engine::Object& key = at(letterPath(i));
        EXPECT_EQ(key.getComponent<engine::Image>()->color(), i == 0 ? Palette::accent : Palette::tile) << i;
        EXPECT_EQ(key.getComponent<ClickButtonKeyBoardLetra>()->canvasGame.get(), &at("Canvas")) << i;
    }
    // The required letter in the middle of the other six.
    for (int i = 1; i < 7; ++i) {
        const engine::Vec3 p = at(letterPath(i)).transform().localPosition;
        // Comparing squares avoids a root. A tolerance of 1 on 215 squared (46225) lets the radius
        // be off by only about 0.002.
        EXPECT_NEAR(p.x * p.x + p.y * p.y, 215.0f * 215.0f, 1.0f) << i;
    }
    EXPECT_EQ(at("Canvas/Bar/Fill").getComponent<engine::Image>()->kind(), engine::Image::Kind::Filled);
    EXPECT_EQ(at("Canvas/PanelWords").getComponent<engine::ScrollRect>()->content(), &at("Canvas/PanelWords/Content"));
    EXPECT_NE(at("Canvas").getComponent<BoardKeyboard>(), nullptr);
    EXPECT_EQ(textAt("Canvas/ButtonHelp"), "Hint");
    EXPECT_EQ(textAt("Canvas/ButtonHelp/Price/TextPrice"), "20");
}

TEST_F(LetraGameSceneLayoutTest, BackReturnsToLevelSelection) {
    open(GameMode::Predefinit, 0);
    EXPECT_EQ(at("Canvas").getComponent<BackButton>()->scene, "LetraSelectNivell");
    tap("Canvas/ButtonBack");
    // Carries out the scene change the tap asked for, so that the name can be read without running
    // a frame.
    engine::world().applyPendingChanges();
    EXPECT_EQ(engine::world().sceneName(), "LetraSelectNivell");
}

}  // namespace
