// What the mouse does to the cell under it, by the tool in hand.

#include "editor/map/EditorCell.h"
#include "editor/map/EditorMap.h"
#include "editor/multi/EditorMultiEditor.h"
#include "editor/screen/EditorUI.h"
#include "engine/input/Input.h"

using eState = EditorUI::eState;
using Operation = EditorMultiEditor::EOPERATION_MDOE;

// The order of the branches settles which action wins: multi-select mode takes every button, Alt
// keeps a held left button from painting, and a held left button hides a right press. Tools that
// place things act while the button is held, so that a drag covers many cells.
void EditorCell::OnMouseOver() {
    if (!EditorUI::sInstance)
        return;
    if (EditorUI::sInstance->mState == eState::MultiSelect) {
        UseMultiEditTool();
    } else if (Input::IsHeld(Key::LeftAlt)) {
        // A press, not a hold: switch links toggle, so a held button would add and remove them on
        // alternate frames.
        if (Input::WasPressed(MouseButton::Left))
            LinkToSelectedCell();
    } else if (Input::IsHeld(MouseButton::Left)) {
        ApplyTool();
    } else if (Input::WasPressed(MouseButton::Right)) {
        UndoTool(Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift));
    }
}

void EditorCell::UseMultiEditTool() {
    EditorMultiEditor* tool = EditorMultiEditor::sInstance;
    if (!tool)
        return;
    const bool leftPressed = Input::WasPressed(MouseButton::Left);
    const bool rightPressed = Input::WasPressed(MouseButton::Right);
    switch (tool->CurrentOperation()) {
        case Operation::eMove:
        case Operation::eCopy:
            if (Input::IsHeld(MouseButton::Left) || rightPressed)
                tool->OperationOffsetToPosition(*this);
            if (rightPressed)
                tool->OperationCellsRotate(90);
            break;
        case Operation::eLInkTo:
            if (leftPressed)
                tool->LinkToTrigger(*this);
            else if (rightPressed)
                tool->RemoveLinkToTrigger(*this);
            break;
        case Operation::eSelectUnselect:
            // The box has to start before the call below continues it in the same frame. If both
            // buttons go down at once, left wins and the box selects.
            if (leftPressed || rightPressed)
                EditorMap::sInstance->MultiSelectCell_Start(*this, !leftPressed);
            if (Input::IsHeld(MouseButton::Left) || Input::IsHeld(MouseButton::Right))
                EditorMap::sInstance->MultiSelectCell_Continue(*this);
            break;
        default: break;
    }
}

// Runs every frame while the button is held, so the display is refreshed only when the flavour
// really changes.
void EditorCell::Paint(int flavour) {
    if (flavour != std::exchange(mFlavour, flavour))
        UpdateDisplay();
    AddBlock();
}

void EditorCell::ApplyTool() {
    const EditorUI& ui = *EditorUI::sInstance;
    switch (ui.mState) {
        case eState::SetCollectible: return AddCollectible(ui.mSelectedCollectibleType);
        case eState::AddBlock: return Paint(ui.mFlavour);
        case eState::SetProperty:
            // The flavour has to be set before the property is added, because automatic links
            // depend on it: a toggle switch of flavour 0 looks for doors.
            Paint(ui.mFlavour);
            if (ui.mSelectedPropertyType == eType::Exit)
                return SetExit();
            if (ui.mSelectedPropertyType == eType::Spawn)
                return SetSpawn();
            return AddPropertyByType(ui.mSelectedPropertyType);
        default: return Select();
    }
}

void EditorCell::UndoTool(bool onlyWhatItPlaces) {
    const EditorUI& ui = *EditorUI::sInstance;
    if (ui.mState == eState::SpikeEditor)
        return;
    if (ui.mState == eState::SetCollectible)
        return RemoveCollectible();
    // Without Shift the whole block goes, whichever property tool is in hand. With Shift, a
    // property tool takes off only its own type and leaves the block.
    if (!onlyWhatItPlaces || ui.mState == eState::AddBlock)
        return RemoveBlock();
    if (ui.mState == eState::Idle)
        return Select();
    if (ui.mSelectedPropertyType == eType::Exit)
        return RemoveExit(true);
    if (ui.mSelectedPropertyType == eType::Spawn)
        return RemoveSpawn(true);
    RemoveProperty(ui.mSelectedPropertyType, true);
}

void EditorCell::LinkToSelectedCell() {
    EditorMap& map = *EditorMap::sInstance;
    EditorCell* selected = map.mCellSelected;
    // The cell itself is excluded, since a two-way teleporter would otherwise be paired with
    // itself.
    if (selected && selected != this)
        map.EditLinksOf(*selected, [&] { ToggleLinksWith(*selected); });
}
