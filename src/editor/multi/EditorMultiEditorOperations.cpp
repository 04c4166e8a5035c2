// An operation shows what it would do, until it is validated or cancelled.

#include "editor/multi/EditorMultiEditor.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/Toggle.h"

using Operation = EditorMultiEditor::EOPERATION_MDOE;

namespace {

// Only these two modes let the floating cells be shifted, so only between them does an offset
// carry over.
bool Displaces(Operation operation) {
    return operation == Operation::eMove || operation == Operation::eCopy;
}

/// It takes the selected cells themselves off the grid until it ends.
bool Lifts(Operation operation) {
    return operation == Operation::eMove || operation == Operation::eDelete;
}

// For a floating cell this is the place it would land on, while its mPos stays the place it came
// from. The code compares the two to learn how far the cell has gone.
Int3 PlaceOf(const EditorCell& cell) {
    return RoundToInt(cell.GetTransform().LocalPosition());
}

// Turns the distance from the pivot about the up axis and rounds it to whole cells. Quarter turns
// keep distinct places distinct. Other angles may merge them: at 45 degrees, distances of 1 and 2
// along x both round to one cell along x and one along z.
Int3 RotatePointAroundPivot(Int3 point, Int3 pivot, float angle) {
    return pivot + RoundToInt(AngleAxis(angle, WORLD_UP) * Vec3(point - pivot));
}

// A null panel is skipped, so callers may pass on the result of a search unchecked.
void SetButtonsUsable(const SceneObject* panel, bool usable) {
    if (panel)
        for (Button* button : panel->GetComponentsInChildren<Button>(SceneObject::Search::All))
            button->SetInteractable(usable);
}

// The mouse aims at the grid, through whatever floats over it.
void SetFloating(const EditorCell& cell, bool floating) {
    if (cell.mBoxCollider)
        cell.mBoxCollider->SetEnabled(!floating);
}

void RemoveLink(std::vector<SwitchLinkData>& links, int id) {
    if (const auto link = std::ranges::find(links, id, &SwitchLinkData::mId); link != links.end())
        links.erase(link);
}

}  // namespace

// Switching undoes the old mode completely and starts the new one from the selection, then shifts
// the result by the offset that was kept. A front cell that came from (2,0,3) and floats at
// (5,0,3) gives (3,0,0).
void EditorMultiEditor::ChangeOperationMode(Operation eMode) {
    // Linking again brings back the selection's links, which another edit may have replaced with the map's view.
    if (eMode == mCurrentOperationMode && eMode == Operation::eLInkTo)
        UpdateSelectionListLinkVisibility();
    if (eMode == mCurrentOperationMode || !mContainerObjCopyMove)
        return;
    // Read before UndoOperation, which empties mFloating. Only the shift of the front cell is
    // kept, so a rotation does not pass from move to copy or back.
    const bool carriesOffset = Displaces(eMode) && Displaces(mCurrentOperationMode) && !mFloating.empty();
    const Int3 offset = carriesOffset ? PlaceOf(*mFloating.front()) - mFloating.front()->mPos : Int3{};

    // Must run while mCurrentOperationMode still names the old mode, since it checks that to
    // decide whether the map's links have to be shown again.
    UndoOperation();
    mCurrentOperationMode = eMode;
    BeginOperation();
    OperationOffset(offset);

    EnableOperationButtons();
    if (mContainerOperationSelector)
        mContainerOperationSelector->SetValueQuietly(static_cast<int>(eMode));
}

// Fills mFloating for the mode just set: with temporary copies for a copy, with the selected cells
// themselves for a move or a delete. Link mode floats nothing.
void EditorMultiEditor::BeginOperation() {
    for (EditorCell* cell : SelectedCells()) {
        if (mCurrentOperationMode == Operation::eCopy)
            mFloating.emplace_back(&FloatCopyOf(*cell, false));
        else if (mCurrentOperationMode == Operation::eMove || mCurrentOperationMode == Operation::eDelete)
            Lift(*cell);
    }
    // The copies wear markers of their own, so those of the cells that stay behind are hidden.
    if (mCurrentOperationMode == Operation::eCopy)
        mMultiSelectionHelper.HideVisualSelection();
    if (mCurrentOperationMode == Operation::eLInkTo)
        UpdateSelectionListLinkVisibility();
}

