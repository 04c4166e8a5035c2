/*
 * Draws small scenes into an offscreen window of 100 by 100 pixels and checks the colours that
 * come back, and in places the number of draw calls and triangles. A capture draws the scene as it
 * stands, so a test can change something and look again without running a frame, except where
 * objects must first be destroyed or time must pass. Samples, resolution scale and atlas sharpness
 * are settings shared by the whole process, so tests set the ones they depend on. After each test
 * the log must hold no errors and OpenGL must report none.
 */
#include <set>

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/ShaderFile.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/Sprite.h"
#include "platform/Platform.h"
#include "platform/desktop/OffscreenWindow.h"
#include "support/BareEngine.h"

namespace {

const Int3 RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255}, NOTHING{0, 0, 0};

/// A camera that shows x and y from -5 to 5, at ten pixels a unit.
class Drawing : public BareEngine {
protected:
    // The camera member is initialised before this body runs, so it exists before the window is
    // installed.
    Drawing() {
        Install<OffscreenWindow>(ThePlatform().window, Int2(100, 100));
        Rendering::SetSamples(0);  // whatever a game run before in this process chose
        Rendering::SetResolutionScale(1);
    }

    // A test that provokes an error on purpose has to clear the log before it ends.
    void TearDown() override {
        EXPECT_THAT(mLog.Errors(), testing::IsEmpty());
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
    }

    /// Two units wide, and of its own colour whatever the light.
    MeshRenderer& Cube(Vec3 position, std::string_view color, std::string_view material = "Materials/Lit") {
        WriteResource("Cube", R"({"shape": "Box", "size": 2, "glow": 1})");
        SceneObject& cube = Make(
            fmt::format(R"({{"components": {{"MeshRenderer": {{"mesh": "Cube", "color": "{}", "material": "{}"}}}}}})",
                        color, material));
        cube.GetTransform().SetPosition(position);
        return *cube.GetComponent<MeshRenderer>();
    }

    // Turns a world position into a pixel of the picture, so (3, 2) becomes pixel (80, 70). The
    // tolerance of 2 absorbs rounding in blended colours.
    static testing::AssertionResult Shows(Vec2 world, Int3 expected) {
        const Int2 pixel = (world + 5.0f) * 10.0f;
        return IsNear(Vec3(Rendering::Capture(PixelRect{pixel, {1, 1}}).value().At(0, 0)), expected, 2);
    }

    // Counts the different red values in the picture. A red cube on black with hard edges gives 2,
    // and softened edges give more.
    static std::size_t ShadesOfRed() {
        std::set<int> shades;
        const Bitmap picture = Rendering::Capture().value();
        for (const Pixel pixel : picture.pixels)
            shades.insert(pixel.r);
        return shades.size();
    }

    // The camera looks along positive z from -10, so a larger z is farther away.
    Camera& mCamera =
        *Make(R"({"position": [0, 0, -10], "components": {"Camera": {"orthographic": true}}})").GetComponent<Camera>();
};

TEST_F(Drawing, NearerHidesFartherAndWhatIsOffIsNotDrawn) {
    MeshRenderer& nearer = Cube({3, 2, 0}, "#ff0000");
    MeshRenderer& farther = Cube({3, 2, 5}, "#00ff00");
    EXPECT_TRUE(Shows({3, 2}, RED));
    // The mirrored places must be empty, or a picture flipped sideways or upside down would pass.
    EXPECT_TRUE(Shows({-3, 2}, NOTHING));
    EXPECT_TRUE(Shows({3, -2}, NOTHING));
    nearer.SetEnabled(false);
    EXPECT_TRUE(Shows({3, 2}, GREEN));
    farther.GetObject().Destroy();
    // Destruction takes effect at the end of a frame, so one has to run before looking.
    RunFrames();
    EXPECT_TRUE(Shows({3, 2}, NOTHING));
}

TEST_F(Drawing, TheTransparentIsLaidFromFarToNearUnlessItHasAnOrder) {
    Cube({0, 0, 0}, "#ff000080", "Materials/LitTransparent");
    MeshRenderer& farther = Cube({0, 0, 3}, "#00ff0080", "Materials/LitTransparent");
    // Alpha 80 is about one half. Green over black gives 128, and red laid over it halves that to
    // 64 and adds 128 of its own.
    EXPECT_TRUE(Shows({0, 0}, {128, 64, 0}));
    // The order outweighs the distance: green is now laid last, though it is farther away, and the
    // two values change places.
    farther.mOrder = 1;
    EXPECT_TRUE(Shows({0, 0}, {64, 128, 0}));
}

