/*
 * Checks how the editor's panels agree with the map: which tool a tab leaves in hand, what the
 * timing tool inspects, which link markers and pickups are shown, and how the list of a multiple
 * selection behaves. The tests open a small sketched level, act by click or by call, and read the
 * state of the panel or the cells. Where a result is drawn by the gui or follows in a later frame,
 * they run some frames before they look.
 */
#include <gmock/gmock.h>

#include "editor/multi/EditorMultiEditor.h"
#include "editor/screen/EditorUI.h"
#include "editor/spikes/EditorSpikesEditor.h"
#include "engine/gui/Gui.h"
#include "engine/input/Screen.h"
#include "engine/render/LineRenderer.h"
#include "engine/widgets/UiRect.h"
#include "support/EditorDesk.h"

namespace {

using EditorPanels = EditorDesk;
using eState = EditorUI::eState;

TEST_F(EditorPanels, TheSceneryTabKeepsTheToolInHandAndTheTimingTabLendsIt) {
    EditorUI& ui = *EditorUI::sInstance;
    Tap("Flavour2");
    // The scenery tab changes nothing: it shows AddBlock after the cells and SpikeEditor after the
    // timing. The cells' tab gives back the tool that the timing tab had replaced.
    const struct {
        const char* tab;
        eState state;
    } steps[] = {{"SceneryTab", eState::AddBlock},
                 {"CellsTab", eState::AddBlock},
                 {"TimingTab", eState::SpikeEditor},
                 {"SceneryTab", eState::SpikeEditor},
                 {"CellsTab", eState::AddBlock}};
    for (const auto& [tab, state] : steps) {
        Tap(tab);
        EXPECT_EQ(ui.mState, state) << tab;
    }
    Open({". S E"});
    Tap("SceneryTab");
    // The click still paints with the tool and flavour picked before the tabs were changed and the
    // level was opened.
    Click(0);
    EXPECT_EQ(FirstRow(), "0 S E");
    EXPECT_EQ(At(0).mFlavour, 2);
}

TEST_F(EditorPanels, TheWidthIsShownUnroundedFiftyPixelsUpFromTheBottom) {
    Open({"S . . . E"});
    mGame.Frames(3);
    // This is twice the square root of 2. A label rounded to two places would read 2.83.
    ASSERT_NEAR(EditorUI::sInstance->LevelSize(), 2.828427f, 1e-5f);
    EXPECT_EQ(EditorUI::sInstance->WidthLabel(), "width : 2.828427");
    const std::optional<Vec2> button = Gui::PlaceOf("recalculate");  // under the label
    ASSERT_TRUE(button);
    const Vec2 screen = Screen::Size();
    // The button must lie in a band a tenth of the screen wide: on a screen of 1800, between 1000
    // and 1180.
    EXPECT_GT(button->x, screen.x / 1.8f);
    EXPECT_LT(button->x, screen.x / 1.8f + screen.x / 10);
    EXPECT_GT(button->y, 50 + Gui::LineHeight() / 2);  // from the bottom
    EXPECT_LT(button->y, 50 + Gui::LineHeight() * 3);
}

TEST_F(EditorPanels, TheTimingToolInspectsTheLastSpikesThatWereSelected) {
    Open({"X 0 X S E"});
    Tap("TimingTab");
    const EditorSpikesEditor& tool = *EditorSpikesEditor::sInstance;
    // Only x = 0 and x = 2 have spikes. A click on the plain block at 1 leaves the last spikes
    // inspected, so the second click still gives 0 and the fourth still gives 2.
    const struct {
        int x;
        int inspected;
    } clicks[] = {{0, 0}, {1, 0}, {2, 2}, {1, 2}, {0, 0}};
    for (const auto& [x, inspected] : clicks) {
        Click(x);
        mGame.Frames(3);
        EXPECT_EQ(tool.InspectedCell(), &At(inspected)) << x;
        EXPECT_TRUE(Gui::PlaceOf("mAutoActivateDelay")) << x;
    }
    // Five clicks, but the repeated ones add no second row for the same spikes.
    EXPECT_EQ(tool.Rows().size(), 2);

    Tap("CellsTab");
    Click(1);
    mGame.Frames(3);
    EXPECT_FALSE(Gui::PlaceOf("mAutoActivateDelay")) << "the cells' tab inspects the cell that is selected";
}

TEST_F(EditorPanels, ALinksViewForSomeTargetsLeavesTheOtherTargetsMarkersAlone) {
    Open({"Ta Za Za S E"});
    // One letter for each of the first three cells: T for a visible trigger marker, R for a
    // visible reference marker, a dot for neither. T wins if both are on.
    const auto marked = [] {
        std::string marks;
        for (int x = 0; x < 3; ++x) {
            const EditorCell& cell = At(x);
            marks += cell.mLinkAnchor_Trigger && cell.mLinkAnchor_Trigger->IsActive()       ? 'T'
                     : cell.mLinkAnchor_Reference && cell.mLinkAnchor_Reference->IsActive() ? 'R'
                                                                                            : '.';
        }
        return marks;
    };
    // A drawn link is a line of two points; none means no line.
    const auto lineOf = [](int x) { return At(x).mLinkAnchorLineRenderer->mPoints.size(); };
    // The trigger at 0 is linked to both 1 and 2, but the filter names only 1.
    const std::vector<EditorCell*> first{&At(1)};
    Map().EnableLinksVisibility(true, &first);
    EXPECT_EQ(marked(), "TR.");
    EXPECT_EQ(lineOf(1), 2);
    EXPECT_EQ(lineOf(2), 0);

    Map().SwitchLinksVisibility();
    EXPECT_EQ(marked(), "TRR");
    Map().EnableLinksVisibility(false, &first);
    // The trigger's own marker goes too, although the cell at 2 is still linked to it and keeps
    // its marker.
    EXPECT_EQ(marked(), "..R") << "only the target in the filter is hidden";
    EXPECT_EQ(lineOf(2), 0) << "every line is drawn anew";
}

TEST_F(EditorPanels, EmptyCellsWithAKeyOrAStarFollowTheGridAndTheFloor) {
    Open({"1 . . S E"});
    EditorCell& low = *Map().GetCell({1, 0, 0});
    // The star sits at y = 1, so the grid needs a second floor.
    EditorCell& high = *Map().GetCell({2, 1, 0});
    low.AddKey();
    high.AddStar();
    const auto shown = [&] {
        return std::string{low.GetObject().IsActiveInScene() ? 'k' : '.',
                           high.GetObject().IsActiveInScene() ? '*' : '.'};
    };
    // The steps build on one another. A floor shows only its own pickup, and a hidden grid shows
    // none. The floor chosen while the grid is hidden counts once it is back, so the last step
    // shows the key at the bottom.
    const struct {
        void (EditorMap::*step)();
        const char* shows;
    } steps[] = {{&EditorMap::GoToFloorBot, "k."},
                 {&EditorMap::GoToFloorTop, ".*"},
                 {&EditorMap::SwitchGridVisibility, ".."},
                 {&EditorMap::GoToFloorBot, ".."},
                 {&EditorMap::SwitchGridVisibility, "k."}};
    for (int i = 0; const auto& [step, shows] : steps) {
        (Map().*step)();
        EXPECT_EQ(shown(), shows) << "step " << i++;
    }
}

class MultiSelectionRows : public EditorDesk {
protected:
    // Gathered anew at each call, because taking a cell out changes the list.
    std::vector<SceneObject*> Rows() const {
        std::vector<SceneObject*> rows;
        for (const auto& row : mGame.Find("Multi/Content/List").Children())
            rows.push_back(row.get());
        return rows;
    }
    static EditorMultiEditor& Tool() { return *EditorMultiEditor::sInstance; }