// A delete can be confirmed at once, a move or a copy only with something afloat. The first call
// covers all the buttons of the tools, so the one that switches off moving and rotating for a
// delete has to follow it.
void EditorMultiEditor::EnableOperationButtons() const {
    const Operation mode = mCurrentOperationMode;
    enableOperationValidation(mode == Operation::eDelete || (Displaces(mode) && !mFloating.empty()));
    if (mode == Operation::eDelete)
        enableOperationMoveRotate(false);
}

// It floats where the others would take it.
void EditorMultiEditor::JoinOperation(EditorCell& cell) {
    const Operation mode = mCurrentOperationMode;
    if (!Lifts(mode) && mode != Operation::eCopy)
        return;
    // With nothing afloat the cell starts at its own place. Otherwise it takes the shift of the
    // front cell: if that went from (1,0,1) to (4,0,1), a cell from (2,0,5) starts at (5,0,5).
    const Int3 offset = mFloating.empty() ? Int3{} : PlaceOf(*mFloating.front()) - mFloating.front()->mPos;
    if (mode == Operation::eCopy) {
        mFloating.emplace_back(&FloatCopyOf(cell, false));
        SetShown(cell.mMultiSelector, false);
    } else {
        Lift(cell);
    }
    // Both branches append to mFloating, so the last entry is the one that just joined.
    mFloating.back()->GetTransform().SetLocalPosition(cell.mPos + offset);
    EnableOperationButtons();
}

// The others go on without it: a lifted cell goes back to its place, a copy is dropped.
void EditorMultiEditor::LeaveOperation(EditorCell& cell) {
    const Operation mode = mCurrentOperationMode;
    if (!Lifts(mode) && mode != Operation::eCopy)
        return;
    const auto standsFor = [&cell](const Ref<EditorCell>& other) { return other && other->mPos == cell.mPos; };
    if (mode == Operation::eCopy) {
        std::erase_if(mFloating, standsFor);
    } else if (const auto lifted = std::ranges::find(mFloating, &cell, &Ref<EditorCell>::Get);
               lifted != mFloating.end()) {
        mFloating.erase(lifted);
        EditorMap::sInstance->PutBack(cell);
        SetFloating(cell, false);
    } else {
        return;
    }
    // The search starts afresh after each erase, because erasing from a vector invalidates the
    // iterator.
    for (auto temporary = std::ranges::find_if(mTemporary, standsFor); temporary != mTemporary.end();
         temporary = std::ranges::find_if(mTemporary, standsFor)) {
        Editing::Discard(&(*temporary)->GetObject());
        mTemporary.erase(temporary);
    }
    EnableOperationButtons();
}

// Brings the grid back to how it was before the operation, without landing anything. It walks the
// whole selection in every mode, and the cells have to be put back here because cleaning discards
// only temporaries.
void EditorMultiEditor::UndoOperation() {
    for (EditorCell* cell : SelectedCells()) {
        EditorMap::sInstance->PutBack(*cell);
        SetFloating(*cell, false);
    }
    cleanObjCopyMoveContaner();
    mMultiSelectionHelper.ShowVisualSelection();
    if (mCurrentOperationMode == Operation::eLInkTo)
        EditorMap::sInstance->UpdateMapLinksVisbility();
}

void EditorMultiEditor::cleanObjCopyMoveContaner() {
    // References go before the objects: in copy mode mFloating points at the temporaries. The
    // exchange empties mTemporary before the first of them is discarded.
    mFloating.clear();
    for (const EditorCell* cell : std::exchange(mTemporary, {}))
        Editing::Discard(&cell->GetObject());
}

void EditorMultiEditor::Lift(EditorCell& cell) {
    cell.GetObject().SetParent(mContainerObjCopyMove);
    cell.GetObject().SetActive(mCurrentOperationMode != Operation::eDelete);
    SetFloating(cell, true);
    mFloating.emplace_back(&cell);
    mTemporary.emplace_back(&EditorMap::sInstance->CreateCellRaw(*mContainerObjCopyMove))->Init(cell.mPos);
}

