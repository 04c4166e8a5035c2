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
    if (!ui || !panel || panel == mShown)
        return;
    if (mShown == mPanel_CellProperties)
        savedCellPropertiesEditor = ui->mState;
    SetShown(std::exchange(mShown, panel), false);

    // Scenery goes to the selected cell, so that tab needs a hand that selects.
    using eState = EditorUI::eState;
    ui->SetState(panel == mPanel_SpikesEditor ? eState::SpikeEditor
                 : panel == mPanel_Enviro     ? eState::Idle
                                              : savedCellPropertiesEditor);
    panel->SetActive(true);
}
