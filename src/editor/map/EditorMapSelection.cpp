// The boxes that the multi-edit tool drags, and the clipboard.

#include "editor/Editing.h"
#include "editor/map/EditorMap.h"
#include "editor/multi/EditorMultiEditor.h"
#include "editor/screen/EditorUI.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "ui/SetShown.h"

void EditorMap::OnGui() {
    const EditorUI* ui = EditorUI::sInstance;
    if (ui && ui->mState == EditorUI::eState::MultiSelect)
        FinishBoxSelection();
    else if (ui && ui->mState == EditorUI::eState::Idle && ui->isCtrlCVEnabled())
        UseClipboard();
}

// A true selectMode starts the box that unselects, a false one the box that selects.
void EditorMap::MultiSelectCell_Start(const EditorCell& cell, bool selectMode) {
    EditorMultiEditor* tool = EditorMultiEditor::sInstance;
    // Pressing a cell that is already selected begins a move instead. Neither box is shown on this
    // path, so FinishBoxSelection finds nothing to finish.
    if (!selectMode && tool && tool->IsCellSelected(cell.mPos)) {
        tool->ChangeOperationMode(EditorMultiEditor::EOPERATION_MDOE::eMove);
        return;
    }
    mMultiSelectorPosStart = cell.mPos;
    SetShown(mMultiSelector_Select, !selectMode);
    SetShown(mMultiSelector_Unselect, selectMode);
}

void EditorMap::MultiSelectCell_Continue(const EditorCell& cell) {
    // The height is taken from the start, which keeps the box on one floor even if the mouse
    // passes over a cell at another height.
    mMultiSelectorPosEnd = {cell.mPos.x, mMultiSelectorPosStart.y, cell.mPos.z};
    for (const SceneObject* box : {mMultiSelector_Select.Get(), mMultiSelector_Unselect.Get()}) {
        if (!box)
            continue;
        // The sum becomes a float vector before it is halved, which keeps half cells. Both end
        // cells count, hence the 1 added to the size: from x 2 to x 5 the centre is 3.5 and the
        // width 4.
        box->GetTransform().SetPosition(Vec3(mMultiSelectorPosStart + mMultiSelectorPosEnd) / 2.0f);
        box->GetTransform().SetLocalScale(glm::abs(mMultiSelectorPosEnd - mMultiSelectorPosStart) + 1);
    }
}

void EditorMap::MultiSelectCell_Stop() {
    SetShown(mMultiSelector_Select, false);
    SetShown(mMultiSelector_Unselect, false);
}

// Sorts the two corners first, so the drag may run in any direction. Places where the grid has no
// cell are skipped.
std::vector<EditorCell*> EditorMap::getListCells() const {
    const Int3 from = glm::min(mMultiSelectorPosStart, mMultiSelectorPosEnd);
    const Int3 to = glm::max(mMultiSelectorPosStart, mMultiSelectorPosEnd);
    std::vector<EditorCell*> cells;
    for (int x = from.x; x <= to.x; ++x)
        for (int z = from.z; z <= to.z; ++z)
            if (EditorCell* cell = GetCell({x, mMultiSelectorPosStart.y, z}))
                cells.push_back(cell);
    return cells;
}

// A visible box is the record that a drag is under way, and letting go of its button ends it: left
// for selecting, right for unselecting.
void EditorMap::FinishBoxSelection() {
    const auto wasLetGo = [](const SceneObject* box, MouseButton button) {
        return box && box->IsActive() && !Input::IsHeld(button);
    };
    EditorMultiEditor* tool = EditorMultiEditor::sInstance;
    if (tool && wasLetGo(mMultiSelector_Select, MouseButton::Left))
        tool->HandleMultiSelection(getListCells());
    else if (tool && wasLetGo(mMultiSelector_Unselect, MouseButton::Right))
        tool->HandleMultiSelection_Remove(getListCells());
    else
        return;
    // Hiding the boxes keeps the next call from handing over the same cells again.
    MultiSelectCell_Stop();
}

void EditorMap::UseClipboard() {
    const bool withControl = Input::IsHeld(Key::LeftControl) || Input::IsHeld(Key::RightControl);
    if (!withControl || !mCellSelected || Editing::IsTyping())
        return;
    EditorCell& cell = *mCellSelected;
    if (Input::WasPressed(Key::C) && cell.mHaveCell) {
        mCopyProperties = cell.ShareProperties();
        mCopyIsOfAnotherLevel = false;
    } else if (Input::WasPressed(Key::V) && mCopyProperties && !mCopyProperties->empty()) {
        // Pasting a cell's own properties back onto it would change nothing, so it stops here.
        if (mCopyProperties == cell.ShareProperties())
            return;
        // Taken before the paste, because the properties it replaces take their ids with them and
        // links elsewhere may still name those.
        std::set<int> doubtful = PropertyIds();
        EditLinksOf(cell, [&] {
            cell.PasteProperty(*mCopyProperties, false);
            // The copied links name ids of the level they came from, which may belong to something
            // else in this one.
            if (mCopyIsOfAnotherLevel)
                DropLinksFrom(cell);
        });
        doubtful.merge(IdsLinkedFrom(cell));  // The clipboard may be older than the level.
        RemoveLinksToLost(doubtful);
    }
}
