/*
 * Holds one cell of the editor's grid: its block, its properties and the objects that show them.
 * Edits change the data at once and mark the preview stale; OnFrame then rebuilds the preview, the
 * collectible's marker and the list of flavours together. Which cell is the spawn or the exit is
 * kept by EditorMap, so the methods for those and for collectibles need a map to exist. Export is
 * the cell's record for saving as well as the source for its own preview.
 */
#include "editor/map/EditorCell.h"

#include "editor/Editing.h"
#include "editor/map/EditorMap.h"
#include "editor/screen/EditorUI.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Describe.h"
#include "level/grid/Cell.h"
#include "level/grid/Collectible.h"
#include "level/views/PrefabManager.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(EditorCell);

namespace {

constexpr float QUARTER_TURN = 90;

}  // namespace

void EditorCell::Describe(Fields& fields) {
    FIELD(mDisplay);
    FIELD(mSpawnIndicator);
    FIELD(mExitIndicator);
    FIELD(mMultiSelector);
    FIELD(mLinkAnchor_Trigger);
    FIELD(mLinkAnchor_Reference);
    FIELD(mLinkAnchorLineRenderer);
    FIELD(mEditorTag);
    FIELD(mHilighter);
    FIELD(mHilighterHover);
    FIELD(mBoxCollider);
    FIELD(mBoxSizeOnEmpty);
    FIELD(mBoxCenterOnEmpty);
    FIELD(mBoxSizeOnFilled);
    FIELD(mBoxCenterOnFilled);
}

void EditorCell::Mark(SceneObject* marker, bool shown) {
    SetShown(marker, shown);
}

void EditorCell::Init(Int3 pos) {
    mPos = pos;
    GetTransform().SetLocalPosition(pos);
}

void EditorCell::Init(const CellData& data) {
    Init(data.mPos);
    mTheme = data.mTheme;
    mFlavour = data.mFlavour;
    mOrient = data.mOrient;
    mPropertyData.assign(data.Properties().begin(), data.Properties().end());
    // Comes last, after the data is in place. It does nothing for a cell that is already filled.
    AddBlock();
}

void EditorCell::SetFilled(bool filled) {
    mHaveCell = filled;
    ShowFilling();
    UpdateDisplay();
    if (EditorUI::sInstance)
        EditorUI::sInstance->NoteBlocksChanged();
}

// An empty cell keeps a collider, with its own box. A colour with zero alpha switches the display
// off instead of drawing it invisibly.
void EditorCell::ShowFilling() {
    if (mBoxCollider)
        mBoxCollider->SetBox(mHaveCell ? mBoxCenterOnFilled : mBoxCenterOnEmpty,
                             mHaveCell ? mBoxSizeOnFilled : mBoxSizeOnEmpty);
    if (mDisplay) {
        mDisplay->mColor = mHaveCell ? mSolidColor : mEmptyColor;
        mDisplay->SetEnabled(mDisplay->mColor.a > 0);
    }
}

void EditorCell::AddBlock() {
    if (mHaveCell)
        return;
    GetObject().SetActive(true);  // It may have been hidden with the other empty ones.
    SetFilled(true);
}

// Clears what depends on the block before the cell turns empty, so no property, collectible, spawn
// or exit is left on an empty cell. Theme and orientation stay.
void EditorCell::RemoveBlock() {
    if (!mHaveCell)
        return;
    mFlavour = CellData::NO_FLAVOUR;
    HideHilight();
    RemoveCollectible();
    // Each call must take at least one entry out of the list, or the loop would not end.
    while (!mPropertyData.empty())
        RemoveProperty(mPropertyData.front()->mType, false);
    RemoveSpawn(true);
    RemoveExit(true);
    SetFilled(false);
}

// An empty source leaves this cell empty. The source must be another cell: with itself,
// RemoveBlock would clear the block before it is read. Collectible, spawn and exit are not taken
// along.
void EditorCell::TakeBlockOf(const EditorCell& source, bool perserveIds) {
    RemoveBlock();
    if (!source.mHaveCell)
        return;
    mTheme = source.mTheme;
    mFlavour = source.mFlavour;
    mOrient = source.mOrient;
    AddBlock();
    PasteProperty(source.mPropertyData, perserveIds);
}

