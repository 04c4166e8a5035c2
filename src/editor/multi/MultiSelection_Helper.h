#pragma once

#include <functional>

#include "editor/Editing.h"
#include "editor/map/EditorMap.h"
#include "editor/screen/EditorUI.h"
#include "engine/scene/Template.h"
#include "platform/Log.h"
#include "ui/SetShown.h"

/// A selected cell, with its row in the list on the screen.
struct CellSelectionItem_base {
    virtual ~CellSelectionItem_base() = default;
    virtual bool CanSelectCell() const { return true; }

    Ref<SceneObject> mObjContainer;
    Ref<EditorCell> mCellDetail;
};

/// A set of cells in the order of their selection. Each wears its marker and has a row.
template <std::derived_from<CellSelectionItem_base> T>
class MultiSelection_Helper {
public:
    using Listener = std::function<void(const std::vector<T>& newSelection)>;

    /// Rows are copies of `row` under `list`, which lays them out.
    void SetReferenceItem(std::shared_ptr<Template> row, SceneObject* list) {
        mReferenceItemSelection = std::move(row);
        mRowParent = list;
    }

    /// It is told at once, and after each change.
    void SetListenerOnSelectionChanged(Listener listener) {
        mListenerOnSelectionChanged = std::move(listener);
        call_Listener_OnSelectionChanged();
    }

    void call_Listener_OnSelectionChanged() const {
        if (mListenerOnSelectionChanged)
            mListenerOnSelectionChanged(mListSelectedCell);
    }

    const std::vector<T>& Items() const { return mListSelectedCell; }
    bool ShouldHandleInput() const { return EditorMap::sInstance && mReferenceItemSelection; }

    bool IsCellSelected(Int3 pos) const {
        return Find([pos](const T& item) { return item.mCellDetail->mPos == pos; });
    }

    /// For a place in the world: the cell nearest to it, a half going to the even neighbour.
    bool IsCellSelected(Vec3 pos) const { return IsCellSelected(RoundToInt(pos)); }

    const T* FindByContainer(const SceneObject* container) const {
        return Find([container](const T& item) { return item.mObjContainer == container; });
    }

    /// Answers the items that are new.
    std::vector<T> HandleMultiSelection(const std::vector<EditorCell*>& listInput) {
        std::vector<T> created;
        for (EditorCell* cell : listInput)
            if (const T* item = FindByCell(cell) ? nullptr : _selectCell(*cell))
                created.push_back(*item);
        call_Listener_OnSelectionChanged();
        return created;
    }

    void HandleMultiSelection_Remove(const std::vector<EditorCell*>& listInput) {
        for (const EditorCell* cell : listInput)
            if (const T* item = FindByCell(cell))
                RemoveFromSelection(item, true);
        call_Listener_OnSelectionChanged();
    }

    /// The map's single selection is a cell that `HandleSelectionUpdate` has not taken in yet.
    bool HasNewSelection() const {
        const EditorCell* selected = EditorMap::sInstance->mCellSelected;
        return selected && selected != mPreviousCellSelected;
    }

    /// A cell that has become the map's single selection joins the list or leaves it. Answers the items that are new.
    std::vector<T> HandleSelectionUpdate() {
        EditorCell* selected = EditorMap::sInstance->mCellSelected;
        if (!selected || selected == std::exchange(mPreviousCellSelected, selected))
            return {};
        if (const T* item = FindByCell(selected)) {
            RemoveFromSelection(item, false);
            return {};
        }
        EditorMap::sInstance->SelectCell(nullptr);
        return HandleMultiSelection({selected});
    }

    void RemoveFromSelection(const T* itemToRemove, bool bDoNotShouldUpdatePosition) {
        if (!itemToRemove) {
            Log::Warning("trying to remove a null object from the selection");
            return;
        }
        Editing::Discard(itemToRemove->mObjContainer);
        SetShown(itemToRemove->mCellDetail->mMultiSelector, false);
        EditorMap::sInstance->SelectCell(nullptr);
        mListSelectedCell.erase(mListSelectedCell.begin() + (itemToRemove - mListSelectedCell.data()));
        if (!bDoNotShouldUpdatePosition)
            call_Listener_OnSelectionChanged();
    }

    void ClearSelection() {
        while (!mListSelectedCell.empty())
            RemoveFromSelection(&mListSelectedCell.back(), true);
        if (EditorMap::sInstance)
            EditorMap::sInstance->SelectCell(nullptr);
        if (EditorUI::sInstance)
            EditorUI::sInstance->Clean();
        mPreviousCellSelected = nullptr;
        call_Listener_OnSelectionChanged();
    }

    void ShowVisualSelection() const { ShowMarkers(true); }
    void HideVisualSelection() const { ShowMarkers(false); }

private:
    const T* Find(const auto& matches) const {
        const auto found = std::ranges::find_if(mListSelectedCell, matches);
        return found == mListSelectedCell.end() ? nullptr : &*found;
    }

    const T* FindByCell(const EditorCell* cell) const {
        return Find([cell](const T& item) { return item.mCellDetail == cell; });
    }

    const T* _selectCell(EditorCell& cell) {
        T item;
        item.mCellDetail = &cell;
        if (!item.CanSelectCell())
            return nullptr;
        if (mReferenceItemSelection)
            item.mObjContainer = mReferenceItemSelection->Instantiate(mRowParent);
        SetShown(cell.mMultiSelector, true);
        return &mListSelectedCell.emplace_back(item);
    }

    void ShowMarkers(bool shown) const {
        for (const T& item : mListSelectedCell)
            SetShown(item.mCellDetail->mMultiSelector, shown);
    }

    std::shared_ptr<Template> mReferenceItemSelection;
    Ref<SceneObject> mRowParent;
    std::vector<T> mListSelectedCell;  // The map empties it before it lets any cell go.
    Ref<EditorCell> mPreviousCellSelected;
    Listener mListenerOnSelectionChanged;
};
