/*
 * Runs the multi-edit tool: its list of selected cells, its keys and the operation applied to
 * them. Enabling it puts the editor into the multi-select state, and disabling it restores the
 * state found before. Cells arrive either one at a time through the map's selected cell, which
 * OnFrame takes in, or as a box handed over by the map. Single changes also join or leave a
 * running operation, whereas boxes count only while no operation runs.
 */
#include "editor/multi/EditorMultiEditor.h"

#include "engine/assets/EnumNames.h"
#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"

REGISTER_COMPONENT(EditorMultiEditor);

using Operation = EditorMultiEditor::EOPERATION_MDOE;

namespace {

std::string RowLabelOf(const EditorCell& cell) {
    std::string label = Editing::PositionText(cell.mPos) + " types : ";
    for (const auto& property : cell.mPropertyData)
        label += fmt::format("{} ", EnumName(property->mType));
    return cell.mPropertyData.empty() ? label + "Base Block" : label;
}

}  // namespace

void EditorMultiEditor::Describe(Fields& fields) {
    FIELD(mReferenceItemSelection);
    FIELD(mSelectionList);
    FIELD(mContainerOperationTools);
    FIELD(mContainerOperationSelector);
    FIELD(mContainerObjCopyMove);
    FIELD(mLinkToContainer);
    FIELD(mLinkToToggleCleanupLink);
    DescribeSpikePanel(fields);
    // The drop-down's index is cast straight to the enum, so its options must keep the enum's
    // order: index 2 starts a copy.
    fields.Operation<int>("OnOperationModeChanged", [this](int value) { ChangeOperationMode(Operation(value)); });
    fields.Operation<int>("ForceChangeOperationMode", [this](int value) { ChangeOperationMode(Operation(value)); });
    fields.Operation<int>("OperationOffsetX", [this](int offset) { OperationOffset({offset, 0, 0}); });
    fields.Operation<int>("OperationOffsetY", [this](int offset) { OperationOffset({0, offset, 0}); });
    fields.Operation<int>("OperationOffsetZ", [this](int offset) { OperationOffset({0, 0, offset}); });
    OPERATION_WITH(float, OperationCellsRotate);
    OPERATION(OperationValidation);
    OPERATION(OperationCancel);
}

void EditorMultiEditor::OnCreate() {
    sInstance = this;
    mMultiSelectionHelper.SetReferenceItem(mReferenceItemSelection, mSelectionList);
    ChangeOperationMode(Operation::eSelectUnselect);
    mMultiSelectionHelper.SetListenerOnSelectionChanged(
        [this](const auto& selection) { ListenerSelectionListChanged(selection); });
    ListenToSpikePanel();
}

void EditorMultiEditor::OnEnable() {
    if (!EditorUI::sInstance || !EditorMap::sInstance)
        return;
    // Remembers the state found here so that OnDisable can give it back.
    mPreviousEditorState = std::exchange(EditorUI::sInstance->mState, EditorUI::eState::MultiSelect);
    mMultiSelectionHelper.ShowVisualSelection();
    EditorMap::sInstance->SelectCell(nullptr);
}

void EditorMultiEditor::OnDisable() {
    // While the object is being destroyed the selection and the editor's state are left alone.
    if (!EditorUI::sInstance || !EditorMap::sInstance || GetObject().IsBeingDestroyed())
        return;
    ClearSelection();
    EditorMap::sInstance->MultiSelectCell_Stop();
    EditorUI::sInstance->mState = mPreviousEditorState;
}

void EditorMultiEditor::OnFrame() {
    if (sInstance != this)
        Log::Error("EditorMulti instanced twice == bad karma !!!");
    if (!mMultiSelectionHelper.ShouldHandleInput())
        return;
    // The middle button drops the tool, and any other could change the cells that are selected.
    if (EditorUI::sInstance)
        EditorUI::sInstance->mState = EditorUI::eState::MultiSelect;
    if (mMultiSelectionHelper.HasNewSelection())
        TakeInSelection();
    UseKeys();
}

