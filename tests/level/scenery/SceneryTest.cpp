/*
 * Tests the decoration around the cells: items that grow and shrink after a delay, pooled
 * splashes, shadows on the water and corners that depend on the theme. Objects are built from
 * short JSON, time is run by hand and the scene is read back. The splash pool and the corner
 * manager are reached through a static sInstance, so their objects must be made first.
 */
#include <gmock/gmock.h>

#include "engine/render/Renderer.h"
#include "level/format/EnvironmentItemData.h"
#include "level/scenery/EnvironmentItem.h"
#include "level/scenery/FallingPlatformFx.h"
#include "level/scenery/LevelAssetsTransitionManager.h"
#include "presentation/water/WaterTrigger.h"
#include "support/BareEngine.h"

namespace {

using Scenery = BareEngine;

TEST_F(Scenery, ComesAndGoesAfterItsDelayAndNeverComesOnceItHasGone) {
    SceneObject& tree = Make(R"({"base": "Prefabs/Environment/Wood/Tree"})");
    EnvironmentItem& item = *tree.GetComponent<EnvironmentItem>();
    const auto sizeAfter = [&](float seconds) {
        RunSeconds(seconds);
        return tree.Find("Model")->GetTransform().WorldScale().y;
    };
    item.Init({.mPos = {1, 0, 2}, .mRot = {0, 90, 0}, .mScale = Vec3(2)});
    // Turned 90 degrees about y, forward points along +x; scaled by 2 and moved by (1, 0, 2) it
    // becomes (3, 0, 2).
    EXPECT_TRUE(IsNear(tree.GetTransform().TransformPoint(WORLD_FORWARD), {3, 0, 2}));
    item.Appear(1);
    EXPECT_EQ(sizeAfter(0.9f), 0);
    EXPECT_FLOAT_EQ(sizeAfter(1), 2);
    item.Dissapear(1);
    EXPECT_FLOAT_EQ(sizeAfter(0.9f), 2);
    EXPECT_NEAR(sizeAfter(1), 0, 1e-5f);
    item.AppearWithBaseDelay();
    // Going cancels an appearance that is still pending, so the item must not have grown three
    // seconds later.
    item.Dissapear(0);
    EXPECT_NEAR(sizeAfter(3), 0, 1e-5f);
}

TEST_F(Scenery, PlatformSplashesAreMadeOnlyWhenNoneIsFree) {
    Make(R"({"base": "Prefabs/Water"})");
    FallingPlatformFxPool& pool = *FallingPlatformFxPool::sInstance;
    pool.PreloadSplashFx();
    FallingPlatformSplashFx *first = pool.GetSplashFx(), *second = pool.GetSplashFx();
    ASSERT_TRUE(first && second && first != second);
    first->StartFx({}, false);
    RunSeconds(0.5f);
    second->StartFx({}, false);
    RunSeconds(0.6f);
    // The first splash is now 1.1 seconds old and over, the second 0.6 seconds old and still
    // playing, so the next request must reuse the first.
    EXPECT_FALSE(first->GetObject().IsActive());
    EXPECT_TRUE(second->GetObject().IsActive());

    WaterTrigger::PlayPlatformSplash({4, -3, 5}, false);
    EXPECT_TRUE(first->GetObject().IsActive());
    EXPECT_TRUE(IsNear(first->GetTransform().Position(), {4, -0.96f, 5}));
}

TEST_F(Scenery, AShadowLiesOnTheWaterUntilItsOwnerGoesUnder) {
    SceneObject& owner =
        Make(R"({"children": {"Shadow": {"components": {"SpriteRenderer": {}, "CellShadow": {"mParent": ".."}}}}})");
    const Renderer& shadow = *owner.GetComponentInChildren<Renderer>();
    // The second height puts the owner at water level and hides the shadow; the third lifts it
    // again, so the shadow must also return.
    for (const float height : {1.0f, -0.96f, 0.0f}) {
        owner.GetTransform().SetPosition({2, height, 3});
        RunFrames();
        ASSERT_EQ(shadow.IsEnabled(), height >= 0);
        EXPECT_TRUE(height < 0 || IsNear(shadow.GetTransform().Position(), {1.97f, -0.96f, 2.97f}));
    }
}

TEST_F(Scenery, TheCornersShowOnlyInTheWood) {
    SceneObject& top = Make(R"({"children": {"Left": {}, "Right": {}},
        "components": {"LevelAssetsTransitionManager": {"mLeftCorner": "Left", "mRightCorner": "Right"}}})");
    // With "Wood" in the middle, the corners have to come and to go again.
    for (const std::string theme : {"Candy", "Wood", "Default"}) {
        LevelAssetsTransitionManager::sInstance->SetTheme(theme);
        EXPECT_EQ(top.Find("Left")->IsActive(), theme == "Wood");
        EXPECT_EQ(top.Find("Right")->IsActive(), theme == "Wood");
    }
}

}  // namespace