TEST_F(Drawing, LikeCubesAreOneCallWhateverTheirTintAndThoseOutOfSightCostNothing) {
    // Only the nearest cube is blue and the rest are magenta, so a blue pixel proves that tints
    // stay with their own cubes inside the shared call.
    for (int i = 0; i < 300; ++i)
        Cube({0, 0, i}, "#ffffff").mValues.SetColor("_color", {i == 0 ? 0.0f : 1.0f, 0, 1});
    Cube({50, 0, 0}, "#ffffff");
    EXPECT_TRUE(Shows({0, 0}, BLUE));
    EXPECT_EQ(Gpu::Counts().calls, 1);
    // A box has 12 triangles, which makes 3600. The cube at x = 50 would show up here as 3612.
    EXPECT_EQ(Gpu::Counts().triangles, 300 * 12);
}

TEST_F(Drawing, AValueComesFromTheObjectElseItsMaterialElseTheGlobals) {
    // The material leaves "_Color" out, so that the value can come from elsewhere.
    WriteResource("Plain", R"({"shader": "Shaders/Unlit", "values": {"_Alpha": 1}})");
    ShaderValues::Global().SetColor("_Color", {1, 0, 0});
    Cube({-3, 0, 0}, "#ffffff", "Plain");
    // OwnMaterial affects this renderer alone: the first cube names the same material and must
    // stay red.
    Cube({0, 0, 0}, "#ffffff", "Plain").OwnMaterial()->SetColor("_Color", {0, 1, 0});
    MeshRenderer& third = Cube({3, 0, 0}, "#ffffff", "Plain");
    third.OwnMaterial()->SetColor("_Color", {0, 1, 0});
    third.mValues.SetColor("_Color", {0, 0, 1});
    EXPECT_TRUE(Shows({-3, 0}, RED));
    EXPECT_TRUE(Shows({0, 0}, GREEN));
    EXPECT_TRUE(Shows({3, 0}, BLUE));
}

TEST_F(Drawing, CamerasDrawTheirLayersInOrderWithTheOverlaysAmongThem) {
    Cube({0, 0, 0}, "#ff0000");
    Cube({1, 0, 5}, "#00ff00").GetObject().SetLayer(Layer::Effects);
    mCamera.mMask = {Layer::Default};
    // At x = 1.5 there is only the green cube, whose layer is outside the camera's mask.
    EXPECT_TRUE(Shows({1.5f, 0}, NOTHING));

    Camera& second = mCamera.GetObject().AddComponent<Camera>();
    second.CopySettingsFrom(mCamera);
    second.mMask = {Layer::Effects};
    // Clearing only depth keeps the first camera's picture but forgets its distances, so the green
    // cube covers the red one despite lying behind it.
    second.mClear = Camera::Clear::Depth;
    second.mOrder = 1;
    EXPECT_TRUE(Shows({0.5f, 0}, GREEN));
    EXPECT_TRUE(Shows({-0.5f, 0}, RED));

    // Paints the whole picture blue after both cameras have drawn. It stays in force until the end
    // of the test.
    const Rendering::Overlay overlay([](Int2) { Gpu::Clear(Color{0, 0, 1}); });
    EXPECT_TRUE(Shows({0.5f, 0}, BLUE));
    // Ordered above the overlays, the second camera now draws on top of the blue.
    second.mOrder = Rendering::OVERLAY_ORDER + 1;
    EXPECT_TRUE(Shows({0.5f, 0}, GREEN));
}