// A cell that joins or leaves the list while an operation runs joins or leaves the operation too.
void EditorMultiEditor::TakeInSelection() {
    // Relies on HasNewSelection having just said yes, since the map and its selected cell are used
    // without a check.
    EditorCell& selected = *EditorMap::sInstance->mCellSelected;
    // Has to be asked before HandleSelectionUpdate changes the list. A cell already listed is on
    // its way out and leaves the operation; the items returned below are new and join it.
    if (std::ranges::count(SelectedCells(), &selected) > 0)
        LeaveOperation(selected);
    for (const MultiEditItem& item : mMultiSelectionHelper.HandleSelectionUpdate()) {
        fixCreatedItem(item);
        JoinOperation(*item.mCellDetail);
    }
}

void EditorMultiEditor::UseKeys() {
    // The key that ends an edit belongs to the field as well.
    if (std::exchange(mWasTyping, Editing::IsTyping()) || mWasTyping)
        return;
    const bool isSelecting = mCurrentOperationMode == Operation::eSelectUnselect;
    // Takes two presses to get from a running operation to an empty selection: the first cancels
    // the operation, the second clears the list.
    if (Input::WasPressed(Key::Escape))
        isSelecting ? ClearSelection() : OperationCancel();
    else if (Input::WasPressed(Key::M))
        ChangeOperationMode(Operation::eMove);
    else if (Input::WasPressed(Key::C))
        ChangeOperationMode(Operation::eCopy);
    else if (Input::WasPressed(Key::Delete))
        ChangeOperationMode(Operation::eDelete);
    else if (Input::WasPressed(Key::Return) && !isSelecting)
        OperationValidation();
}

// Ignored while an operation runs, so a box cannot change the group in the middle of it.
void EditorMultiEditor::HandleMultiSelection(const std::vector<EditorCell*>& listInput) {
    if (mCurrentOperationMode == Operation::eSelectUnselect)
        for (const MultiEditItem& item : mMultiSelectionHelper.HandleMultiSelection(listInput))
            fixCreatedItem(item);
}

void EditorMultiEditor::HandleMultiSelection_Remove(const std::vector<EditorCell*>& listInput) {
    if (mCurrentOperationMode == Operation::eSelectUnselect)
        mMultiSelectionHelper.HandleMultiSelection_Remove(listInput);
}

void EditorMultiEditor::fixCreatedItem(const MultiEditItem& itemCreated) {
    SceneObject* row = itemCreated.mObjContainer;
    if (!row)
        return;
    if (auto* label = Editing::Part<Text>(*row, "ButtonInfo/Text"))
        label->SetText(RowLabelOf(*itemCreated.mCellDetail));
    // The listeners keep the row and look up its item on each click, so they hold no pointer into
    // a list that grows and shrinks.
    if (auto* button = Editing::Part<Button>(*row, "ButtonInfo"))
        button->Clicked().Add(this, [this, row] { HighLightCell(row); });
    if (auto* button = Editing::Part<Button>(*row, "Remove"))
        button->Clicked().Add(this, [this, row] { RemoveCellFromSelection(row); });
}

void EditorMultiEditor::HighLightCell(const SceneObject* objtohighlight) const {
    if (const MultiEditItem* item = mMultiSelectionHelper.FindByContainer(objtohighlight))
        item->mCellDetail->Select();
}

void EditorMultiEditor::RemoveCellFromSelection(const SceneObject* objtoRemove) {
    const MultiEditItem* item = mMultiSelectionHelper.FindByContainer(objtoRemove);
    // The cell leaves the operation while its item is still in the list, because the removal below
    // may end the item's life.
    if (item && item->mCellDetail)
        LeaveOperation(*item->mCellDetail);
    mMultiSelectionHelper.RemoveFromSelection(item, false);
}

std::vector<EditorCell*> EditorMultiEditor::SelectedCells() const {
    std::vector<EditorCell*> cells;
    for (const MultiEditItem& item : mMultiSelectionHelper.Items())
        cells.push_back(item.mCellDetail);
    return cells;
}

void EditorMultiEditor::ClearSelection() {
    // Cancelled first, while the list still names the cells that the operation works on.
    OperationCancel();
    mMultiSelectionHelper.ClearSelection();
}

// Passes the selection as the filter, so markers are switched on for the selected targets and
// those of other targets stay as they were. The map must exist.
void EditorMultiEditor::UpdateSelectionListLinkVisibility() const {
    const std::vector<EditorCell*> selected = SelectedCells();
    EditorMap::sInstance->EnableLinksVisibility(true, &selected);
}
