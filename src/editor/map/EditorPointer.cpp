/*
 * Finds what lies under the mouse and passes the mouse on to it. OnFrame casts a ray from the main
 * camera, unless the UI is in the way, and Hover moves the hover mark from the former cell to the
 * new one. A press that meets the backdrop instead of a cell clears the map's selection, provided
 * the editor is idle.
 */
#include "editor/map/EditorPointer.h"

#include "editor/map/EditorMap.h"
#include "editor/screen/EditorUI.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/input/Pointers.h"

REGISTER_COMPONENT(EditorPointer);
REGISTER_COMPONENT(CancelSelectionAreaEditor);

namespace {

const Collider* UnderMouse() {
    const Camera* camera = Camera::Main();
    const auto hit = camera ? CastRay(camera->ScreenToRay(Input::MousePosition())) : std::nullopt;
    return hit ? hit->collider : nullptr;
}

}  // namespace

void EditorPointer::OnFrame() {
    // A press that chose from a menu must not paint the cells that the closing menu uncovers.
    const bool isOverPanel = Pointers::IsOverUi();
    // Updated at the press and while the button is up, then frozen, so a drag that began on a
    // panel stays ignored after it leaves the panel.
    if (Input::WasPressed(MouseButton::Left) || !Input::IsHeld(MouseButton::Left))
        mPressBeganOnPanel = isOverPanel;

    const Collider* target = isOverPanel || mPressBeganOnPanel ? nullptr : UnderMouse();
    Hover(target ? target->GetComponent<EditorCell>() : nullptr);
    if (mHovered)
        mHovered->OnMouseOver();
    else if (const auto* backdrop = target ? target->GetComponent<CancelSelectionAreaEditor>() : nullptr)
        if (Input::WasPressed(MouseButton::Left))
            backdrop->OnMouseDown();
}

void EditorPointer::Hover(EditorCell* cell) {
    if (mHovered && mHovered != cell)
        mHovered->HideHover();
    mHovered = cell;
    if (cell)
        cell->ShowHover();
}

void CancelSelectionAreaEditor::OnMouseDown() const {
    if (EditorMap::sInstance && EditorUI::sInstance && EditorUI::sInstance->mState == EditorUI::eState::Idle)
        EditorMap::sInstance->SelectCell(nullptr);
}