TEST_F(Drawing, ACameraDrawsTaggedMaterialsWithItsOwnShaderToATargetThatAnotherShows) {
    WriteResource("Sunken", R"({"tag": "Water"})");
    Cube({-3, 3, 0}, "#ff0000", "Sunken");
    Cube({3, 3, 0}, "#00ff00");
    Camera& hidden = mCamera.GetObject().AddComponent<Camera>();
    hidden.CopySettingsFrom(mCamera);
    // Drawn before the main camera, so the target is filled by the time the quad shows it in the
    // same frame.
    hidden.mOrder = -1;
    hidden.mTarget = std::make_shared<RenderTarget>(Int2(50, 50));
    hidden.mReplacementShader = Resources::Load<ShaderFile>("Shaders/Lit");
    hidden.mReplacementTag = "Water";
    // Sunken names no shader, so the main camera shows nothing for it. Only the hidden camera,
    // which brings its own shader, draws it.
    EXPECT_TRUE(Shows({-3, 3}, NOTHING));

    // The quad is tipped up to face the camera and stands before both cubes, filling the view.
    // What is seen from here on is the hidden camera's picture.
    Make(R"({"position": [0, 0, -5], "rotation": [-90, 0, 0], "components": {"MeshRenderer":
             {"mesh": {"shape": "Quad", "size": 10}, "material": "Materials/Unlit"}}})")
        .GetComponent<Renderer>()
        ->mValues.SetTexture("uTexture", hidden.mTarget->Picture());
    EXPECT_TRUE(Shows({-3, 3}, RED));
    // The green cube has no tag, so it is missing from the target, and the quad hides the cube
    // itself.
    EXPECT_TRUE(Shows({3, 3}, NOTHING));
}

TEST_F(Drawing, ACamerasDepthIsDrawnOnlyForAShaderThatReadsIt) {
    mCamera.mOffersDepth = true;
    mCamera.mFar = 18;
    Cube({0, 0, 0}, "#00ff00");
    Rendering::DrawFrame();
    // Depth is on offer, but nothing reads it yet: a separate depth pass would make a second call.
    EXPECT_EQ(Gpu::Counts().calls, 1);

    mAssets.Write("Resources/Probe.glsl", R"(#include "Shaders/Include/Common"
        #ifdef VERTEX
        void main() { gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0); }
        #else
        uniform sampler2D uCameraDepth;
        void main() { oColor = texture(uCameraDepth, gl_FragCoord.xy / uPixels); }
        #endif)");
    WriteResource("Glass", R"({"shader": "Probe", "blend": "Alpha"})");
    Cube({0, 0, -5}, "#ffffff", "Glass");
    // The solid cube's front is 9 units from the camera, half of the far distance of 18, so depth
    // reads about 0.5. The glass's own front, at 4 units, would give about 57, so the glass must
    // not be in the depth it reads.
    EXPECT_TRUE(Shows({0, 0}, {128, 0, 0}));
}

TEST_F(Drawing, SpritesStandOnTheirPivotsAndShareACall) {
    mAssets.Write("Resources/Flag.svg", R"(<svg width="200" height="200" data-pivot="0 0">
        <rect width="200" height="100" fill="#f00"/><rect y="100" width="200" height="100" fill="#00f"/></svg>)");
    mAssets.Write("Resources/Tile.svg",
                  R"(<svg width="100" height="100"><rect width="100" height="100" fill="#0f0"/></svg>)");
    Make(R"({"components": {"SpriteRenderer": {"sprite": "Flag"}}})");
    // Turned by 90 degrees the tile would be seen edge on and vanish, if it did not face the
    // camera.
    Make(R"({"position": [-3, 0, 0], "rotation": [0, 90, 0],
             "components": {"SpriteRenderer": {"sprite": "Tile", "facesCamera": true, "alpha": 0.5}}})");
    // A hundred SVG units make one world unit, and the pivot is the lower left corner. The flag
    // thus covers 0 to 2 both ways, with red, the top half of the drawing, above y = 1.
    EXPECT_TRUE(Shows({1, 1.5f}, RED));
    EXPECT_TRUE(Shows({1, 0.5f}, BLUE));
    // This point would be blue if the flag were centred on its position.
    EXPECT_TRUE(Shows({-0.5f, 0.5f}, NOTHING));
    EXPECT_TRUE(Shows({-3, 0}, {0, 128, 0}));
    EXPECT_EQ(Gpu::Counts().calls, 1);
}

