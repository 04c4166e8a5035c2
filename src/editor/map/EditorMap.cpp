/*
 * Keeps the edited level as a flat list of cells, one per slot, with the spawn, the exit, the
 * collectibles and the scenery held beside it. Building makes one parent object per floor and
 * hangs the cells under it, so a floor is hidden through its parent, while empty cells are
 * switched one by one. Selections are dropped before cells are discarded or rebuilt, because they
 * refer to those cells. A resize empties the cells that no longer fit, exports the rest as level
 * data and builds the grid anew from that.
 */
#include "editor/map/EditorMap.h"

#include <fmt/format.h>

#include "editor/Editing.h"
#include "editor/map/EditorEnviroItem.h"
#include "editor/multi/EditorMultiEditor.h"
#include "editor/spikes/EditorSpikesEditor.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/InputField.h"
#include "level/scenery/EnvironmentItem.h"
#include "level/views/PrefabManager.h"
#include "platform/Log.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(EditorMap);

namespace {

// A missing field or unreadable text counts as 0, which IsUsableSize then rejects.
int NumberIn(const InputField* field) {
    return field ? Editing::ReadInt(field->GetText()).value_or(0) : 0;
}

}  // namespace

void EditorMap::Describe(Fields& fields) {
    FIELD(mSelector);
    FIELD(mMultiSelector_Select);
    FIELD(mMultiSelector_Unselect);
    FIELD(mSizeXBtn);
    FIELD(mSizeYBtn);
    FIELD(mSizeZBtn);
    FIELD(mLevelToLoad);
    FIELD(mMoveOptionsContainer);
    OPERATION_WITH(bool, GenerateMap);
    OPERATION_WITH(bool, SwitchFloor);
    OPERATION(GoToFloorTop);
    OPERATION(GoToFloorBot);
    OPERATION(SwitchGridVisibility);
    OPERATION(SwitchLinksVisibility);
    OPERATION(TestLevel);
    DescribeTransforms(fields);
}

// Only the id is checked: in a 5 by 1 by 5 grid, {5, 0, 0} gives id 5, the cell at {0, 0, 1}. Use
// Contains first where the position itself may be outside.
EditorCell* EditorMap::GetCell(Int3 pos) const {
    const int id = GetCellId(pos);
    return id >= 0 && id < std::ssize(mCells) ? mCells[id].Get() : nullptr;
}

std::vector<CellData> EditorMap::GetCellDataList() const {
    std::vector<CellData> records;
    for (const EditorCell* cell : mCells)
        if (std::optional<CellData> record = cell->Export())
            records.push_back(std::move(*record));
    return records;
}

EditorCell& EditorMap::CreateCellRaw(SceneObject& parent) const {
    const SceneObject* object = PrefabManager::GetPrefab("CellEditor", &parent);
    EditorCell* cell = object ? object->GetComponent<EditorCell>() : nullptr;
    return cell ? *cell : SceneObject::Create("CellEditor", &parent).AddComponent<EditorCell>();
}

// Needs the floor's parent to exist and `mCells` to have its full size already.
EditorCell& EditorMap::CreateCellAt(Int3 pos) {
    EditorCell& cell = CreateCellRaw(*mFloorParent[pos.y]);
    cell.Init(pos);
    mCells[GetCellId(pos)] = &cell;
    return cell;
}

void EditorMap::ReplaceCellData(EditorCell& cell, const EditorCell& cellToCopyTheDataFrom) const {
    cell.TakeBlockOf(cellToCopyTheDataFrom, false);
}

EditorCell* EditorMap::ReplaceCellAt(Int3 pos, const EditorCell& newCell) {
    if (!Contains(pos))
        return nullptr;
    // A floor above the current one is hidden, so the view moves up to keep the replaced cell in
    // sight.
    if (pos.y > mCurFloorId)
        GoToFloor(pos.y);
    EditorCell* cell = GetCell(pos);
    cell->TakeBlockOf(newCell, true);
    return cell;
}

