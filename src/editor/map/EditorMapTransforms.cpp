// Moving, mirroring and turning the whole map.

#include "editor/map/EditorMap.h"
#include "engine/scene/Describe.h"
#include "level/movement/GridMovementManager.h"

void EditorMap::DescribeTransforms(Fields& fields) {
    // Static because the operations below capture its entries by reference and run long after this
    // method has returned.
    static constexpr std::pair<const char*, Int3> MOVES[] = {{"Move_X_Left", {-1, 0, 0}}, {"Move_X_Right", {1, 0, 0}},
                                                             {"Move_Y_Left", {0, -1, 0}}, {"Move_Y_Right", {0, 1, 0}},
                                                             {"Move_Z_Left", {0, 0, -1}}, {"Move_Z_Right", {0, 0, 1}}};
    for (const auto& move : MOVES)
        fields.Operation(move.first, [this, &move] { MoveMap(move.second); });
    fields.Operation("MirrorMapX", [this] { MirrorMap(0); });
    fields.Operation("MirrorMapY", [this] { MirrorMap(1); });
    fields.Operation("MirrorMapZ", [this] { MirrorMap(2); });
    fields.Operation("Rotate_Y_Right", [this] { Rotate_Y(90); });
    fields.Operation("Rotate_Y_Left", [this] { Rotate_Y(-90); });
    OPERATION(Truncate);
    OPERATION(MoveMapButton_Activate);
}

void EditorMap::MoveMapButton_Activate() {
    if (mMoveOptionsContainer)
        mMoveOptionsContainer->SetActive(!mMoveOptionsContainer->IsActive());
}

// Ids, links, the spawn and the exit travel with their cells, and the rebuild puts every cell in its new slot.
void EditorMap::Rearrange(Int3 newSize, const std::function<Int3(Int3)>& newPlaceOf) {
    ClearSelections();
    // From here until Build, a cell's mPos no longer matches its slot in the grid. newPlaceOf must
    // send each place to a different one inside newSize, or two cells would end up in the same
    // slot.
    for (EditorCell* cell : mCells)
        cell->mPos = newPlaceOf(cell->mPos);
    // Collectibles carry positions of their own and would otherwise stay behind.
    for (CollectibleData& collectible : mCollectibles)
        collectible.mPos = newPlaceOf(collectible.mPos);
    // Must precede ToData, which copies mSize into the level that Build lays out.
    mSize = newSize;
    Build(ToData());
}

// What leaves on one side returns on the other. Adding the size keeps the remainder from going
// negative: with size 10, x 0 moved by -1 gives (0 - 1 + 10) % 10 = 9.
void EditorMap::MoveMap(Int3 moveDirection) {
    Rearrange(mSize, [&](Int3 pos) { return (pos + moveDirection + mSize) % mSize; });
}

void EditorMap::MirrorMap(int axis) {
    Rearrange(mSize, [&](Int3 pos) {
        // With size 5, index 1 goes to 3 and the middle index 2 stays.
        pos[axis] = mSize[axis] - 1 - pos[axis];
        return pos;
    });
}

// Expects the size after the turn, and uses only the sign of the angle. On a map of 4 by 3, turned
// right to 3 by 4, the cell at x 1, z 0 goes to x 0, z 4 - 1 - 1 = 2.
Int3 EditorMap::Rotate_XZ(Int3 v, int angleE, Int3 size) {
    return angleE > 0 ? Int3(v.z, v.y, size.z - 1 - v.x) : Int3(size.x - 1 - v.z, v.y, v.x);
}

void EditorMap::Rotate_Y(int angleE) {
    // Rearrange changes positions only, so the arrows are turned here, before it copies the cells'
    // data.
    for (const EditorCell* cell : mCells)
        if (auto* arrow = cell->GetProperty<CellPropertyDirectionalBumperData>())
            arrow->mDirection = GridMovementManager::RotateDirection(arrow->mDirection, angleE > 0);
    const Int3 newSize{mSize.z, mSize.y, mSize.x};
    Rearrange(newSize, [&](Int3 pos) { return Rotate_XZ(pos, angleE, newSize); });
}

// An empty map gives mSize itself, and Truncate's move by minus that amount wraps every cell back
// to its own place.
Int3 EditorMap::GetMinCellPos() const {
    Int3 least = mSize;
    for (const EditorCell* cell : mCells)
        if (cell->mHaveCell)
            least = glm::min(least, cell->mPos);
    return least;
}

Int3 EditorMap::GetMaxCellPos() const {
    Int3 most{};
    for (const EditorCell* cell : mCells)
        if (cell->mHaveCell)
            most = glm::max(most, cell->mPos);
    return most;
}

// The maximum is read after the move, when the content already starts at 0. Cells from x 2 to 5
// shift to 0 to 3, and the width becomes 4. An empty map shrinks to one cell.
void EditorMap::Truncate() {
    MoveMap(-GetMinCellPos());
    Resize(GetMaxCellPos() + 1);
}
