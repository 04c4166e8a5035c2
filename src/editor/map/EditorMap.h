#pragma once

#include <functional>
#include <set>

#include "editor/map/EditorCell.h"
#include "level/format/LevelData.h"

class InputField;

/// The level being edited: a box of cells, filled or empty, and all else that its file holds.
class EditorMap : public Component {
public:
    static constexpr int MAX_SLOTS = 8192;  ///< Each is a scene object, filled or not.

    /// One link of a switch.
    struct LinkedPair {
        int targetId;
        EditorCell* trigger;
    };

    static inline Ref<EditorMap> sInstance;

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }
    void OnStart() override;
    void OnGui() override;

    // ---- The grid (EditorMap.cpp) ----

    int GetCellId(Int3 pos) const { return GetCellId(pos, mSize); }
    static int GetCellId(Int3 pos, Int3 refSize) { return pos.x + refSize.x * (pos.z + refSize.z * pos.y); }
    EditorCell* GetCell(Int3 pos) const;  ///< An x beyond its row lands in the next; null beyond the last slot.
    bool Contains(Int3 pos) const { return GridIndex(mSize, pos) >= 0; }
    std::vector<CellData> GetCellDataList() const;

    EditorCell& CreateCellRaw(SceneObject& parent) const;
    void ReplaceCellData(EditorCell& cell, const EditorCell& cellToCopyTheDataFrom) const;  ///< With new ids.
    EditorCell* ReplaceCellAt(Int3 pos, const EditorCell& newCell);  ///< With the same ids. Null outside the grid.
    void PutBack(EditorCell& cell) const;                            ///< On its floor, at its position, in sight.

    /// With `fromUISize` it takes the size that was typed, and keeps what fits; otherwise it starts afresh.
    void GenerateMap(bool fromUISize);

    void SelectCell(EditorCell* cell);
    void SetSpawn(EditorCell* cell);
    void SetExit(EditorCell* cell);

    bool AddCollectible(CollectibleData::eType type, EditorCell& cell);  ///< False where one lies already.
    void RemoveCollectible(EditorCell& cell);
    const CollectibleData* FindCollectible(Int3 pos) const;

    void AddEnviroItem(const std::string& name);  ///< At the selected cell.
    void AddEnviroItem(const EnvironmentItemData& data);

    // The floors above the current one are hidden, and only the current one shows its empty cells.
    void GoToFloor(int floor);
    void GoToFloorTop() { GoToFloor(mSize.y - 1); }
    void GoToFloorBot() { GoToFloor(0); }
    void SwitchFloor(bool up) { GoToFloor(mCurFloorId + (up ? 1 : -1)); }
    void SwitchGridVisibility();

    // ---- Level files (EditorMapFiles.cpp) ----

    /// False, with the reason reported and the map as it was, when the object is no level that can be edited.
    bool GenerateMapFromJson(const LevelJson& mapObj);
    /// A spawn or an exit that has not been placed is left out, or cancels it.
    std::optional<LevelJson> ExportToJson(bool cancelOnMissingExitOrSpawn) const;
    std::string Export() const;
    void Reload();  ///< Builds the map again from its own export.
    void TestLevel();

    // ---- The whole map at once (EditorMapTransforms.cpp). Scenery keeps its place. ----

    void MoveMapButton_Activate();
    void MoveMap(Int3 moveDirection);  ///< What leaves by one face comes back by the other.
    void MirrorMap(int axis);
    void Rotate_Y(int angleE);  ///< 90 is clockwise from above, or -90.
    void Truncate();            ///< Shrinks the grid to its blocks.

    // ---- Links (EditorMapLinks.cpp) ----

    void SwitchLinksVisibility();
    void UpdateMapLinksVisbility() { EnableLinksVisibility(mLinkVisibilityEnabled, nullptr); }
    /// With a filter, only those cells show as targets.
    void EnableLinksVisibility(bool enable, const std::vector<EditorCell*>* filterReferences);
    std::vector<LinkedPair> GetListLinkedCells(int filterToPropertyID) const;  ///< -1 for all.
    void ShowHideHilight(const EditorCell& cell, bool show) const;             ///< On the cells that it is linked to.
    void EditLinksOf(const EditorCell& cell, const std::function<void()>& edit);  ///< Keeps both views true.

    static std::set<int> IdsLinkedFrom(const EditorCell& cell);
    void RemoveAllLinksToProperty(int id);
    static void DropLinksFrom(EditorCell& cell);  ///< Its switches' links, and where its teleporters lead.
    std::set<int> PropertyIds() const;
    void RemoveLinksToLost(const std::set<int>& formerIds);  ///< To those of them that no cell has now.

    // ---- Box selection and the clipboard (EditorMapSelection.cpp) ----

    void MultiSelectCell_Start(const EditorCell& cell, bool selectMode);  ///< True starts the box that removes.
    void MultiSelectCell_Continue(const EditorCell& cell);
    void MultiSelectCell_Stop();
    std::vector<EditorCell*> getListCells() const;  ///< In the box, on the floor where it began.

    Int3 mSize{5, 1, 5};
    std::vector<Ref<EditorCell>> mCells;  ///< One for each slot, by `GetCellId`.
    Ref<EditorCell> mCellSelected;
    Ref<EditorCell> mExitPos;
    Ref<EditorCell> mSpawnPos;
    std::vector<CollectibleData> mCollectibles;
    int mCurFloorId = 0;

    // As in `LevelData`.
    std::string mTheme = DEFAULT_THEME;
    bool mHasTimeAttack = false;
    bool mDisableAssistedJump = false;
    bool mTimeAttackOverrideCollectibles = false;
    float mTimeAttackOptimalTime = 0;
    int mMinMove = -1;
    float mWeight = 0;
    float mMaxWeight = -1;
    std::string mIntendedRun;  ///< Kept as it was loaded: the editor does not change it.

private:
    static bool IsUsableSize(Int3 size);

    void ClearSelections();
    void Clear();
    void BuildGrid(Int3 size);
    EditorCell& CreateCellAt(Int3 pos);
    void Resize(Int3 size);
    void ShowSize() const;
    SceneObject* CreateScenery(const std::string& type);

    LevelData ToData() const;
    void Build(const LevelData& level);

    void DescribeTransforms(Fields& fields);
    void Rearrange(Int3 newSize, const std::function<Int3(Int3)>& newPlaceOf);
    static Int3 Rotate_XZ(Int3 v, int angleE, Int3 size);
    Int3 GetMinCellPos() const;
    Int3 GetMaxCellPos() const;

    void FinishBoxSelection();
    void UseClipboard();

    Ref<SceneObject> mSelector;
    Ref<SceneObject> mMultiSelector_Select;
    Ref<SceneObject> mMultiSelector_Unselect;
    Ref<InputField> mSizeXBtn, mSizeYBtn, mSizeZBtn;
    Ref<SceneObject> mMoveOptionsContainer;
    std::string mLevelToLoad;  // a packaged level to start with

    std::vector<Ref<SceneObject>> mFloorParent;
    Ref<SceneObject> mEnviroContainer;
    std::shared_ptr<const PropertyDataList> mCopyProperties;  // the copied cell's own list
    bool mCopyIsOfAnotherLevel = false;                       // then its ids name nothing here, even where they exist
    Int3 mMultiSelectorPosStart{}, mMultiSelectorPosEnd{};
    bool mGridIsVisible = true;
    bool mLinkVisibilityEnabled = false;
    bool mLinkVisibilityEnabled_Previous = false;
};
