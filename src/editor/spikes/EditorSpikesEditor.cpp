/*
 * Keeps a list of spikes cells, each with a row of widgets, a letter written on both the row and
 * the cell's tag, and a timeline painted over the row. OnGui drives it: it reads the map's
 * selected cell, adds a row if that cell has spikes and no row yet, lets EditorUI draw the
 * inspector, then lays out the widgets and paints the timelines. The buttons of a row come back
 * with the row's object, by which the list is searched. The inspected cell is remembered apart
 * from the selection, so the two can differ.
 */
#include "editor/spikes/EditorSpikesEditor.h"

#include "editor/Editing.h"
#include "editor/map/EditorMap.h"
#include "editor/screen/EditorUI.h"
#include "editor/spikes/SpikeTimeline.h"
#include "engine/gui/Gui.h"
#include "engine/input/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/text/TextDisplay.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Button.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(EditorSpikesEditor);

namespace {

constexpr float CONTENT_WIDTHS = 2.5f;  // A timeline is that many times as wide as its panel.
constexpr float CONTENT_HEIGHT = 0.8f;  // of the panel: the height that the ruler is scaled to
constexpr float TICK_HEIGHT = 0.15f;

constexpr Color OUT_COLOR{0.4f, 0, 0, 1};
constexpr Color IN_COLOR{0, 0.4f, 0, 1};
constexpr Color DELAY_COLOR{0.3f, 0.3f, 0, 0.95f};
constexpr Color LOOP_COLOR{0, 0.3f, 0.3f, 0.95f};

/// `column` is the size of one, in pixels: as high as the row. The bands take its lower half.
void DrawTimeline(const Gui::Strip& strip, const SpikeTimeline& timeline, Vec2 column) {
    const float rowHeight = column.y;
    for (int index = 0; index < SpikeTimeline::COLUMNS; ++index)
        strip.Fill({{index * column.x, 0}, {(index + 1) * column.x, rowHeight}},
                   timeline.isOut[index] ? OUT_COLOR : IN_COLOR);

    // A label goes where its band shows: the loop's beyond the delay that covers its start.
    const int delayEnd = timeline.delay ? timeline.delay->last + 1 : 0;
    for (const auto& [columns, label] : timeline.Marks()) {
        // The last column belongs to the band, hence the + 1: columns 2 to 4 at 10 pixels each
        // fill x from 20 to 50.
        const Rect band{{columns.first * column.x, rowHeight / 2}, {(columns.last + 1) * column.x, rowHeight}};
        const bool isLoop = label == "Loop";
        strip.Fill(band, isLoop ? LOOP_COLOR : DELAY_COLOR);
        for (const Rect edge :
             {Rect{band.min, {band.max.x, band.min.y + 1}}, Rect{{band.min.x, band.max.y - 1}, band.max},
              Rect{band.min, {band.min.x + 1, band.max.y}}, Rect{{band.max.x - 1, band.min.y}, band.max}})
            strip.Fill(edge, WHITE);
        // With a loop from column 0 and a delay over columns 0 to 4, "Loop" is written at column
        // 5. A loop that starts after the delay has its label at its own start.
        strip.Write({(isLoop ? std::max(columns.first, delayEnd) : columns.first) * column.x + 2, band.min.y}, label);
    }
}

/// `height` is that of the timeline's content.
void DrawRuler(const Gui::Strip& strip, float columnWidth, float height) {
    const Vec2 column{columnWidth, height};
    const float tick = column.y * TICK_HEIGHT;
    for (int index = 0; index < SpikeTimeline::COLUMNS; ++index) {
        const bool isWholeSecond = index % SpikeTimeline::COLUMNS_PER_SECOND == 0;
        // Rounded down to a whole pixel, because columns can have a fractional width and the tick
        // is one pixel wide.
        const float x = std::floor(index * column.x);
        strip.Fill({{x, 0}, {x + 1, isWholeSecond ? tick : tick / 2}}, WHITE);
        if (isWholeSecond)
            strip.Write({x, tick + 1}, std::to_string(index / SpikeTimeline::COLUMNS_PER_SECOND));
    }
}

// The projection by which std::ranges::find looks up a row from its scene object.
const SceneObject* ObjectOf(const EditorSpikesEditor::SelectionItem& row) {
    return row.mObjDisplaySpikeContainer;
}

// Does nothing for a null object or one without a TextDisplay, so callers need not check what Find
// gives them.
void WriteOn(const SceneObject* object, char letter) {
    if (auto* text = object ? object->GetComponentInChildren<TextDisplay>(SceneObject::Search::All) : nullptr)
        text->SetText(std::string(1, letter));
}

}  // namespace

void EditorSpikesEditor::Describe(Fields& fields) {
    FIELD(mSpikeDisplay);
    FIELD(mRowList);
    FIELD(mViewport);
    OPERATION(ClearSelection);
}

void EditorSpikesEditor::OnCreate() {
    // The first one created keeps the place, whereas in EditorUI the latest takes it.
    if (!sInstance)
        sInstance = this;
}

