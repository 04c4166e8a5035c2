/*
 * Sends four argumentless entry points, one per tab, into a single Show that receives the panel to
 * bring up; OnStart takes the same path, so the first tab is the one that comes up at the start.
 */
#pragma once

#include "editor/screen/EditorUI.h"

/// The four tabs. The tool of the first waits while another shows.
class EditorLeftPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { ActivateLeftPanel_CellProperties(); }

    void ActivateLeftPanel_CellProperties() { Show(mPanel_CellProperties); }
    void ActivateLeftPanel_SpikesEditor() { Show(mPanel_SpikesEditor); }
    void ActivateLeftPanel_MultiEdit() { Show(mPanel_MultiEdit); }
    void ActivateLeftPanel_Enviro() { Show(mPanel_Enviro); }

private:
    void Show(SceneObject* panel);

    Ref<SceneObject> mPanel_CellProperties;
    Ref<SceneObject> mPanel_SpikesEditor;
    Ref<SceneObject> mPanel_MultiEdit;
    Ref<SceneObject> mPanel_Enviro;

    Ref<SceneObject> mShown;
    // Begins as Idle, the same state in which EditorUI begins.
    EditorUI::eState savedCellPropertiesEditor = EditorUI::eState::Idle;
};
