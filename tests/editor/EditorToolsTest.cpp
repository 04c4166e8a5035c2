/*
 * Checks what the editor's tools do to the map: painting, linking, inspecting, copying, resizing,
 * moving groups and timing spikes. Most tests sketch a row of cells, act with mouse, keys and
 * buttons, and compare the row as text and the links as x positions. They keep returning to one
 * rule: a link follows its cell where that goes and disappears with it. The tests at the end
 * compare the spike timeline with worked numbers and with the rule that runs in play.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "editor/map/EditorEnviroItem.h"
#include "editor/multi/EditorMultiEditor.h"
#include "editor/screen/EditorUI.h"
#include "editor/spikes/EditorSpikesEditor.h"
#include "editor/spikes/SpikeTimeline.h"
#include "engine/assets/AssetFolder.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/input/Pointers.h"
#include "support/BareEngine.h"
#include "support/EditorDesk.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using EditorTools = EditorDesk;

TEST_F(EditorTools, PaintAndEraseWithTheMouse) {
    Tap("Flavour2");
    // Only the ends are given; the cells between have to be painted as the pointer passes over
    // them.
    mGame.Drag(PointOver({0, 0, 0}), PointOver({4, 0, 0}), 0.5);
    EXPECT_EQ(FirstRow(), "0 0 0 0 0");
    EXPECT_EQ(At(3).mFlavour, 2);
    EXPECT_NEAR(EditorUI::sInstance->LevelSize(), 2.83, 0.01);

    Place("KeyTool", 1);
    // The cell holds the key already, and the star does not replace it.
    Place("StarTool", 1);
    Place("ExitTool", 3);
    // A level has one exit: this takes the role from x = 3, which stays as a plain block.
    Place("ExitTool", 4);
    Place("IceTool", 0);
    Tap("SpawnTool");
    Click(0);
    EXPECT_EQ(FirstRow(), "SI k 0 0 E");

    // Shift with the right button takes the spawn and leaves the ice. The right button alone
    // erases the whole cell, at 4 together with the exit.
    ClickWith(Key::LeftShift, 0, 0, MouseButton::Right);
    Click(2, 0, MouseButton::Middle);
    Click(1, 0, MouseButton::Right);
    Click(4, 0, MouseButton::Right);
    // The spawn tool was picked up earlier, yet this click has to select the block and not put a
    // spawn on it.
    Click(2);
    EXPECT_EQ(FirstRow(), "I . 0 0 .");
    EXPECT_EQ(Map().mCellSelected, &At(2));

    // A point away from the grid, which drops the selection.
    mGame.Click({1200, 450});
    EXPECT_FALSE(Map().mCellSelected);
}

TEST_F(EditorTools, NewPropertiesFindTheirPartnersAndTakeTheirLinksWithThem) {
    // The lists give the targets expected for each cell in the order placed. Partners are found
    // whichever side comes first: both ghosts go to the hold switch before them and to the one
    // after them. A teleporter pairs once, so the third stays alone, and a one-way teleporter
    // takes an arrival that is still free.
    const struct {
        std::vector<const char*> tools;
        std::vector<std::vector<int>> links;
    } cases[] = {
        {{"HoldTool", "GhostTool", "GhostTool", "HoldTool"}, {{1, 2}, {}, {}, {1, 2}}},
        {{"ToggleTool", "DoorTool", "ElectricTool", "DoorSwitchTool"}, {{2}, {}, {}, {1}}},
        {{"TwoWayTool", "TwoWayTool", "TwoWayTool"}, {{1}, {0}, {}}},
        {{"OneWayTool", "ArrivalTool", "ArrivalTool", "OneWayTool"}, {{1}, {}, {}, {2}}},
    };
    for (const auto& [tools, links] : cases) {
        Map().GenerateMap(false);
        for (int x = 0; const char* tool : tools)
            Place(tool, x++);
        for (int x = 0; x < std::ssize(tools); ++x)
            EXPECT_EQ(LinksFrom(x), links[x]) << tools[0] << " " << x;

        // With x = 1 erased, a link from x = 0 can only point at 2. Each also accepts an empty
        // list, as in the teleporter cases, where the only partner is gone.
        Click(1, 0, MouseButton::Right);
        EXPECT_THAT(LinksFrom(0), testing::Each(2)) << tools[0];
    }
}

TEST_F(EditorTools, AltClickAndTheInspectorEditLinks) {
    Open({"U G D S E"});
    Click(0);
    ClickWith(Key::LeftAlt, 1);
    ClickWith(Key::LeftAlt, 2);
    // Alt-clicking a target a second time takes the link away again, which leaves only 2.
    ClickWith(Key::LeftAlt, 1);
    EXPECT_THAT(LinksFrom(0), ElementsAre(2));

    Tap("add link");
    Tap("reverse#2");
    // A reference into the cell, so the checks below see what the inspector has changed.
    const auto& links = *At(0).GetLinkTrigger_Cells();
    // A link fresh from the button has no target yet, which is written as -1.
    EXPECT_EQ(links.at(1), (SwitchLinkData{-1, true}));
    // Characters that are no digits are dropped, so 1a2 becomes 12.
    Fill(" -- id : #2", "1a2");
    EXPECT_EQ(links.at(1).mId, 12);
    // Hits the first entry, the link to 2, and the edited one moves up.
    Tap("remove");
    EXPECT_THAT(links, ElementsAre(SwitchLinkData{12, true}));
}

TEST_F(EditorTools, HalfTypedTextStaysWithItsCell) {
    Open({"X X ^ S E"});
    Click(0);
    Tap("delay");
    mGame.Frames(2);
    // Nothing confirms the text: the click on the next cell has to store it in the cell it was
    // typed for.
    mGame.Type("2.5");
    Click(1);
    mGame.Frames(3);
    EXPECT_EQ(At(0).GetProperty<TimedPropertyData>()->mStartDelay, 2.5f);
    EXPECT_EQ(At(1).GetProperty<TimedPropertyData>()->mStartDelay, 0);

    // A turn left over from before, which choosing a direction has to set back to 0.
    At(2).mOrient = 3;
    Click(2);
    Tap("left");
    EXPECT_EQ(At(2).GetProperty<DirectionalBumperPropertyData>()->mDirection, GridDirection::left);
    EXPECT_EQ(At(2).mOrient, 0);

    Tap("cell theme : Default");
    Tap("Candy");
    mGame.Frames(3);
    EXPECT_EQ(At(2).mTheme, "Candy");
}

TEST_F(EditorTools, TheClipboardOutlivesItsLevelButNotItsLinks) {
    Open({"Ta Za Db Ub S E"});
    Click(0);
    PressWith(Key::LeftControl, Key::C);
    // First onto the copied cell itself, which must come through unharmed, then onto the door at
    // 2, whose switch at 3 loses its link.
    for (const int x : {0, 2}) {
        Click(x);
        PressWith(Key::LeftControl, Key::V);
    }
    EXPECT_EQ(FirstRow(), "T Z T U S E");
    EXPECT_THAT(LinksFrom(2), ElementsAre(1));
    EXPECT_THAT(LinksFrom(3), IsEmpty());

    Open({"0 S E"});
    Click(0);
    PressWith(Key::LeftControl, Key::V);
    EXPECT_EQ(FirstRow(), "T S E");
    // A link that cannot be kept has to go altogether and not stay behind as -1.
    EXPECT_THAT(LinksFrom(0), testing::Not(testing::Contains(-1)));

    // Nor to what bears the same id in another level.
    for (const int x : {0, 2}) {
        // The round with 0 copies a trigger with its electric target, the round with 2 one of a
        // pair of teleporters.
        Open({"Ta Za Wb Wb S E"});
        LevelSketch other({"0 0 Z W S E"});
        // Gives the target in the new level the id that the copied link names. The ids are read
        // from the level still open, so this has to come before Open(other).
        other.At<CellPropertyElectricData>(2).mId = At(1).GetProperty(eType::Electric)->mId;
        other.At<CellPropertyTwoWayTeleporterData>(3).mId = At(3).GetProperty(eType::TwoWayTeleport)->mId;
        Click(x);
        PressWith(Key::LeftControl, Key::C);
        Open(other);
        Click(0);
        PressWith(Key::LeftControl, Key::V);
        EXPECT_EQ(FirstRow(), x == 0 ? "T 0 Z W S E" : "W 0 Z W S E");
        EXPECT_THAT(LinksFrom(0), IsEmpty()) << x;
    }

    // Rebuilding the same level keeps the clipboard's links.
    Open({"Ta Za . S E"});
    Click(0);
    PressWith(Key::LeftControl, Key::C);
    // Changing the theme rebuilds the level between copy and paste.
    Tap("theme : Default");
    Tap("Candy");
    Click(2);
    PressWith(Key::LeftControl, Key::V);
    EXPECT_THAT(LinksFrom(2), ElementsAre(1));
}

TEST_F(EditorTools, WholeMapTransformsCarryEverythingButInventNothing) {
    // Moving wraps round, so the exit at the right end comes in at the left. Truncate drops the
    // empty column and shortens the row to four. Turning lays the row along z, which leaves only
    // the exit in the first row.
    const struct {
        const char* button;
        const char* row;
        Int3 size;
    } cases[] = {{"MoveXRight", "E . T Zk ^", {5, 1, 1}},
                 {"MirrorX", "E ^ Zk T .", {5, 1, 1}},
                 {"Truncate", "T Zk ^ E", {4, 1, 1}},
                 {"TurnRight", "E", {1, 1, 5}}};
    Tap("ShowTransforms");
    for (const auto& [button, row, size] : cases) {
        Open({". STa Zak ^ E"});
        // The level goes in without a spawn, so one made up by a transform would show.
        At(1).RemoveSpawn(true);
        Map().AddEnviroItem(AssetFolder::ListNames("Resources/Prefabs/Environment", ".json").front());
        Tap(button);
        EXPECT_EQ(FirstRow(), row) << button;
        EXPECT_EQ(Map().mSize, size) << button;
        EXPECT_FALSE(Map().mSpawnPos) << button;
        EXPECT_EQ(Map().GetListLinkedCells(-1).size(), 1) << button;
        EXPECT_EQ(EditorEnviroItem::sItemsList.size(), 1) << button;
    }
    // The last case was the turn to the right: x = 3 has become z = 1, and an arrow that pointed
    // forward points right.
    EXPECT_EQ(At(0, 1).GetProperty<DirectionalBumperPropertyData>()->mDirection, GridDirection::right);
}

TEST_F(EditorTools, ResizingKeepsWhatFitsAndRefusesNonsense) {
    Open({"S Ta Zak Za E*"});
    // Lies one folder deeper than the Garden that is tapped below, so items of subfolders have to
    // be listed too.
    mGame.WriteAsset("Resources/Prefabs/Environment/Garden/Small/Gnome.json", R"({"base": "Prefabs/Scenery"})");
    Tap("SceneryTab");
    // The selected cell decides where the scenery goes; its position is checked near the end.
    Click(1);
    Tap("Folders/Garden");
    mGame.Frames(2);
    mGame.Click(Pointers::ReachOf(*mGame.Find("Content/Items").Children().front()).point);
    // No number, too small, negative and too large. Each is refused with one error, and the map
    // stays as it was.
    for (const char* nonsense : {"wide", "0", "-3", "99999"}) {
        Fill("SizeX", nonsense);
        Tap("Resize");
        EXPECT_EQ(FirstRow(), "S T Zk Z E*") << nonsense;
    }
    EXPECT_EQ(mGame.Logged().Errors().size(), 4);

    Fill("SizeX", "3");
    Fill("SizeY", "2");
    Tap("Resize");
    EXPECT_EQ(Map().mSize, Int3(3, 2, 1));
    EXPECT_EQ(FirstRow(), "S T Zk");
    // The cut at three takes the target at 3 and the exit at 4 with its star. The link to 2 and
    // the key there remain, hence the single pickup.
    EXPECT_THAT(LinksFrom(1), ElementsAre(2));
    EXPECT_EQ(Map().mCollectibles.size(), 1);
    EXPECT_FALSE(Map().mExitPos);
    EXPECT_EQ(EditorEnviroItem::ToDataList().value().at(0).mPos, Vec3(1, 0, 0));

    // The upper floor's tiles take the clicks until the designer goes down.
    EXPECT_TRUE(Map().GetCell({0, 1, 0})->GetObject().IsActiveInScene());
    Tap("FloorDown");
    EXPECT_FALSE(Map().GetCell({0, 1, 0})->GetObject().IsActiveInScene());
}

TEST_F(EditorTools, AMoveCarriesLinksLooksAndRoles) {
    Open({"SWb Zak Wb . Ta E"});
    At(1).mTheme = "Candy";
    At(1).mOrient = 2;
    SelectBox({0, 0, 0}, {2, 0, 0});
    EXPECT_EQ(mGame.Find<Text>("ButtonInfo/Text").GetText(), "(0, 0, 0) types : TwoWayTeleport ");
    mGame.Press(Key::M);
    // Sets the selection down with its first cell at 1, so the three cells move by one.
    Click(1);
    mGame.Press(Key::Return);

    EXPECT_EQ(FirstRow(), ". SW Zk W T E");
    // Links follow from both sides: the teleporter finds its partner at 3 instead of 2, and the
    // trigger outside the group finds its target at 2 instead of 1.
    EXPECT_THAT(LinksFrom(1), ElementsAre(3));
    EXPECT_THAT(LinksFrom(4), ElementsAre(2));
    EXPECT_EQ(At(2).mTheme, "Candy");
    EXPECT_EQ(At(2).mOrient, 2);

    // What is pushed off the grid, or landed on, is gone with its links.
    SelectBox({2, 0, 0}, {3, 0, 0});
    mGame.Press(Key::M);
    for (int step = 0; step < 3; ++step)
        Tap("ShiftXDown");
    Tap("Apply");
    // Three steps to the left take x = 2 to -1, off the grid, and x = 3 to 0.
    EXPECT_EQ(FirstRow(), "W SW . . T E");
    EXPECT_THAT(LinksFrom(4), IsEmpty());

    // A key that comes takes the place of a star on an empty slot.
    Open({"0k . S E"});
    At(1).AddStar();
    SelectBox({0, 0, 0}, {0, 0, 0});
    mGame.Press(Key::M);
    Click(1);
    mGame.Press(Key::Return);
    EXPECT_EQ(FirstRow(), ". k S E");
    // One pickup and not two: the star has left the map's list as well.
    EXPECT_EQ(Map().mCollectibles.size(), 1);
}

TEST_F(EditorTools, AGroupTurnsAboutItsTruncatedMiddleAndItsArrowsKeepTheirWay) {
    Open({"S . . ^ 0", ". . . . E"});
    // The middle between x = 3 and x = 4 is 3.5, cut to 3. So the arrow is the pivot and stays in
    // place, while the block goes from (4, 1) to (3, 0).
    SelectBox({3, 0, 1}, {4, 0, 1});
    mGame.Press(Key::M);
    Tap("GroupRight");
    mGame.Press(Key::Return);
    const auto filled = [](Int3 pos) { return Map().GetCell(pos)->mHaveCell; };
    EXPECT_TRUE(filled({3, 0, 1}));
    EXPECT_TRUE(filled({3, 0, 0}));
    EXPECT_FALSE(filled({4, 0, 1}));
    EXPECT_EQ(At(3, 1).GetProperty<DirectionalBumperPropertyData>()->mDirection, GridDirection::forward);
}

TEST_F(EditorTools, EveryChangeOfOperationCancelsTheLast) {
    Open({"Ta Za . . . S E"});
    const std::string before = FirstRow();
    SelectBox({0, 0, 0}, {1, 0, 0});
    // None of these is confirmed with Return, so neither a deletion nor a copy may leave a mark.
    for (const Key key : {Key::Delete, Key::C, Key::Delete, Key::M, Key::Escape})
        mGame.Press(key);
    EXPECT_EQ(FirstRow(), before);

    mGame.Press(Key::M);
    // The place chosen during the move still holds for the copy that replaces it, which therefore
    // lands at 3.
    Click(3);
    mGame.Press(Key::C);
    // Typing an m into a field must not count as the key that starts a move.
    Fill("LevelName", "m");
    mGame.Press(Key::Return);
    EXPECT_THAT(FirstRow(), testing::StartsWith("T Z . T Z"));
    EXPECT_THAT(LinksFrom(0), ElementsAre(1));
    // The copied trigger keeps pointing at the old target at 1, not at the copy at 4. Deleting 1
    // below therefore empties its links.
    EXPECT_THAT(LinksFrom(3), ElementsAre(1));

    SelectBox({1, 0, 0}, {1, 0, 0});
    mGame.Press(Key::Delete);
    mGame.Press(Key::Return);
    EXPECT_THAT(FirstRow(), testing::StartsWith("T . . T Z"));
    EXPECT_THAT(LinksFrom(3), IsEmpty());
}

TEST_F(EditorTools, ChoosingToLinkAgainShowsTheSelectionsLinksAgain) {
    using Operation = EditorMultiEditor::EOPERATION_MDOE;
    Open({"Ta Za Za S E"});
    SelectBox({1, 0, 0}, {1, 0, 0});
    EditorMultiEditor& tool = *EditorMultiEditor::sInstance;
    const SceneObject& marker = *At(1).mLinkAnchor_Reference;
    tool.ChangeOperationMode(Operation::eLInkTo);
    EXPECT_TRUE(marker.IsActive());
    Map().UpdateMapLinksVisbility();  // as an edit elsewhere does, with the map's view off
    EXPECT_FALSE(marker.IsActive());
    // The mode is the same as before, but it must not be skipped as no change.
    tool.ChangeOperationMode(Operation::eLInkTo);
    EXPECT_TRUE(marker.IsActive());
}

TEST_F(EditorTools, SelectedSpikesAreLinkedAndSetTogether) {
    // The two spikes differ in how they start, so only the start is shown as mixed.
    Open({"Xa X+ Ua U S E"});
    SelectBox({0, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(mGame.Find("Start/Mixed").IsActive());
    EXPECT_FALSE(mGame.Find("Out/Mixed").IsActive());
    // Sets the value for the whole selection; the second cell shows that it reached more than the
    // first.
    Fill("Out/Values/Delay", "1.5");
    EXPECT_EQ(At(1).GetProperty<TimedPropertyData>()->mAutoActivateDelay, 1.5f);

    // The trigger at 2 was linked to the spikes at 0; that link is gone in the check below.
    Tap("Cleanup");
    Tap("Operation");
    // Picks the last operation of the list by its path. It makes a click on a trigger link it to
    // all selected spikes, and a right click unlinks it.
    mGame.Tap(mGame.Find("Operation/List/Scroll/Content").Children().back()->Path());
    Click(3);
    EXPECT_THAT(LinksFrom(2), IsEmpty());
    EXPECT_THAT(LinksFrom(3), ElementsAre(0, 1));
    Click(3, 0, MouseButton::Right);
    EXPECT_THAT(LinksFrom(3), IsEmpty());
}

TEST_F(EditorTools, TimelineRowsAreLetteredAndGoWithTheirCells) {
    const auto letters = [] {
        std::string all;
        for (const auto& row : EditorSpikesEditor::sInstance->Rows())
            all += row.mRefChar;
        return all;
    };
    Open({"X X X X S E"});
    Tap("TimingTab");
    // 0, 1 and 2 get A, B and C. The spawn at 4 has no spikes, and the second click on 1 adds
    // nothing.
    for (const int x : {0, 1, 4, 2, 1})
        Click(x);
    // Removes the first row, A. Its letter is not given out again: the next spikes get D. Another
    // level starts again at A.
    Tap("List/SpikeRow/Remove");
    Click(3);
    EXPECT_EQ(letters(), "BCD");

    Open({"X S E"});
    Click(0);
    EXPECT_EQ(letters(), "A");
}

TEST_F(EditorTools, TimelineRowsPastTheLastPrintableLetterStillTakeLettersOfTheirOwn) {
    constexpr int ROWS = 63;  // 'A' to '~' is 62
    std::string row;
    for (int x = 0; x < ROWS; ++x)
        row += "X ";
    Open({row + "S E"});
    Tap("TimingTab");
    for (int x = 0; x < ROWS; ++x) {
        At(x).Select();
        mGame.Frames();
    }
    // A set, so its size equals the number of rows only if no two rows share a letter.
    std::set<char> letters;
    for (const auto& each : EditorSpikesEditor::sInstance->Rows())
        letters.insert(each.mRefChar);
    EXPECT_EQ(letters.size(), ROWS);
}

TEST(SpikeTimeline, MarksTheDelayAndTheFirstWholeRound) {
    using Band = SpikeTimeline::Band;
    // A column is a tenth of a second and both ends of a band count. One round takes 30 columns,
    // so it ends at 29. A delay of 1.5 adds 15 columns: 0 to 14, with the loop ending at 44.
    // Starting 2.5 into a round leaves 5 columns of it, so the first whole round is 5 to 34.
    const struct {
        float startDelay;
        bool automatic;
        std::optional<Band> delay;
        Band loop;
    } cases[] = {
        {0, true, {}, {0, 29}}, {1.5f, true, Band{0, 14}, {0, 44}}, {-2.5f, true, {}, {5, 34}}, {0, false, {}, {0, 0}}};
    for (const auto& [startDelay, automatic, delay, loop] : cases) {
        CellPropertySpikesData spikes;
        spikes.mAutoActivateDelay = 2;
        spikes.mAutoActivate = spikes.mAutoDeactivate = automatic;
        spikes.mStartDelay = startDelay;
        const SpikeTimeline timeline(spikes);
        EXPECT_EQ(timeline.delay, delay) << startDelay;
        EXPECT_EQ(timeline.loop, loop) << startDelay;
        // The loop is drawn from its own start, under the delay.
        std::vector<SpikeTimeline::Mark> marks{{loop, "Loop"}};
        if (delay)
            marks.push_back({*delay, "Delay"});
        EXPECT_EQ(timeline.Marks(), marks) << startDelay;
    }
}

using SpikeTimelineInPlay = BareEngine;

TEST_F(SpikeTimelineInPlay, AgreesWithTheRule) {
    Cell& cell = SceneObject::Create("Cell").AddComponent<Cell>();
    // The three bits run through all eight ways to start out, come out alone and go in alone.
    for (int flags = 0; flags < 8; ++flags) {
        // With both delays in use a round takes 1.4 + 0.8 = 2.2. So -0.5 starts in the first wait,
        // -1.6 after the change at 1.4, -2.1 just before the end, and -7.3 more than three rounds
        // in, 0.7 into the fourth.
        for (const float startDelay : {0.0f, 1.5f, -0.5f, -1.6f, -2.1f, -7.3f}) {
            CellPropertySpikesData spikes;
            spikes.mStartActivated = flags & 1;
            spikes.mAutoActivate = flags & 2;
            spikes.mAutoDeactivate = flags & 4;
            spikes.mAutoActivateDelay = 1.4f;
            spikes.mAutoDeactivateDelay = 0.8f;
            spikes.mStartDelay = startDelay;
            // The timeline and the rule get the same record, so a difference can only lie in how
            // they read it.
            const auto record = CellPropertyData::FromJson(spikes.ToJson());
            const SpikeTimeline timeline(static_cast<TimedPropertyData&>(*record));

            CellProperty& rule = cell.AttachProperty(record);
            // The cell serves all the combinations, so the rule has to begin anew for this one.
            rule.Reinit(false);
            for (int column = 0; column < SpikeTimeline::COLUMNS; ++column) {
                // The half step at first puts the samples at 0.05, 0.15 and so on, in the middle
                // of a column. Changes fall on whole tenths, where rounding could tip the result
                // either way.
                mEngine.RunFrame(column == 0 ? 0.05f : 0.1f);
                ASSERT_EQ(timeline.isOut[column], rule.IsActivated()) << flags << " " << startDelay << " " << column;
            }
        }
    }
}

}  // namespace
