/*
 * Plays small levels and checks the water around them: its colour, its height, the foam, the
 * darkening beneath cells, splashes and the player's shadow. Tests change a theme, a position or
 * the window, let frames pass, and then read the outcome from transforms, shader values or
 * captured pixels. In the levels used here the surface rests at a height of -1, one below the
 * level, and many of the expected positions follow from that.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/materials/Material.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "level/grid/Cell.h"
#include "level/scenery/LevelAssetsTransitionManager.h"
#include "level/views/PrefabManager.h"
#include "presentation/water/BackgroundColors.h"
#include "presentation/water/PlayerShadow.h"
#include "presentation/water/WaterMaterial.h"
#include "presentation/water/WaterPosManager.h"
#include "support/BareEngine.h"
#include "support/LevelPlay.h"

namespace {

class Water : public LevelPlay {
protected:
    // Reads the water's shared material, so it shows the colour as it is at this moment of a fade.
    static Vec3 Colour() { return WaterManager::getWaterMaterial()->GetColor("_Color").Channels(); }

    static int BrightnessAt(Vec3 world) {
        const Int2 point = Camera::Main()->WorldToScreen(world);
        // Captures the one pixel onto which the world point falls; the sum of its channels runs
        // from 0 to 765.
        const Pixel pixel = Rendering::Capture(PixelRect{point, {1, 1}}).value().At(0, 0);
        return pixel.r + pixel.g + pixel.b;
    }
};

TEST_F(Water, FadesFromWhereItIsToEachThemesColour) {
    Play({"S E"});
    const Vec3 wood = BackgroundColors::WOOD.Channels(), candy = BackgroundColors::CANDY.Channels();
    const Vec3 pirates = BackgroundColors::PIRATES.Channels();
    LevelAssetsTransitionManager& themes = *LevelAssetsTransitionManager::sInstance;
    themes.SetTheme("Candy");
    mGame.Frames(6);
    const Vec3 reached = Colour();
    // The fade moves on by 4/60 a frame, so six frames bring it to about 0.4. The tolerance leaves
    // room for one frame more or less.
    EXPECT_TRUE(IsNear(reached, Lerp(wood, candy, 0.4f), 0.06f));
    themes.SetTheme("Pirates");
    // No frame has passed since the change of theme: the first step is taken at once, and from the
    // colour reached, not from a theme's own.
    EXPECT_TRUE(IsNear(Colour(), Lerp(reached, pirates, 4 / 60.0f)));
    // At 4/60 a frame the whole fade needs 15 frames, a quarter of a second.
    mGame.Wait(0.3);
    EXPECT_TRUE(IsNear(Colour(), pirates));
    // An empty theme name leads back to the wood colour.
    themes.SetTheme("");
    mGame.Wait(0.3);
    EXPECT_TRUE(IsNear(Colour(), wood));
}

TEST_F(Water, EasesUnderANewLevelAndCountsAsMovingForElevenFramesMore) {
    Play({"S E"});
    WaterPosManager& water = *WaterPosManager::sInstance;
    // The surface settles one below the level, so raising the level to 3 sends the water to 2.
    TheLevel().mLevelTransform->SetPosition({0, 3, 0});
    water.OnLevelLoaded(TheLevel(), false);
    mGame.Wait(0.5);
    EXPECT_NEAR(water.GetTransform().Position().y, 0.9f, 0.1f);
    // The comparison is exact on purpose: the easing has to land on its goal and not just approach
    // it.
    ASSERT_TRUE(mGame.WaitUntil([&] { return water.GetTransform().Position().y == 2; }));
    // Ten frames after arriving the water still counts as moving; the eleventh ends it.
    mGame.Frames(10);
    EXPECT_TRUE(water.IsMoving());
    mGame.Frames();
    EXPECT_FALSE(water.IsMoving());
}

TEST_F(Water, FoamLiesOnTheSurfaceAroundWhatIsNearItHoweverLateThatMoves) {
    Play({"S E"});
    SceneObject& cube = *PrefabManager::GetPrefab("WaterCube", nullptr);
    const Transform &ripple = cube.Find("Ripple")->GetTransform(), &pillar = cube.Find("Cube")->GetTransform();
    const struct {
        float aboveWater, foam, pillar;
    } cases[] = {{1, 1, 1}, {0.3f, 0.778f, 1}, {2, 0, 0.25f}, {-0.5f, 0, 0.25f}};
    for (const auto& expected : cases) {
        // Turns a height above the water into a world height, with the surface at -1.
        cube.GetTransform().SetPosition({9, expected.aboveWater - 1, 0});
        // Long enough for the cube to have settled, so the next round's move comes late and must
        // still be noticed.
        mGame.Wait(4);
        SCOPED_TRACE(expected.aboveWater);
        EXPECT_NEAR(pillar.LocalScale().y, expected.pillar, 0.02f);
        // Foam belongs to what is close above the surface: 2 above or half a unit below, its
        // renderer is switched off altogether.
        ASSERT_EQ(ripple.GetComponent<Renderer>()->IsEnabled(), expected.foam > 0);
        if (expected.foam > 0) {
            EXPECT_NEAR(ripple.LocalScale().x, expected.foam, 1e-3f);
            // The foam stays just above the surface at -0.95, however high the cube itself is.
            EXPECT_TRUE(IsNear(ripple.Position(), {9, -0.95f, 0}));
        }
    }
}

TEST_F(Water, IsDarkerBeneathTheCellsInAnyWindowAndProjection) {
    Play({"0 0 0 0 E", "0 0 0 0 0", "0 0 0 0 0", "S 0 0 0 0"});
    // A tall window is paired with perspective and a wide one with an orthographic camera, so both
    // the shape and the projection change between rounds.
    for (const auto& [size, orthographic] : {std::pair(Int2(270, 480), false), {{480, 270}, true}}) {
        mGame.Resize(size);
        Camera::Main()->mOrthographic = orthographic;
        mGame.Wait(4);
        // The same height on the screen, and so the same colour but for the shadow.
        EXPECT_LT(BrightnessAt({1, -1, -0.85f}), BrightnessAt({2, -1, -1.85f}) - 25) << size.x;
        // The depth picture may differ from the window in size but must have its proportions, up
        // to rounding; otherwise the shadow would not line up with the cells.
        const Vec2 picture = mGame.Find<Camera>("WaterDepthCam").mTarget->Size();
        EXPECT_NEAR(picture.x / picture.y, Camera::Main()->Aspect(), 0.02f);
    }
}

TEST_F(Water, SplashesWhereThePlayerFallsIn) {
    Play({"S"});
    ParticleEmitter& droplets = mGame.Find<ParticleEmitter>("Splashes/Player/Droplets");
    // The level is a single cell, so a step to the left leads off it, to x = -1.
    Ask('l');
    ASSERT_TRUE(mGame.WaitUntil([&] { return droplets.ParticleCount() > 0; }, 1));
    EXPECT_TRUE(IsNear(droplets.GetTransform().Position(), {-1, -0.96f, 0}, 0.02f));
}

TEST_F(Water, ThePlayersShadowFollowsItsHeightAndSquash) {
    Play({"S E"});
    PlayerShadow& shadow = *ThePlayer().GetComponent<PlayerShadow>();
    // Set to 1 so that the scale from the table is the one that counts.
    shadow.mPlayerScaleSecondary->SetLocalScale(Vec3(1));
    // The strengths fit 1 - height * scale / 3, held at 1 below the ground: for 1.5 and 0.4 that
    // is 1 - 0.2 = 0.8. The smallness drops as the player grows, from 1.2 at scale 1 to 0.5 at
    // scale 3.
    const struct {
        float height, scale, strength, smallness;
    } cases[] = {
        {0, 1, 1, 1.2f}, {1.5f, 1, 0.5f, 1.8f}, {1.5f, 0.4f, 0.8f, 2.4f}, {-0.5f, 0.4f, 1, 1.2f}, {0, 3, 1, 0.5f}};
    for (const auto& [height, scale, strength, smallness] : cases) {
        ThePlayer().GetTransform().SetPosition({2, height, 3});
        shadow.mPlayerScale->SetLocalScale(Vec3(scale));
        shadow.mPlayerScale->SetLocalPosition({});
        // Called directly, so no frame passes in which something else could move or scale the
        // player.
        shadow.OnAfterFrame();
        // The shader gets x and z negated and shifted by a half: 2 becomes -1.5 and 3 becomes
        // -2.5. The y slot carries the strength instead of a height.
        EXPECT_TRUE(IsNear(ShaderValues::Global().GetVector("PlayerPos"), {-1.5f, strength, -2.5f})) << height;
        EXPECT_TRUE(IsNear(ShaderValues::Global().GetVector("PlayerScale"), {smallness, smallness, 0})) << height;
    }
}

}  // namespace
