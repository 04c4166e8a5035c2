#pragma once

#include "editor/multi/MultiSelection_Helper.h"

class Dropdown;
class InputField;
class Toggle;

/// Moves, copies, deletes and links many cells at once, and sets their spikes. It has the mouse while its panel shows.
class EditorMultiEditor : public Component {
public:
    /// In the order of the drop-down.
    enum class EOPERATION_MDOE { eSelectUnselect, eMove, eCopy, eDelete, eLInkTo, eNone = 99 };

    struct MultiEditItem : CellSelectionItem_base {
        bool CanSelectCell() const override { return mCellDetail->mHaveCell; }
    };

    static inline Ref<EditorMultiEditor> sInstance;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    // ---- The selection (EditorMultiEditor.cpp) ----

    void HandleMultiSelection(const std::vector<EditorCell*>& listInput);
    void HandleMultiSelection_Remove(const std::vector<EditorCell*>& listInput);
    bool IsCellSelected(Int3 pos) const { return mMultiSelectionHelper.IsCellSelected(pos); }
    std::vector<EditorCell*> SelectedCells() const;
    void ClearSelection();

    // ---- Operations (EditorMultiEditorOperations.cpp) ----

    EOPERATION_MDOE CurrentOperation() const { return mCurrentOperationMode; }
    /// Cancels the one that is running. A move and a copy hand their displacement on to each other.
    void ChangeOperationMode(EOPERATION_MDOE eMode);
    void OperationValidation();
    void OperationCancel() { ChangeOperationMode(EOPERATION_MDOE::eSelectUnselect); }

    void OperationOffset(Int3 offset);  ///< Refused if it would take the whole group off the grid.
    void OperationOffsetToPosition(const EditorCell& target);
    void OperationCellsRotate(float angleDeg);

    void LinkToTrigger(const EditorCell& triggerCell);
    void RemoveLinkToTrigger(const EditorCell& triggerCell);

private:
    /// The controls of one flag and one delay of the selected spikes.
    struct SpikeControls {
        Toggle* toggle;
        SceneObject* warning;
        InputField* field;
        bool TimedPropertyData::*flag;
        float TimedPropertyData::*delay;
    };

    void fixCreatedItem(const MultiEditItem& itemCreated);
    void HighLightCell(const SceneObject* objtohighlight) const;
    void RemoveCellFromSelection(const SceneObject* objtoRemove);
    void UpdateSelectionListLinkVisibility() const;
    void UseKeys();
    void TakeInSelection();

    void BeginOperation();
    void JoinOperation(EditorCell& cell);
    void LeaveOperation(EditorCell& cell);
    void EnableOperationButtons() const;
    void UndoOperation();
    void Lift(EditorCell& cell);
    EditorCell& FloatCopyOf(const EditorCell& source, bool perserveIds);
    void ValidateMove();
    EditorCell* Land(const EditorCell& floating) const;
    void enableOperationValidation(bool enable) const;
    void enableOperationMoveRotate(bool enable) const;
    void cleanObjCopyMoveContaner();
    Int3 getMinVecPosOperationCells() const;
    Int3 getMaxVecPosOperationCells() const;

    // EditorMultiEditorSpikes.cpp
    void DescribeSpikePanel(Fields& fields);
    void ListenToSpikePanel();
    std::array<SpikeControls, 3> SpikePanel() const;
    void ListenerSelectionListChanged(const std::vector<MultiEditItem>& newSelection);
    static std::vector<TimedPropertyData*> getListSpikesData(const std::vector<MultiEditItem>& newSelection);
    template <class Value>
    void SetOnAllSpikes(Value TimedPropertyData::*member, Value value);

    std::shared_ptr<Template> mReferenceItemSelection;
    Ref<SceneObject> mSelectionList;
    Ref<SceneObject> mContainerOperationTools;
    Ref<Dropdown> mContainerOperationSelector;
    Ref<SceneObject> mContainerObjCopyMove;  // in the world; what floats hangs under it
    Ref<SceneObject> mLinkToContainer;
    Ref<Toggle> mLinkToToggleCleanupLink;

    Ref<SceneObject> mSpikesEditContainer;
    Ref<Toggle> mSpikes_ActivateOnStart, mSpikes_AutoActivation, mSpikes_AutoDeActivation;
    Ref<InputField> mSpikes_InitialDelay, mSpikes_AutoActivation_Delay, mSpikes_AutoDeActivation_Delay;
    Ref<SceneObject> mSpikes_ActivateOnStart_WarningMultiStates;
    Ref<SceneObject> mSpikes_AutoActivation_WarningMultiStates;
    Ref<SceneObject> mSpikes_AutoDeActivation_WarningMultiStates;

    MultiSelection_Helper<MultiEditItem> mMultiSelectionHelper;
    EOPERATION_MDOE mCurrentOperationMode = EOPERATION_MDOE::eNone;
    EditorUI::eState mPreviousEditorState = EditorUI::eState::Idle;
    bool mWasTyping = false;

    // A floating cell stands where it would land, while its `mPos` says where it came from.
    std::vector<Ref<EditorCell>> mFloating;
    std::vector<Ref<EditorCell>> mTemporary;  // copies, and the tiles that stand in for lifted cells
};
