/*
 * Checks how an object's local position and scale combine with its parents' into a world position,
 * and how a world position that is set becomes a local one again. Each test builds its own
 * three-level tree, so a change in one does not reach the next. Expected values are worked out by
 * hand or are the target that was set.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"

namespace {

void expectNear(const engine::Vec3& actual, const engine::Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// root at (100, 200), scaled 2 / toast at local (10, -20), scaled 0.5 / coin.
struct Tree {
    engine::Object root{"Root"};
    engine::Object& toast = root.addChild("Toast");
    engine::Object& coin = toast.addChild("Coin");
    Tree() {
        root.transform().localPosition = {100, 200, 0};
        root.transform().localScale = {2, 2, 1};
        toast.transform().localPosition = {10, -20, 0};
        toast.transform().localScale = {0.5f, 0.5f, 1};
    }
};

TEST(WorldPositionTest, ALocalPositionIsSeenThroughEveryParentsPlaceAndScale) {
    Tree tree;
    expectNear(tree.root.worldPosition(), {100, 200, 0});
    // The root's scale applies to the offset: 100 + 2 × 10 = 120 and 200 + 2 × -20 = 160.
    expectNear(tree.toast.worldPosition(), {120, 160, 0});
    tree.coin.transform().localPosition = {40, 40, 0};
    // The coin's offset is scaled by 2 × 0.5.
    expectNear(tree.coin.worldPosition(), {160, 200, 0});
    expectNear(tree.coin.worldScale(), {1, 1, 1});
}

TEST(WorldPositionTest, SettingAWorldPositionPutsTheObjectThere) {
    Tree tree;
    const engine::Vec3 targets[] = {{0, 0, 0}, {-540, 960, 0}, {333.5f, -12.25f, 0}};
    for (const engine::Vec3& target : targets) {
        tree.coin.setWorldPosition(target);
        expectNear(tree.coin.worldPosition(), target);
    }
    // A root's world position is its local one.
    tree.root.setWorldPosition({5, 6, 0});
    expectNear(tree.root.transform().localPosition, {5, 6, 0});
}

TEST(WorldPositionTest, AParentScaledToNothingKeepsThatAxisAsItIs) {
    Tree tree;
    tree.toast.transform().localScale = {0, 0.5f, 1};
    tree.coin.transform().localPosition = {7, 0, 0};
    // On y the combined scale is 2 × 0.5 = 1, so 300 needs a local y of 300 - 160 = 140. On x it
    // is 0, which cannot be divided by, so the local 7 stays.
    tree.coin.setWorldPosition({500, 300, 0});
    EXPECT_FLOAT_EQ(tree.coin.transform().localPosition.x, 7);
    EXPECT_NEAR(tree.coin.worldPosition().y, 300, 1e-3f);
}

}  // namespace
