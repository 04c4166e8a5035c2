#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

class EditorCell;
class Template;
class UiRect;

/// Gives every spikes cell that is selected a letter and a timeline, so that their rhythms can be compared.
class EditorSpikesEditor : public Component {
public:
    struct SelectionItem {
        Ref<SceneObject> mObjDisplaySpikeContainer;
        Ref<UiRect> mObjDisplayTimeLine;
        Ref<EditorCell> mCellDetail;
        char mRefChar = 'A';
    };

    static inline Ref<EditorSpikesEditor> sInstance;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnGui() override;

    const std::vector<SelectionItem>& Rows() const { return mListSPikesCellEditor; }
    const EditorCell* InspectedCell() const { return mCurrentCellEdited; }
    void ClearSelection();
    void RemoveFromSelection(const SceneObject* objToRemove);  ///< A row.
    void EditSpikeData(const SceneObject* objToRemove) const;  ///< Selects the cell of that row.

private:
    static Rect RectTransformToScreenSpace(UiRect& obj);

    void AddRow(EditorCell& cell);
    void DrawRow(const SelectionItem& row);

    std::shared_ptr<Template> mSpikeDisplay;  // a row
    Ref<SceneObject> mRowList;
    Ref<UiRect> mViewport;  // what of the list is in sight

    Ref<EditorCell> mCurrentCellEdited;   // in the inspector
    Ref<EditorCell> mPreviousCellEdited;  // the spikes selected last
    std::vector<SelectionItem> mListSPikesCellEditor;
    float mScrollPosition = 0;  // pixels, of all the timelines
};
