/*
 * Checks which template a cell gets and how its view follows the rule behind it. Tests that need a
 * simple view write a template into the test game's assets and then play a sketch under the theme
 * "Test", where it is found; others use the usual templates. The writing has to come before play,
 * because the cells get their views then.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "level/format/PropertyRecords.h"
#include "level/rules/Gates.h"
#include "level/rules/Traps.h"
#include "level/views/PrefabManager.h"
#include "level/views/PropertyDisplayLinker.h"
#include "level/views/SpikesView.h"
#include "support/LevelPlay.h"

using eType = CellPropertyData::eType;

namespace {

class CellViews : public LevelPlay {
protected:
    /// A cell template whose one view sits on its root.
    void WriteView(const std::string& name, const std::string& components = R"("CellPropertyDisplayIce": {})") {
        // The "." in the display list names the root itself, where the given components go; "Part"
        // is an empty child for views that turn or scale something.
        mGame.WriteAsset("Resources/Prefabs/Cells/" + name + ".json",
                         R"({"children": {"Part": {}}, "components": {)" + components + R"(,
            "MeshRenderer": {}, "Animator": {"animations": {"states": {}}}, "PropertyDisplayLinker": {"mDisplayList": ["."]}}})");
    }

    void PlayInTestTheme(LevelSketch sketch) {
        sketch.mData.mTheme = "Test";
        Play(sketch);
    }

    static SceneObject& ViewAt(int x) { return TheLevel().GetCell({x, 0, 0})->mPropertyDisplayLinker->GetObject(); }
};

}  // namespace

TEST_F(CellViews, AreChosenByMaskThemeAndFlavour) {
    for (const char* name : {"Test/8208", "Test/8208_2", "Other/8208_3", "Default/8209"})
        WriteView(name);
    // 8208 is 8192 + 16, the bits of ice and bumper, and F adds 1. Flavour 3 is not in "Test", so
    // x = 2 gets the plain 8208, while x = 3 finds it through its own theme. 8209 comes from
    // "Default", and the mask that includes D has no template and shows "error".
    LevelSketch sketch({"OI OI OI OI OIF OIFD S"});
    auto& cells = *sketch.mData.mCellDatas;
    cells[1].mFlavour = 2;
    cells[2].mFlavour = cells[3].mFlavour = 3;
    cells[3].mTheme = "Other";
    PlayInTestTheme(sketch);

    int x = 0;
    for (const char* name : {"8208", "8208_2", "8208", "8208_3", "8209", "error"})
        EXPECT_EQ(ViewAt(x++).Name(), name);
    EXPECT_THAT(PrefabManager::GetFlavourList(cells[0], "Test"), testing::ElementsAre(2));
    EXPECT_EQ(PrefabManager::GetPropertyList(8208), (std::vector{eType::Ice, eType::Bumper}));
    EXPECT_FALSE(PrefabManager::GetPropertyList(1 << 17));
}

TEST_F(CellViews, AHiddenViewCatchesUpWhenItShows) {
    WriteView("Test/65536", R"("CellPropertyDisplayDoor": {})");
    PlayInTestTheme({"S Ta Da"});
    const Animator& door = *ViewAt(2).GetComponent<Animator>();
    ViewAt(2).SetActive(false);
    Moves("r");
    // The animator is not updated while its object is inactive, so the view has to set the state
    // itself when it is shown again; otherwise an open door would look shut.
    EXPECT_FALSE(door.GetBool("Activated"));
    ViewAt(2).SetActive(true);
    EXPECT_TRUE(door.GetBool("Activated"));
}

TEST_F(CellViews, AnArrowPointsTheWayItThrowsAlsoOnATurnedCell) {
    WriteView("Test/32768", R"("CellPropertyDisplayDirectionalBumper": {"mToRotate": "Part"})");
    LevelSketch sketch({"^ v < > S"});
    // This is the cell with ">"; the arrow has to make up for the cell's own turn.
    sketch.mData.mCellDatas->at(3).mOrient = 1;
    PlayInTestTheme(sketch);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(RoundToInt(ViewAt(x).Find("Part")->GetTransform().Forward()), StepOf(GRID_DIRECTIONS[x]));
}

TEST_F(CellViews, AGhostFadesInUnderThePlayerAndOutBehindIt) {
    WriteView("Test/4", R"("CellPropertyDisplayGhost": {"mMeshRenderers": ["."], "mGhostObject": "Part"})");
    PlayInTestTheme({"S G 0"});
    const auto alpha = [] { return ViewAt(1).GetComponent<MeshRenderer>()->mValues.GetColor("_color").a; };
    EXPECT_EQ(alpha(), 0);
    Moves("r");
    EXPECT_LT(alpha(), 1);
    mGame.Wait(0.25);
    EXPECT_EQ(alpha(), 1);
    Moves("r");
    mGame.Wait(0.25);
    EXPECT_EQ(ViewAt(1).Find("Part")->GetTransform().LocalScale(), Vec3(0));
}

TEST_F(CellViews, TheExitsLockMakesRoomForThePlayerAndReturnsWithTheNextTry) {
    WriteView("Test/32", R"("CellPropertyDisplayExit": {"mKeyHoldContainer": "Part"})");
    PlayInTestTheme({"k S E"});
    const Transform& lock = ViewAt(2).Find("Part")->GetTransform();
    // The key is still at x = 0, so the exit stays locked under the player and the level goes on.
    Moves("r");
    mGame.Wait(0.4);
    EXPECT_EQ(lock.LocalScale(), Vec3(0));
    // There is no cell at x = 3, so this hop drowns the player and leads to the next try.
    Moves("r");
    WaitForInput();
    EXPECT_EQ(lock.LocalScale(), Vec3(1));
}

TEST_F(CellViews, TwoPairsOfTeleportersLookApartAndTheEndsOfOnePairAlike) {
    Play({"S Wa Wb Wa Wb Ac Yc"});
    const auto gate = [](int x) {
        const std::string path = x < 5    ? "TwoWayTeleporter/Pulse/Gate"
                                 : x == 5 ? "OneWayTeleporter/Pulse/Gate"
                                          : "OneWayTeleporterExit/Pulse/Gate";
        return ViewAt(x).Find(path)->GetComponent<MeshRenderer>()->mMesh;
    };
    const auto original = [](const char* name) { return Resources::Load<Mesh>(name); };
    // The first pair of a kind keeps the original meshes and the second gets others. One-way
    // teleporters are counted separately, so their single pair has the originals too.
    EXPECT_EQ(gate(1), original("Meshes/Gadgets/Swirl"));
    EXPECT_EQ(gate(3), gate(1));
    EXPECT_NE(gate(2), gate(1));
    EXPECT_EQ(gate(4), gate(2));
    EXPECT_EQ(gate(5), original("Meshes/Gadgets/Funnel"));
    EXPECT_EQ(gate(6), original("Meshes/Gadgets/Fountain"));
}

TEST_F(CellViews, SpikeStudsFillAsTheRiseComesAndEmptyAsTheFallDoes) {
    // On the way to the rise, progress times four is the number of lit studs: 0.625 gives 2.5, two
    // lit and the third partly. While the spikes are up the studs empty from the same end: at 0.25
    // one is out, and at 0.9 only 0.4 of the last remains.
    const struct {
        std::optional<float> progress;
        bool up;
        const char* lights;  // '#' lit, '+' partly, '.' dark
    } cases[] = {{std::nullopt, false, "...."},
                 {std::nullopt, true, "...."},
                 {0, false, "...."},
                 {0.5f, false, "##.."},
                 {0.625f, false, "##+."},
                 {1, false, "####"},
                 {0, true, "####"},
                 {0.25f, true, ".###"},
                 {0.9f, true, "...+"},
                 {1, true, "...."}};
    for (const auto& [progress, up, lights] : cases) {
        std::string seen;
        for (const float light : CellPropertyDisplaySpikes::StudLights(progress, up, 4))
            seen += light >= 1 ? '#' : light <= 0 ? '.' : '+';
        EXPECT_EQ(seen, lights) << progress.value_or(-1) << (up ? " up" : " down");
    }
}

TEST_F(CellViews, SpikeStudsShowTheirTimerAtRest) {
    LevelSketch sketch({"S X X!"});
    for (const int x : {1, 2}) {
        auto& timing = sketch.At<TimedPropertyData>(x);
        timing.mAutoActivateDelay = timing.mAutoDeactivateDelay = 2;
    }
    auto& timed = sketch.At<TimedPropertyData>(1);
    timed.mAutoActivate = timed.mAutoDeactivate = true;
    Play(sketch);
    TheLevel().Reinit();
    mGame.Wait(1.05);  // just past half of the time down
    const auto stud = [](int x, const char* corner) {
        return ViewAt(x).Find(std::string("Spikes/Studs/") + corner)->GetComponent<Renderer>()->mColor;
    };
    ASSERT_FALSE(RuleAt<TrapRule>(1).IsActivated());
    // 1.05 of 2 seconds is 0.525, or 2.1 of 4 studs: two lit, the third barely, the fourth dark,
    // in the order FarLeft, FarRight, NearRight, NearLeft.
    const Color lit = stud(1, "FarLeft"), dark = stud(2, "FarLeft");  // spikes without a timer stay dark
    EXPECT_NE(lit, dark);
    EXPECT_EQ(stud(1, "FarRight"), lit);
    EXPECT_NE(stud(1, "NearRight"), lit);
    EXPECT_NE(stud(1, "NearRight"), dark);
    EXPECT_EQ(stud(1, "NearLeft"), dark);
}