// Makes a temporary that keeps the mPos of its source but sits where the source now floats. A move
// passes true and takes the block over directly, a copy goes through the map's ReplaceCellData.
// The result is recorded in mTemporary only, so a caller that wants it to follow the operation
// adds it to mFloating.
EditorCell& EditorMultiEditor::FloatCopyOf(const EditorCell& source, bool perserveIds) {
    EditorCell& copy = *mTemporary.emplace_back(&EditorMap::sInstance->CreateCellRaw(*mContainerObjCopyMove));
    copy.Init(source.mPos);
    copy.GetTransform().SetLocalPosition(PlaceOf(source));
    if (perserveIds)
        copy.TakeBlockOf(source, true);
    else
        EditorMap::sInstance->ReplaceCellData(copy, source);
    copy.mCollectibleOnCell = source.mCollectibleOnCell;
    SetFloating(copy, true);
    SetShown(copy.mMultiSelector, true);
    return copy;
}

void EditorMultiEditor::enableOperationValidation(bool enable) const {
    SetButtonsUsable(mContainerOperationTools, enable);
}

void EditorMultiEditor::enableOperationMoveRotate(bool enable) const {
    if (mContainerOperationTools)
        for (const char* name : {"ContainerMove", "ContainerRotation"})
            SetButtonsUsable(mContainerOperationTools->Find(name), enable);
}

// The lowest corner of the box around the group, taken axis by axis, so no cell need be there:
// (1,0,4) and (3,0,2) give (1,0,2). With nothing afloat it is zero.
Int3 EditorMultiEditor::getMinVecPosOperationCells() const {
    Int3 least = mFloating.empty() ? Int3{} : PlaceOf(*mFloating.front());
    for (const EditorCell* cell : mFloating)
        least = glm::min(least, PlaceOf(*cell));
    return least;
}

Int3 EditorMultiEditor::getMaxVecPosOperationCells() const {
    // Starting from the least corner is sound, as no floating cell lies below it on any axis.
    Int3 most = getMinVecPosOperationCells();
    for (const EditorCell* cell : mFloating)
        most = glm::max(most, PlaceOf(*cell));
    return most;
}

void EditorMultiEditor::OperationOffset(Int3 offset) {
    if (mFloating.empty())
        return;
    const Int3 least = getMinVecPosOperationCells() + offset;
    const Int3 most = getMaxVecPosOperationCells() + offset;
    // The shift is refused as a whole if it would take the entire group off the grid on an axis it
    // moves along. On an axis of size 10, a group from 7 to 9 may go 2 further, to 9 to 11, but
    // not 3, to 10 to 12.
    for (int axis = 0; axis < 3; ++axis)
        if (offset[axis] != 0 && (most[axis] < 0 || least[axis] >= EditorMap::sInstance->mSize[axis]))
            return;
    for (const EditorCell* cell : mFloating)
        cell->GetTransform().SetLocalPosition(PlaceOf(*cell) + offset);
}

void EditorMultiEditor::OperationOffsetToPosition(const EditorCell& target) {
    // Brings the least corner of the group, not its middle, onto the target.
    OperationOffset(target.mPos - getMinVecPosOperationCells());
}

void EditorMultiEditor::OperationCellsRotate(float angleDeg) {
    // Fixed before the loop, since the cells it is measured from move inside it. The division is
    // whole: corners (0,0,0) and (3,0,1) give the pivot (1,0,0), so a group of even width turns
    // about a cell beside its true middle.
    const Int3 pivot = (getMinVecPosOperationCells() + getMaxVecPosOperationCells()) / 2;
    for (const EditorCell* cell : mFloating)
        cell->GetTransform().SetLocalPosition(RotatePointAroundPivot(PlaceOf(*cell), pivot, angleDeg));
}

