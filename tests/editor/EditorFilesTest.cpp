/*
 * Takes levels through the editor's file panel and back: built by hand, saved, test played,
 * reloaded, refused or left unfinished. EditorDesk supplies the clicks and the map, and the
 * fixture adds the panel, a save under a name and a walk through one fixed level. Files are
 * compared as JSON after the differences that carry no meaning are evened out. The last test makes
 * thousands of random edits and checks after each that no link points at a missing property.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "editor/files/EditorLoadLevelUI.h"
#include "engine/assets/AssetFolder.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/controls/InputField.h"
#include "level/flow/LevelLoader.h"
#include "platform/Platform.h"
#include "platform/desktop/Folders.h"
#include "platform/storage/Files.h"
#include "support/EditorDesk.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The level without what may differ between two files of it: the order of its lists, and two ids that nothing names.
nlohmann::json Essence(const LevelJson& file) {
    // Reading and writing through LevelData first gives both sides the same spelling of their
    // fields.
    nlohmann::json level = nlohmann::json::parse(LevelData::FromJson(file, false).ToJson().dump());
    level["spawn"].erase("id");
    level["exit"].erase("id");
    // A missing list is null here, and a loop over null does nothing. An angle of -90 becomes 270.
    for (auto& item : level["enviro"])
        for (const char* angle : {"rx", "ry", "rz"})
            item[angle] = RoundToInt(Repeat(item[angle], 360));
    // A null list becomes an empty one, so a file that leaves the list out equals a file that has
    // it empty.
    for (const char* list : {"cells", "collectibles", "enviro"}) {
        level[list] = level[list].is_null() ? nlohmann::json::array() : level[list];
        std::sort(level[list].begin(), level[list].end());
    }
    return level;
}

class EditorFiles : public EditorDesk {
protected:
    static EditorLoadLevelUI& Panel() { return *EditorLoadLevelUI::sInstance; }

    void SaveAs(std::string_view name) {
        Fill("LevelName", name);
        Tap("Save");
    }

    // Walks the level that the first test builds: along z = 0 over the switch and through the door
    // to the teleporter, which leads to (0, 0, 2), then over the spikes at (1, 2) to the exit. A
    // failed ASSERT in here leaves this method only; the calling test goes on.
    void PlayToTheExit() {
        ASSERT_TRUE(mGame.WaitUntil([] { return LevelManager::ReadyLevel() != nullptr; }));
        WaitForInput();
        Moves("rrr");
        EXPECT_EQ(Where(), Int3(0, 0, 2));
        // Waiting for the spikes to come out and then to go in again puts the step at the start of
        // a quiet spell. With the second wait alone, spikes that were in already could come out
        // under the player.
        ASSERT_TRUE(mGame.WaitUntil([] { return RuleAt<CellProperty>(1, 2).IsActivated(); }));
        ASSERT_TRUE(mGame.WaitUntil([] { return !RuleAt<CellProperty>(1, 2).IsActivated(); }));
        Moves("r");
        Ask('r');
        EXPECT_TRUE(mGame.WaitUntil([] { return TheLevel().mCompleted; }));
    }
};

TEST_F(EditorFiles, ALevelIsBuiltSavedPlayedAndLoadedAgain) {
    // The two rows do not touch; only the pair of teleporters joins them, the last cell of the
    // first row with the first cell of the second.
    for (int x = 0; const char* tool : {"SpawnTool", "DoorSwitchTool", "DoorTool", "TwoWayTool"})
        Place(tool, x++, 0);
    for (int x = 0; const char* tool : {"TwoWayTool", "SpikesTool", "ExitTool"})
        Place(tool, x++, 2);
    // Selects the spikes, so that the inspector has the delay field which the next line fills.
    Click(1, 2);
    Fill("mAutoActivateDelay", "3");
    Fill("minMove", "5");
    Tap("Select Region (Wood_Start)");
    Tap("Wood_Brook");
    SaveAs("aaa");
    const LevelJson saved = LevelLoader::LoadJsonFromResources("Wood_Brook/aaa").value();
    EXPECT_EQ(saved["minMove"], 5);

    Tap("TestPlay");
    PlayToTheExit();
    EXPECT_EQ(ThePlatform().files.List("Resources/LevelsDatas/Temp").size(), 1);
    ASSERT_TRUE(mGame.WaitUntil([] { return Scenes::ActiveName() == "Menu"; }));
    mGame.Wait(1);
    mGame.Press(Key::Escape);
    ASSERT_TRUE(mGame.WaitUntil([] { return Scenes::ActiveName() == "LevelEditor"; }));
    mGame.Frames(2);
    // The editor scene was left and loaded again, so the map and the name below must have been
    // carried over the test play.
    EXPECT_EQ(Essence(*Map().ExportToJson(true)), Essence(saved));
    EXPECT_EQ(mGame.Find<InputField>("LevelName").GetText(), "aaa");

    // Blanks the map, so that the comparison below can only succeed through the load.
    Map().GenerateMap(false);
    Tap("LoadLevelMenu");
    Tap("aaa.json");
    EXPECT_EQ(Essence(*Map().ExportToJson(true)), Essence(saved));

    StartTestPlay(mGame, saved.dump());
    PlayToTheExit();
    EXPECT_THAT(mGame.Logged().Errors(), testing::IsEmpty());
}

TEST_F(EditorFiles, BadFilesAndNamesLeaveTheMapAndTheDiskAlone) {
    const std::string good = LevelSketch({"S k E"}).Text();
    mGame.WriteAsset("Resources/LevelsDatas/Mine/old/one.json", good);
    // Cutting the text after 40 characters leaves JSON that cannot be parsed.
    mGame.WriteAsset("Resources/LevelsDatas/Mine/broken.json", good.substr(0, 40));
    // Well-formed, but 250 * 4 * 250 is 250,000 cells.
    mGame.WriteAsset("Resources/LevelsDatas/Mine/huge.json", R"({"sX": 250, "sY": 4, "sZ": 250})");
    Panel().SelectRegion("Mine");
    Panel().SelectRegion("../Mine");
    // Puts levelList.json into the region's folder. The menu then offers it like a level, though
    // it is none.
    Tap("WriteList");
    Tap("LoadLevelMenu");
    for (const char* name : {"old/one.json", "broken.json", "huge.json", "levelList.json"})
        Tap(name);
    Panel().LoadLevel("missing");
    // The one good file was loaded first, and its map and name have to survive the bad ones after
    // it.
    EXPECT_EQ(FirstRow(), "S k E");
    EXPECT_EQ(mGame.Find<InputField>("LevelName").GetText(), "old/one");
    // One error for the region with the dots, one for each of the three bad files and one for the
    // missing level.
    EXPECT_EQ(mGame.Logged().Errors().size(), 5);

    // Writing a file below taken.json makes a folder of that name, so no level can be written
    // there.
    mGame.WriteAsset("Resources/LevelsDatas/Mine/taken.json/file", "");
    for (const char* name : {"", "../escape", "a/b", "a\\b", "bell\a", "taken"})
        EXPECT_FALSE(Panel().SaveLevel(name, false)) << name;
    // The listing shows just the names that were there before the refused saves.
    EXPECT_THAT(AssetFolder::ListNames("Resources/LevelsDatas/Mine", ".json"),
                ElementsAre("broken", "huge", "levelList", "old/one"));
}

TEST_F(EditorFiles, TheArrowsGoRoundTheFolder) {
    // The middle cell names the file: a block gives a, a gap gives b and ice gives c, so the order
    // of names is known.
    for (const char* row : {"S 0 E", "S . E", "S I E"})
        mGame.WriteAsset(fmt::format("Resources/LevelsDatas/Mine/{}.json", row[2] == '0'   ? "a"
                                                                           : row[2] == '.' ? "b"
                                                                                           : "c"),
                         LevelSketch({row}).Text());
    Panel().SelectRegion("Mine");
    Tap("LoadLevelMenu");
    Tap("a.json");
    Tap("Close");
    // From a, the left arrow wraps to c and goes on to b; the right arrow then passes c and wraps
    // to a.
    const std::pair<const char*, const char*> steps[] = {
        {"<<", "S I E"}, {"<<", "S . E"}, {">>", "S I E"}, {">>", "S 0 E"}};
    for (const auto& [arrow, row] : steps) {
        Tap(arrow);
        EXPECT_EQ(FirstRow(), row) << arrow;
    }
}

TEST_F(EditorFiles, ALevelFromASubFolderIsSavedAndPlayedAgainAfterATestPlay) {
    mGame.WriteAsset("Resources/LevelsDatas/Mine/old/one.json", LevelSketch({"S 0 E"}).Text());
    Panel().SelectRegion("Mine");
    Tap("LoadLevelMenu");
    Tap("old/one.json");
    // The second round starts from what the first one brought back, so a name or region lost on
    // return shows up here.
    for (int round = 0; round < 2; ++round) {
        Tap("TestPlay");
        ASSERT_TRUE(mGame.WaitUntil([] { return LevelManager::ReadyLevel() != nullptr; })) << round;
        mGame.Press(Key::Escape);
        ASSERT_TRUE(mGame.WaitUntil([] { return Scenes::ActiveName() == "LevelEditor"; })) << round;
        mGame.Frames(2);
    }
    Place("IceTool", 1);
    // The name field is not filled again: Save has to write to old/one, subfolder included.
    Tap("Save");
    Map().GenerateMap(false);
    Panel().LoadLevel("old/one");
    EXPECT_EQ(FirstRow(), "S I E");
    EXPECT_THAT(mGame.Logged().Errors(), testing::IsEmpty());
}

TEST_F(EditorFiles, AnUnfinishedLevelIsSavedAsItIsAndNotPlayed) {
    LevelSketch sketch({"0 S E"});
    // Two different weights, so that a mix-up of the two would show.
    sketch.mData.mWeight = 3;
    sketch.mData.mMaxWeight = 9;
    Open(sketch);
    // Takes the exit along with its block, which leaves a spawn alone.
    At(2).RemoveBlock();
    SaveAs("draft");
    EXPECT_THAT(mGame.Logged().Warnings(), testing::Contains(HasSubstr("a spawn and an exit")));
    Tap("TestPlay");
    // Time for a change of scene that must not come.
    mGame.Frames(5);
    ASSERT_EQ(Scenes::ActiveName(), "LevelEditor");

    // Another map in between, or the check on the first row would pass without any load.
    Open({"S E"});
    Panel().LoadLevel("draft");
    EXPECT_EQ(FirstRow(), "0 S .");
    EXPECT_EQ(Map().mWeight, 3);
    EXPECT_EQ(Map().mMaxWeight, 9);
}

// Through the panel, from the file to the file. The file may differ in the order of its lists, in an empty list that
// is left out, in angles brought into 0 to 360 and in the ids of the spawn and the exit, which nothing names.
TEST_F(EditorFiles, EveryShippedLevelComesOutAsItWentIn) {
    // Works on the raw text and not through LevelData as Essence does, so a field that the editor
    // drops on the way shows up as a difference.
    const auto essence = [](const std::string& text) {
        nlohmann::json level = nlohmann::json::parse(text);
        for (const char* place : {"spawn", "exit"})
            if (level.contains(place))
                level[place].erase("id");
        if (level.contains("enviro"))
            for (auto& item : level["enviro"])
                for (const char* angle : {"rx", "ry", "rz"})
                    item[angle] = RoundToInt(Repeat(item[angle].template get<float>(), 360)) % 360;
        for (const char* list : {"cells", "collectibles", "enviro"}) {
            if (level.contains(list) && level[list].empty())
                level.erase(list);
            else if (level.contains(list))
                std::sort(level[list].begin(), level[list].end());
        }
        return level;
    };
    const Files shipped(AssetsFolder() / "Resources/LevelsDatas");
    const std::vector<std::string> paths = AssetFolder::ListNames("Resources/LevelsDatas", ".json");
    // Without this an empty folder would pass, as the loop would have nothing to check.
    ASSERT_GT(paths.size(), 200);
    for (const std::string& path : paths) {
        const std::filesystem::path file(path);
        // The first part of the path is the region and the rest the level's name: Mine/old/one
        // gives Mine and old/one.
        const std::string name = file.lexically_relative(*file.begin()).string();
        Panel().SelectRegion(file.begin()->string());
        Panel().LoadLevel(name);
        ASSERT_TRUE(Panel().SaveLevel(name, false)) << path;
        const std::string saved = Files(AssetFolder::Topmost()).ReadText("Resources/LevelsDatas/" + path + ".json");
        EXPECT_EQ(essence(saved), essence(shipped.ReadText(path + ".json"))) << path;
        mGame.Frames();
    }
    EXPECT_THAT(mGame.Logged().Errors(), testing::IsEmpty());
}

using EditorMonkey = EditorDesk;

TEST_F(EditorMonkey, RandomEditsLeaveNoLinkToWhatIsGone) {
    constexpr int EDITS = 3000;
    constexpr Key KEYS[] = {Key::M, Key::C, Key::Delete, Key::Return, Key::Return, Key::Escape};
    // An entry that stands twice is picked twice as often, here the two tabs and, above, the
    // Return key.
    constexpr const char* BUTTONS[] = {
        "CellsTab",       "CellsTab",  "MultiTab",  "MultiTab",       "TimingTab",    "HoldTool",   "ToggleTool",
        "DoorSwitchTool", "GhostTool", "DoorTool",  "SpikesTool",     "ElectricTool", "TwoWayTool", "OneWayTool",
        "ArrivalTool",    "KeyTool",   "SpawnTool", "ExitTool",       "ArrowTool",    "ShiftXUp",   "ShiftYUp",
        "ShiftZDown",     "GroupLeft", "FloorUp",   "FloorDown",      "ShowLinks",    "MirrorY",    "TurnLeft",
        "MoveXRight",     "Truncate",  "Candy",     "theme : Default"};
    // --gtest_random_seed=N plays another round of edits.
    RandomStream chance(5 + GTEST_FLAG_GET(random_seed));
    // Range leaves out its upper end; otherwise this could read one past the list.
    const auto pick = [&](const auto& list) { return list[chance.Range(0, static_cast<int>(std::size(list)))]; };
    const auto anyCell = [&] { return pick(Map().mCells)->mPos; };

    Tap("ShowTransforms");
    int linksSeen = 0;
    for (int edit = 0; edit < EDITS; ++edit) {
        // Held as a position and not as a cell, since an edit may rebuild the map.
        const Int3 cell = anyCell();
        // Draws 0 to 11: drags take three of the twelve, button taps four and the other cases one
        // each.
        switch (chance.Range(0, 12)) {
            case 0: mGame.Press(pick(KEYS)); break;
            case 1: Click(cell.x, cell.z, edit % 3 ? MouseButton::Right : MouseButton::Middle); break;
            case 2: ClickWith(Key::LeftAlt, cell.x, cell.z); break;
            case 3: PressWith(Key::LeftControl, edit % 2 ? Key::C : Key::V); break;
            case 4:
            case 5:
            case 6: mGame.Drag(PointOver(cell), PointOver(anyCell()), 0.04); break;
            case 7:
                // The fifth character tells the axis. Heights are 1 or 2, the other sides 3 to 5.
                for (const char* field : {"SizeX", "SizeY", "SizeZ"})
                    mGame.Find<InputField>(field).SetText(
                        std::to_string(field[4] == 'Y' ? chance.Range(1, 3) : chance.Range(3, 6)));
                if (edit % 4 == 0)
                    Map().GenerateMap(true);
                break;
            default: try { mGame.Tap(pick(BUTTONS));
                } catch (const std::runtime_error&) {  // It is on another tab.
                }
        }

        // Taken anew after the edit, so a link left behind by this very edit is caught at once and
        // the message names it.
        const std::set<int> ids = Map().PropertyIds();
        for (const EditorCell* each : Map().mCells) {
            for (const int id : EditorMap::IdsLinkedFrom(*each)) {
                ASSERT_TRUE(ids.contains(id)) << "edit " << edit;
                ++linksSeen;
            }
        }
    }
    // Guards the check itself: a map that mostly stood empty of links would have proved nothing.
    EXPECT_GT(linksSeen, EDITS);
    EXPECT_THAT(mGame.Logged().Errors(), testing::IsEmpty());
}

}  // namespace