std::optional<CellData> EditorCell::Export() const {
    if (!mHaveCell)
        return std::nullopt;
    return CellData{mPos, mPropertyData.empty() ? std::nullopt : std::optional(mPropertyData), mTheme, mFlavour,
                    mOrient};
}

// Only sets a flag, so many edits in one frame cost a single rebuild.
void EditorCell::UpdateDisplay() {
    mPreviewIsStale = true;
}

void EditorCell::GenerateFlavoursList() {
    const std::optional<CellData> record = Export();
    const EditorMap* map = EditorMap::sInstance;
    mFlavoursAvailable = record && map ? PrefabManager::GetFlavourList(*record, map->mTheme) : std::vector<int>();
}

void EditorCell::OnFrame() {
    // The flag is cleared before the work, so a change made during the rebuild is picked up in the
    // next frame.
    if (!std::exchange(mPreviewIsStale, false))
        return;
    BuildPreview();
    AddCollectibleVisual(true);
    GenerateFlavoursList();
}

void EditorCell::BuildPreview() {
    // The old preview goes even when no new one follows, which is how a removed block disappears.
    Editing::Discard(std::exchange(mCellDisplay, nullptr));
    const std::optional<CellData> record = Export();
    if (!record || !EditorMap::sInstance)
        return;
    mCellDisplay = PrefabManager::GetPrefab("Cell", &GetObject());
    Cell* preview = mCellDisplay ? mCellDisplay->GetComponent<Cell>() : nullptr;
    if (!preview)
        return;
    preview->Init(*record);
    // Orientation counts quarter turns, so 3 gives 270 degrees.
    preview->GetTransform().SetLocalEulerAngles({0, mOrient * QUARTER_TURN, 0});
    preview->InitialiseDisplay(EditorMap::sInstance->mTheme, true);
    preview->Appear(0);
}

void EditorCell::Select() {
    EditorMap::sInstance->SelectCell(this);
}

void EditorCell::SetSpawn() {
    // First, so the spawn never sits on an empty cell. SetExit does the same.
    AddBlock();
    EditorMap::sInstance->SetSpawn(this);
    Mark(mSpawnIndicator, true);
}

void EditorCell::SetExit() {
    AddBlock();
    EditorMap::sInstance->SetExit(this);
    Mark(mExitIndicator, true);
}

// Does nothing unless this cell is the spawn, so RemoveBlock can call it for any cell. With false
// only the indicator goes, and the map still names this cell.
void EditorCell::RemoveSpawn(bool removeFromMap) {
    if (EditorMap::sInstance->mSpawnPos != this)
        return;
    Mark(mSpawnIndicator, false);
    if (removeFromMap)
        EditorMap::sInstance->SetSpawn(nullptr);
}

void EditorCell::RemoveExit(bool removeFromMap) {
    if (EditorMap::sInstance->mExitPos != this)
        return;
    Mark(mExitIndicator, false);
    if (removeFromMap)
        EditorMap::sInstance->SetExit(nullptr);
}

void EditorCell::AddCollectible(CollectibleData::eType type) {
    EditorMap::sInstance->AddCollectible(type, *this);
    AddCollectibleVisual(false);
}

void EditorCell::RemoveCollectible() {
    // The map goes first, because the marker is then redrawn from mCollectibleOnCell.
    EditorMap::sInstance->RemoveCollectible(*this);
    AddCollectibleVisual(true);
}

// With force the markers are thrown away and built anew. Without it an existing marker stays, and
// one is added only if there is none. An inactive cell gets no marker.
void EditorCell::AddCollectibleVisual(bool force) {
    if (force) {
        Editing::Discard(std::exchange(mKeyDisplay, nullptr));
        Editing::Discard(std::exchange(mStarDisplay, nullptr));
    }
    if (!mCollectibleOnCell || mKeyDisplay || mStarDisplay || !GetObject().IsActiveInScene())
        return;
    const bool isKey = mCollectibleOnCell->mType == CollectibleData::eType::Key;
    // A reference, so the new object lands in the field for its type, where the next forced call
    // finds and discards it.
    Ref<SceneObject>& marker = isKey ? mKeyDisplay : mStarDisplay;
    marker = PrefabManager::GetPrefab(isKey ? "CollectibleKey" : "CollectibleStar", &GetObject());
    if (auto* pickup = marker ? marker->GetComponent<Collectible>() : nullptr) {
        pickup->Init({mCollectibleOnCell->mType});
        pickup->Appear(0);
    }
}
