/*
 * Shows one left panel at a time and sets the editor's state to match, remembering the state used
 * with the cell properties.
 */
#include "editor/screen/EditorLeftPanel.h"

#include "engine/scene/Describe.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(EditorLeftPanel);

void EditorLeftPanel::Describe(Fields& fields) {
    FIELD(mPanel_CellProperties);
    FIELD(mPanel_SpikesEditor);
    FIELD(mPanel_MultiEdit);
    FIELD(mPanel_Enviro);
    OPERATION(ActivateLeftPanel_CellProperties);
    OPERATION(ActivateLeftPanel_SpikesEditor);
    OPERATION(ActivateLeftPanel_MultiEdit);
    OPERATION(ActivateLeftPanel_Enviro);
}

void EditorLeftPanel::Show(SceneObject* panel) {
    EditorUI* ui = EditorUI::sInstance;
    // Showing the current panel again changes nothing, so the saved state is not disturbed.
    if (!ui || !panel || panel == mShown)
        return;
    // Saved before SetState below overwrites it, so that leaving the spikes editor for another tab
    // can bring it back.
    if (mShown == mPanel_CellProperties)
        savedCellPropertiesEditor = ui->mState;
    SetShown(std::exchange(mShown, panel), false);

    // The scenery tab leaves the tool in the hand: scenery goes to the selected cell, whatever selected it.
    if (panel == mPanel_SpikesEditor)
        ui->SetState(EditorUI::eState::SpikeEditor);
    else if (panel != mPanel_Enviro)
        ui->SetState(savedCellPropertiesEditor);
    panel->SetActive(true);
}