void EditorSpikesEditor::OnGui() {
    if (!EditorMap::sInstance)
        return;
    EditorCell* selected = EditorMap::sInstance->mCellSelected;
    const auto isItsRow = [selected](const SelectionItem& row) { return row.mCellDetail == selected; };
    if (selected && selected->GetProperty(EditorCell::eType::Spikes)) {
        // Both cells change only when other spikes are selected. Going to a plain cell and back to
        // the same spikes therefore keeps what was typed in the inspector.
        if (selected != mPreviousCellEdited) {
            if (EditorUI::sInstance)
                EditorUI::sInstance->Clean();
            mCurrentCellEdited = mPreviousCellEdited = selected;
        }
        if (std::ranges::none_of(mListSPikesCellEditor, isItsRow))
            AddRow(*selected);
    }
    // Selecting a cell without spikes keeps the last spikes in the inspector, to compare them with it.
    if (selected && mCurrentCellEdited && EditorUI::sInstance)
        EditorUI::sInstance->OnGUICustom(*mCurrentCellEdited);
    // DrawRow reads the screen rectangles of the widgets, so they are laid out first, including a
    // row that was added just above.
    Widgets::LayOut();
    for (const SelectionItem& row : mListSPikesCellEditor)
        DrawRow(row);
}

void EditorSpikesEditor::AddRow(EditorCell& cell) {
    SceneObject* row = mSpikeDisplay ? mSpikeDisplay->Instantiate(mRowList) : nullptr;
    // Nothing has been recorded yet, so OnGui tries again in its next pass.
    if (!row)
        return;
    // After the highest letter in use, so that a removed row's letter is not given again while later ones stand.
    const auto highest = std::ranges::max_element(mListSPikesCellEditor, {}, &SelectionItem::mRefChar);
    // With A, B and C in the list, removing B makes the next letter D; removing C instead makes it
    // C again.
    const char letter = highest == mListSPikesCellEditor.end() ? 'A' : static_cast<char>(highest->mRefChar + 1);
    mListSPikesCellEditor.push_back({row, Editing::Part<UiRect>(*row, "PanelDisplaySpikeState"), &cell, letter});

    SetShown(cell.mEditorTag, true);
    WriteOn(cell.mEditorTag, letter);
    WriteOn(row->Find("ButtonEditData"), letter);
    // The handlers capture the row's object and not its index or address in the vector, as both
    // shift when other rows are added or removed.
    if (auto* button = Editing::Part<Button>(*row, "ButtonEditData"))
        button->Clicked().Add(this, [this, row] { EditSpikeData(row); });
    if (auto* button = Editing::Part<Button>(*row, "Remove"))
        button->Clicked().Add(this, [this, row] { RemoveFromSelection(row); });
}

void EditorSpikesEditor::RemoveFromSelection(const SceneObject* objToRemove) {
    const auto row = std::ranges::find(mListSPikesCellEditor, objToRemove, ObjectOf);
    if (row == mListSPikesCellEditor.end())
        return;
    // The widgets and the tag are dealt with before the erase, which invalidates the iterator they
    // are reached through.
    Editing::Discard(row->mObjDisplaySpikeContainer);
    if (row->mCellDetail)
        SetShown(row->mCellDetail->mEditorTag, false);
    mListSPikesCellEditor.erase(row);
    EditorMap::sInstance->SelectCell(nullptr);  // or it would get its row back
}

void EditorSpikesEditor::ClearSelection() {
    // Goes through RemoveFromSelection so that the widgets and the cell's tag go along with the
    // entry.
    while (!mListSPikesCellEditor.empty())
        RemoveFromSelection(mListSPikesCellEditor.back().mObjDisplaySpikeContainer);
    // Needed for a list that was empty from the start, where the loop has deselected nothing.
    if (EditorMap::sInstance)
        EditorMap::sInstance->SelectCell(nullptr);
    if (EditorUI::sInstance)
        EditorUI::sInstance->Clean();
    // Without this, the old spikes would return to the inspector at the next selection, and
    // selecting them again would not count as a change.
    mCurrentCellEdited = mPreviousCellEdited = nullptr;
}

void EditorSpikesEditor::EditSpikeData(const SceneObject* objToRemove) const {
    const auto row = std::ranges::find(mListSPikesCellEditor, objToRemove, ObjectOf);
    if (row != mListSPikesCellEditor.end() && row->mCellDetail)
        row->mCellDetail->Select();
}

Rect EditorSpikesEditor::RectTransformToScreenSpace(UiRect& obj) {
    const Rect rect = obj.ScreenRect();
    // Turns y over, from upward to downward, so the old maximum becomes the new minimum. On a
    // screen 900 high, y from 100 to 300 becomes 600 to 800.
    return {{rect.min.x, Screen::Height() - rect.max.y}, {rect.max.x, Screen::Height() - rect.min.y}};
}

void EditorSpikesEditor::DrawRow(const SelectionItem& row) {
    const auto* spikes = row.mCellDetail ? row.mCellDetail->GetProperty<CellPropertySpikesData>() : nullptr;
    if (!spikes || !row.mObjDisplayTimeLine || !mViewport)
        return;
    const Rect panel = RectTransformToScreenSpace(*row.mObjDisplayTimeLine);
    const Rect inSight = RectTransformToScreenSpace(*mViewport);
    // A row that sticks out of the viewport at either end gets no timeline at all until it has
    // been scrolled fully into sight.
    if (panel.min.y < inSight.min.y || panel.max.y > inSight.max.y)
        return;

    // A panel of 400 x 100 gets a content of 1000 x 80.
    const Vec2 content = panel.Size() * Vec2(CONTENT_WIDTHS, CONTENT_HEIGHT);
    const float columnWidth = content.x / SpikeTimeline::COLUMNS;
    // One scroll position serves all rows, so the same instant stays aligned in each of them.
    const Gui::Strip strip(row.mCellDetail, panel, content.x, mScrollPosition);
    // Worked out anew in every pass, so an edit in the inspector shows at once.
    DrawTimeline(strip, SpikeTimeline(*spikes), {columnWidth, panel.Size().y});
    DrawRuler(strip, columnWidth, content.y);
}