    /// The rows share their names.
    void TapOn(SceneObject& row, std::string_view button) {
        // Gives a fresh row time to get its place before its rectangle is read.
        mGame.Frames(3);
        mGame.Click(row.Find(button)->GetComponent<UiRect>()->ScreenRect().Center());
        mGame.Frames(1);
    }
};

// A row's highlight button makes its cell the single selection, which takes it out of the list in the next frame;
// its remove button takes it out at once. Either way the move goes on with the others.
TEST_F(MultiSelectionRows, TakingOneOutOfAMoveLeavesTheOthersMoving) {
    Open({"0 0 0 . . S E"});
    SelectBox({0, 0, 0}, {2, 0, 0});
    // An ASSERT, since the next lines index into the rows.
    ASSERT_EQ(Rows().size(), 3);
    mGame.Press(Key::M);
    TapOn(*Rows()[1], "ButtonInfo");
    mGame.Frames(2);
    EXPECT_THAT(Tool().SelectedCells(), testing::ElementsAre(&At(0), &At(2)));
    TapOn(*Rows().back(), "Remove");
    EXPECT_THAT(Tool().SelectedCells(), testing::ElementsAre(&At(0)));
    EXPECT_EQ(Tool().CurrentOperation(), EditorMultiEditor::EOPERATION_MDOE::eMove);
    EXPECT_FALSE(At(2).mMultiSelector->IsActive());

    // Only x = 0 is still in the move, so three steps put it at 3. The two that were taken out
    // stay at 1 and 2, and 0 is left empty.
    for (int step = 0; step < 3; ++step)
        Tap("ShiftXUp");
    Tap("Apply");
    EXPECT_EQ(FirstRow(), ". 0 0 0 . S E");
}

TEST_F(MultiSelectionRows, APlaceInTheWorldIsTheNearestCellHalvesToEven) {
    Open({"0 0 0 S E", "0 0 0", "0 0 0", "0 0 0", "0 0 0"});  // the first row is z = 4
    MultiSelection_Helper<EditorMultiEditor::MultiEditItem> selection;
    selection.HandleMultiSelection({Map().GetCell({2, 0, 2}), Map().GetCell({2, 0, 4})});
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, and 3.5 gives 4, so the first two
    // places hit the selected cells. 0.5 gives 0 and misses. A height of -0.6 gives -1, below the
    // grid.
    const struct {
        Vec3 place;
        bool selected;
    } cases[] = {{{1.5f, 0, 2.5f}, true},  {{2.5f, 0, 3.5f}, true},  {{2.4f, 0.4f, 1.6f}, true},
                 {{0.5f, 0, 2.5f}, false}, {{3.5f, 0, 2.5f}, false}, {{2, -0.6f, 2}, false}};
    for (const auto& [place, selected] : cases)
        EXPECT_EQ(selection.IsCellSelected(place), selected) << place.x << " " << place.y << " " << place.z;
    // The helper is local and the cells outlive it, so the selection is cleared before it goes.
    selection.ClearSelection();
}

}  // namespace