TEST_F(Drawing, SpritesAreRasterisedNoSharperThanTheAtlasIsSetForOnPagesToMatch) {
    const struct {
        float sharpness;
        // Pages shrink by halves: 0.75 still needs the full 2048, while 0.5 does with 1024.
        // Sharpness has a floor of a quarter, so 0.1 gives 50 by 30 texels.
        int pageSide;
        Vec2 texels;  // of a sprite of 200 by 120 units
    } cases[] = {{1, 2048, {200, 120}}, {0.75f, 2048, {150, 90}}, {0.5f, 1024, {100, 60}}, {0.1f, 512, {50, 30}}};
    for (const auto& [sharpness, pageSide, texels] : cases) {
        SpriteAtlas::Shared().SetSharpness(sharpness);
        const Sprite sprite(R"(<svg width="200" height="120"><rect width="200" height="120" fill="#f00"/></svg>)");
        const TextureRegion& region = sprite.Region();
        EXPECT_EQ(region.texture->Size(), Int2(pageSide)) << sharpness;
        EXPECT_EQ(region.uv.Size() * float(pageSide), texels) << sharpness;
    }
}

TEST_F(Drawing, ASpriteGivesItsOwnTextureBackWhenItWasNotDrawnInTheLastFrame) {
    // The size expected at the end holds at full sharpness; half of it would give 400 by 350.
    SpriteAtlas::Shared().SetSharpness(1);
    const Sprite large(R"(<svg width="800" height="700"><rect width="800" height="700" fill="#f00"/></svg>)");
    const Sprite small(R"(<svg width="20" height="20"><rect width="20" height="20" fill="#0f0"/></svg>)");
    ASSERT_TRUE(Rendering::DrawFrame());
    // Weak pointers watch the textures without keeping them alive.
    const std::weak_ptr<const Texture> alone = large.Region().texture;
    const std::weak_ptr<const Texture> shared = small.Region().texture;
    const std::weak_ptr<const Texture> whole = small.WholeTexture();
    ASSERT_TRUE(large.Region().isAlone);
    ASSERT_FALSE(small.Region().isAlone);

    Sprite::LetGoOfOwnTexturesNotDrawnSince(Rendering::FramesDrawn());
    EXPECT_FALSE(alone.expired() || whole.expired());  // drawn in that frame
    // Neither sprite is used in this frame, so their own textures are now out of date.
    Rendering::DrawFrame();
    Sprite::LetGoOfOwnTexturesNotDrawnSince(Rendering::FramesDrawn());
    EXPECT_TRUE(alone.expired());
    EXPECT_TRUE(whole.expired());
    EXPECT_FALSE(shared.expired());  // a page of the atlas is kept, and so is the sprite's place on it
    // Asking for the region again rasterises the sprite anew at its full size.
    EXPECT_EQ(large.Region().texture->Size(), Int2(800, 700));
}

TEST_F(Drawing, LinesAndParticlesShowWhereTheyAre) {
    Make(R"({"position": [0, 3, 0], "components": {"LineRenderer":
             {"points": [[-4, 0, 0], [4, 0, 0]], "inWorldSpace": false, "width": 1, "color": "#ff0000"}}})");
    Make(R"({"position": [2, -4, 0], "components": {"ParticleEmitter": {"playsOnEnable": true, "effect":
             {"bursts": [{"count": 1}], "shape": "Cone", "angle": 0, "speed": 4, "size": 1, "colors": ["#00ff00"]}}}})");
    RunSeconds(0.5f);
    // The line lies at y = 3 and is 1 wide, so it reaches from 2.5 to 3.5.
    EXPECT_TRUE(Shows({-3, 3.3f}, RED));
    EXPECT_TRUE(Shows({-3, 3.7f}, NOTHING));
    // At speed 4 the particle has climbed 2 units in half a second, from -4 to -2, and left its
    // starting place empty.
    EXPECT_TRUE(Shows({2, -2}, GREEN));
    EXPECT_TRUE(Shows({2, -4}, NOTHING));
}