void EditorMap::PutBack(EditorCell& cell) const {
    cell.GetObject().SetParent(mFloorParent[cell.mPos.y]);
    cell.GetObject().SetActive(true);
    cell.Init(cell.mPos);
}

// The sides are tested first, so the product is formed only from sides within the limit. Where
// MAX_SIDE admits them, 20 by 20 by 20 fits with 8000 slots and 21 by 21 by 21 does not with 9261.
bool EditorMap::IsUsableSize(Int3 size) {
    const bool fits = size == glm::clamp(size, 1, LevelData::MAX_SIDE) && size.x * size.y * size.z <= MAX_SLOTS;
    if (!fits)
        Editing::ReportError(fmt::format("the size {} is out of range: a grid has 1 to {} slots, and at most {} a side",
                                         Editing::PositionText(size), MAX_SLOTS, LevelData::MAX_SIDE));
    return fits;
}

void EditorMap::GenerateMap(bool fromUISize) {
    if (!fromUISize) {
        Clear();
        BuildGrid(mSize);
        // The clipboard outlives the old level, and its ids could match unrelated properties in
        // the new one.
        mCopyIsOfAnotherLevel = true;
    } else if (const Int3 typed{NumberIn(mSizeXBtn), NumberIn(mSizeYBtn), NumberIn(mSizeZBtn)}; IsUsableSize(typed)) {
        Resize(typed);
    }
    // Also puts the real size back into the fields after a typed size was refused.
    ShowSize();
}

void EditorMap::ClearSelections() {
    if (EditorMultiEditor::sInstance)
        EditorMultiEditor::sInstance->ClearSelection();
    if (EditorSpikesEditor::sInstance)
        EditorSpikesEditor::sInstance->ClearSelection();
    MultiSelectCell_Stop();
    SelectCell(nullptr);
}

void EditorMap::Clear() {
    Log::Debug("Clear");
    ClearSelections();
    // The cells are children of the floors and go with them. The member is emptied before the
    // loop, so the map no longer lists floors that are being discarded.
    for (SceneObject* floor : std::exchange(mFloorParent, {}))
        Editing::Discard(floor);
    Editing::Discard(std::exchange(mEnviroContainer, nullptr));
    mCells.clear();
    mCollectibles.clear();
    mSpawnPos = mExitPos = nullptr;
    // This is static and would otherwise carry over from the previous map.
    CellPropertyData::sPropertyCount = 0;
}

// Expects a cleared map, since floors are appended and then found by their y. `mSize` is set first
// because GetCellId depends on it: with 5 by 1 by 5, {2, 0, 3} gets slot 2 + 5 * 3 = 17.
void EditorMap::BuildGrid(Int3 size) {
    mSize = size;
    mCells.resize(size.x * size.y * size.z);
    for (int y = 0; y < size.y; ++y) {
        mFloorParent.emplace_back(&SceneObject::Create(fmt::format("floor_{}", y), &GetObject()));
        for (int z = 0; z < size.z; ++z)
            for (int x = 0; x < size.x; ++x)
                CreateCellAt({x, y, z});
    }
    GoToFloorTop();
}

void EditorMap::Resize(Int3 size) {
    ClearSelections();
    for (EditorCell* cell : mCells) {
        if (GridIndex(size, cell->mPos) >= 0)
            continue;
        // Cells outside the new size are emptied before the export, so neither their blocks nor
        // links to them reach the new grid. Going from 5 to 3 wide empties x = 3 and x = 4.
        cell->RemoveBlock();
        cell->RemoveCollectible();
    }
    LevelData level = ToData();
    level.mSize = size;
    Build(level);
}

void EditorMap::ShowSize() const {
    for (int axis = 0; InputField * field : {mSizeXBtn.Get(), mSizeYBtn.Get(), mSizeZBtn.Get()}) {
        if (field)
            field->SetText(std::to_string(mSize[axis]));
        // Counted even when a field is missing, so the later fields still show their own axis.
        ++axis;
    }
}