void EditorMultiEditor::OperationValidation() {
    EditorMap& map = *EditorMap::sInstance;
    // Taken before any edit, so that afterwards the links to ids that have vanished can be told
    // from the rest.
    const std::set<int> formerIds = map.PropertyIds();
    if (mCurrentOperationMode == Operation::eMove) {
        ValidateMove();
    } else if (mCurrentOperationMode == Operation::eCopy) {
        for (const EditorCell* copy : mFloating)
            Land(*copy);
    } else if (mCurrentOperationMode == Operation::eDelete) {
        for (EditorCell* cell : SelectedCells())
            cell->RemoveBlock();
    }
    // Has to wait until here, because the branches above still read the selection and the floating
    // cells.
    ClearSelection();
    map.RemoveLinksToLost(formerIds);
    map.GoToFloor(map.mCurFloorId);
}

// Every cell leaves before any lands, as the group may overlap its old place.
void EditorMultiEditor::ValidateMove() {
    EditorMap& map = *EditorMap::sInstance;
    // Noted before anything is emptied or landed, so the comparisons below do not depend on what
    // those steps do to the map's own pointers.
    const EditorCell* spawn = map.mSpawnPos;
    const EditorCell* exit = map.mExitPos;

    std::vector<std::pair<const EditorCell*, const EditorCell*>> moves;  // where from, and what
    for (EditorCell* cell : SelectedCells()) {
        // A cell that has not moved is neither emptied nor landed again.
        if (PlaceOf(*cell) == cell->mPos)
            continue;
        // The content is saved in a temporary before its origin is emptied. With cells at x 1 and
        // 2 shifted by 1, both are saved and emptied first, then 2 and 3 are filled.
        moves.emplace_back(cell, &FloatCopyOf(*cell, true));
        cell->ReleaseProperties();
        cell->RemoveBlock();
    }
    for (const auto& [origin, content] : moves) {
        EditorCell* landed = Land(*content);
        // Landing may answer null, and then the spawn or the exit is not set anew.
        if (landed && origin == spawn)
            landed->SetSpawn();
        if (landed && origin == exit)
            landed->SetExit();
    }
}

// What it lands on is gone, also a key or a star on an empty slot.
EditorCell* EditorMultiEditor::Land(const EditorCell& floating) const {
    if (EditorCell* below = EditorMap::sInstance->GetCell(PlaceOf(floating));
        below && EditorMap::sInstance->Contains(PlaceOf(floating)))
        below->RemoveCollectible();
    EditorCell* landed = EditorMap::sInstance->ReplaceCellAt(PlaceOf(floating), floating);
    // The collectible is added by its type once the new content is in place, after the old one was
    // removed above.
    if (landed && floating.mCollectibleOnCell)
        landed->AddCollectible(floating.mCollectibleOnCell->mType);
    return landed;
}

void EditorMultiEditor::LinkToTrigger(const EditorCell& triggerCell) {
    std::vector<SwitchLinkData>* links = triggerCell.GetLinkTrigger_Cells();
    if (!links)
        return;
    // With cleanup on, the cell ends up linked to this trigger alone. If triggers A and B both
    // hold id 4, linking to B removes it from both and then adds it to B afresh. With cleanup off,
    // B already has it and nothing changes.
    const bool cleanup = mLinkToToggleCleanupLink && mLinkToToggleCleanupLink->IsOn();
    for (const EditorCell* cell : SelectedCells()) {
        const int id = cell->GetLinkableId();
        // A negative id marks a cell that cannot be linked.
        if (id < 0)
            continue;
        if (cleanup)
            for (const EditorMap::LinkedPair& pair : EditorMap::sInstance->GetListLinkedCells(id))
                RemoveLink(*pair.trigger->GetLinkTrigger_Cells(), id);
        if (std::ranges::find(*links, id, &SwitchLinkData::mId) == links->end())
            links->push_back({id, false});
    }
    UpdateSelectionListLinkVisibility();
}

void EditorMultiEditor::RemoveLinkToTrigger(const EditorCell& triggerCell) {
    std::vector<SwitchLinkData>* links = triggerCell.GetLinkTrigger_Cells();
    if (!links)
        return;
    // Selected cells that this trigger does not hold are passed over, since RemoveLink ignores an
    // id it cannot find.
    for (const EditorCell* cell : SelectedCells())
        if (cell->IsLinkable())
            RemoveLink(*links, cell->GetLinkableId());
    UpdateSelectionListLinkVisibility();
}