TEST_F(Drawing, SamplesResolutionAndTheWindowChangeBetweenFrames) {
    // The cube is turned so that its edges cross pixels at a slant, where smoothing shows as
    // shades between black and full red.
    Cube({2, 2, 0}, "#ff0000").GetTransform().SetEulerAngles({0, 0, 30});
    EXPECT_EQ(ShadesOfRed(), 2u);
    Rendering::SetSamples(2);
    EXPECT_GT(ShadesOfRed(), 2u);
    EXPECT_TRUE(Shows({2, 2}, RED));
    Rendering::SetSamples(0);
    Rendering::SetResolutionScale(0.5f);
    EXPECT_GT(ShadesOfRed(), 2u);
    EXPECT_TRUE(Shows({2, 2}, RED));

    ThePlatform().window->Resize({300, 200});
    const Bitmap picture = Rendering::Capture().value();
    EXPECT_EQ(picture.size, Int2(300, 200));
    // The view stays 10 units high, so a unit is now 20 pixels: (2, 2) lies 40 right of and above
    // the centre (150, 100).
    EXPECT_EQ(picture.At(190, 140), Pixel(RED, 255));
    // The picture ends at x = 299, so this rectangle lies outside it and yields no bitmap.
    EXPECT_FALSE(Rendering::Capture(PixelRect{{300, 0}, {10, 10}}));
}

TEST_F(Drawing, TheNearerHidesTheFartherWhicheverWayTheWorldIsDrawn) {
    Cube({3, 2, 0}, "#ff0000");
    Cube({3, 2, 5}, "#00ff00");
    // The steps go from samples to none and back at the same scale, so what is left from one way
    // of drawing meets the next.
    for (const auto& [samples, scale] : {std::pair(2, 1.0f), {2, 0.5f}, {0, 0.5f}, {2, 0.5f}, {0, 1.0f}}) {
        Rendering::SetSamples(samples);
        Rendering::SetResolutionScale(scale);
        EXPECT_TRUE(Shows({3, 2}, RED)) << samples << " samples at " << scale;
    }
}

TEST_F(Drawing, EveryShaderCompiles) {
    ASSERT_TRUE(Rendering::DrawFrame());
    for (const std::string& name : Resources::List("Shaders")) {
        const auto shader = Resources::Load<ShaderFile>("Shaders/" + name);
        // Files under Include are pieces for other shaders and need not compile alone, so they are
        // loaded but not used.
        EXPECT_TRUE(name.starts_with("Include/") || shader->Use()) << name;
    }
}

TEST_F(Drawing, ABrokenShaderIsReportedOnceAndDrawsNothing) {
    mAssets.Write("Resources/Broken.glsl", "nonsense");
    WriteResource("BrokenMaterial", R"({"shader": "Broken"})");
    Cube({0, 0, 0}, "#ff0000", "BrokenMaterial");
    Rendering::DrawFrame();
    // This capture draws the broken material a second time, yet only one error may be in the log.
    EXPECT_TRUE(Shows({0, 0}, NOTHING));
    EXPECT_THAT(mLog.Errors(), testing::ElementsAre(testing::HasSubstr("Broken")));
    mLog.Clear();
}

TEST_F(Drawing, ScreenPointsAndRaysAgreeWithThePicture) {
    mCamera.GetTransform().SetPosition({-6, 7, -6});
    mCamera.GetTransform().SetEulerAngles({40, 45, 0});
    const Vec3 spot{2, 0, -1};
    // At a fifth of its size the cube is 0.4 wide, so a point that is slightly off misses it.
    Cube(spot, "#ff0000").GetTransform().SetLocalScale(Vec3(0.2f));
    for (const bool orthographic : {true, false}) {
        mCamera.mOrthographic = orthographic;
        const Vec3 onScreen = mCamera.WorldToScreen(spot);
        // The spot lies right of the centre, so a mirrored projection would be noticed.
        EXPECT_GT(onScreen.x, 50);
        EXPECT_EQ(Rendering::Capture()->At(onScreen.x, onScreen.y), Pixel(RED, 255));
        // The z of the screen point holds the depth, without which there would be no way back to a
        // single spot.
        EXPECT_TRUE(IsNear(mCamera.ScreenToWorld(onScreen), spot));
        const Ray ray = mCamera.ScreenToRay(onScreen);
        EXPECT_TRUE(IsNear(ray.At(glm::distance(ray.origin, spot)), spot));
        // A box is seen when it merely reaches into the view: this one starts at the spot and
        // extends 100 units beyond it. The next one lies wholly behind the camera.
        EXPECT_TRUE(mCamera.Sees({spot, spot + 100.0f}));
        EXPECT_FALSE(mCamera.Sees({{-20, 20, -20}, {-19, 21, -19}}));
    }
}

}  // namespace