void EditorMap::SelectCell(EditorCell* cell) {
    // The old cell's highlights are taken off while it is still known; a null `cell` stops after
    // that and just deselects.
    if (mCellSelected)
        ShowHideHilight(*mCellSelected, false);
    mCellSelected = cell;
    SetShown(mSelector, cell);
    if (!cell)
        return;
    ShowHideHilight(*cell, true);
    if (mSelector)
        mSelector->GetTransform().SetPosition(cell->mPos);
}

void EditorMap::SetSpawn(EditorCell* cell) {
    // Setting the same cell again must not strip it of the role. `false` is passed because the
    // map's own reference is replaced right below.
    if (mSpawnPos && mSpawnPos != cell)
        mSpawnPos->RemoveSpawn(false);
    mSpawnPos = cell;
}

void EditorMap::SetExit(EditorCell* cell) {
    if (mExitPos && mExitPos != cell)
        mExitPos->RemoveExit(false);
    mExitPos = cell;
}

bool EditorMap::AddCollectible(CollectibleData::eType type, EditorCell& cell) {
    if (type == CollectibleData::eType::COUNT || FindCollectible(cell.mPos))
        return false;
    // The cell gets a copy of the record, so adding and removing have to change both the map's
    // list and the cell.
    cell.mCollectibleOnCell = mCollectibles.emplace_back(CollectibleData{type, cell.mPos});
    return true;
}

void EditorMap::RemoveCollectible(EditorCell& cell) {
    std::erase_if(mCollectibles, [&](const CollectibleData& item) { return item.mPos == cell.mPos; });
    cell.mCollectibleOnCell.reset();
}

// The pointer leads into `mCollectibles` and holds only until that list changes.
const CollectibleData* EditorMap::FindCollectible(Int3 pos) const {
    const auto found = std::ranges::find(mCollectibles, pos, &CollectibleData::mPos);
    return found == mCollectibles.end() ? nullptr : &*found;
}

SceneObject* EditorMap::CreateScenery(const std::string& type) {
    if (!mEnviroContainer)
        mEnviroContainer = &SceneObject::Create("EnviroContainer", &GetObject());
    SceneObject* item = PrefabManager::GetPrefab("Environment/" + type, mEnviroContainer);
    if (!item)
        return nullptr;
    // The component enters the item in `sItemsList` when enabled, which is where ToDataList finds
    // the scenery to export.
    item->AddComponent<EditorEnviroItem>(type);
    if (auto* scenery = item->GetComponent<EnvironmentItem>())
        scenery->Appear(0);
    return item;
}

// With no cell selected the item is still created and stays where its template puts it.
void EditorMap::AddEnviroItem(const std::string& name) {
    if (SceneObject* item = CreateScenery(name); item && mCellSelected)
        item->GetTransform().SetLocalPosition(mCellSelected->mPos);
}

void EditorMap::AddEnviroItem(const EnvironmentItemData& data) {
    SceneObject* item = CreateScenery(data.mType);
    if (!item)
        return;
    Transform& place = item->GetTransform();
    place.SetLocalPosition(data.mPos);
    place.SetLocalEulerAngles(data.mRot);
    place.SetLocalScale(data.mScale);
}

void EditorMap::GoToFloor(int floor) {
    // Clamping lets SwitchFloor step past either end without a check of its own: floor -1 becomes
    // 0.
    mCurFloorId = std::clamp(floor, 0, mSize.y - 1);
    for (int y = 0; y < std::ssize(mFloorParent); ++y)
        mFloorParent[y]->SetActive(y <= mCurFloorId);
    for (const EditorCell* cell : mCells)
        if (!cell->mHaveCell)
            cell->GetObject().SetActive(mGridIsVisible && cell->mPos.y >= mCurFloorId);
}

void EditorMap::SwitchGridVisibility() {
    mGridIsVisible = !mGridIsVisible;
    // Going to the floor already shown applies the new setting to the empty cells.
    GoToFloor(mCurFloorId);
}
