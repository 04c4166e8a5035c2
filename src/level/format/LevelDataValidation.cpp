/*
 * Checks that a level can be built and throws LevelFileError at the first rule it breaks.
 * ValidateDraft covers the size, names, cells, collectibles and scenery, and the spawn and exit if
 * present; Validate then demands that both exist and stand on a cell. The size is checked first
 * because the later steps allocate and index by it.
 */
#include <algorithm>

#include <fmt/format.h>

#include "level/format/LevelData.h"

namespace {

constexpr size_t MAX_PROPERTIES_PER_CELL = 64;
constexpr float MAX_SCENERY_REACH = 10'000;  // Grid units, and times the template's size.

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw LevelFileError(fmt::format(format, std::forward<Args>(args)...));
}

std::string Text(Int3 pos) {
    return fmt::format("({}, {}, {})", pos.x, pos.y, pos.z);
}

void CheckSize(Int3 size) {
    const bool sidesFit = size == glm::clamp(size, 1, LevelData::MAX_SIDE);
    // The sides are tested before the product, which then stays within 256 cubed and cannot
    // overflow an int. 256 by 4 by 256 is exactly the largest volume allowed.
    if (!sidesFit || size.x * size.y * size.z > LevelData::MAX_VOLUME)
        Refuse("the size {} is out of range", Text(size));
}

// Theme and scenery names become parts of resource paths.
void CheckName(const std::string& name) {
    // Two dots are refused anywhere in the name, even in the middle of a word.
    if (name.starts_with('/') || name.find("..") != name.npos || name.find('\0') != name.npos)
        Refuse("the name \"{}\" leads out of its folder", name.c_str());
}

// Callers that need no slot use it just for the exception.
int SlotOf(Int3 size, Int3 pos, const char* what) {
    const int slot = GridIndex(size, pos);
    if (slot < 0)
        Refuse("the {} at {} lies outside the grid", what, Text(pos));
    return slot;
}

void CheckProperty(const CellPropertyData& property, Int3 pos) {
    const auto* bumper = dynamic_cast<const BumperPropertyData*>(&property);
    if (bumper && (bumper->mBumpDistance < 0 || bumper->mBumpDistance > LevelData::MAX_SIDE))
        Refuse("the bumper at {} has the distance {}", Text(pos), bumper->mBumpDistance);

    const auto* arrow = dynamic_cast<const CellPropertyDirectionalBumperData*>(&property);
    // StepOf gives zero for none and for numbers outside the enum, so this one test refuses both.
    if (arrow && StepOf(arrow->mDirection) == Int3{})
        Refuse("the bumper at {} has the direction {}", Text(pos), static_cast<int>(arrow->mDirection));
}

void CheckCell(const CellData& cell) {
    CheckName(cell.mTheme);
    if (cell.Properties().size() > MAX_PROPERTIES_PER_CELL)
        Refuse("the cell at {} has too many properties", Text(cell.mPos));
    for (const auto& property : cell.Properties())
        CheckProperty(*property, cell.mPos);
}

void CheckStandsOnCell(const PlacedPropertyData* record, const char* what, std::span<const CellData> cells) {
    // Refuse does not return, so the record can be dereferenced below.
    if (!record)
        Refuse("there is no {}", what);
    if (std::ranges::count(cells, record->mPos, &CellData::mPos) == 0)
        Refuse("there is no cell under the {} at {}", what, Text(record->mPos));
}

void CheckScenery(const EnvironmentItemData& item) {
    CheckName(item.mType);
    // The limit holds in both directions, so a negative scale such as -1 passes.
    for (const Vec3 triple : {item.mPos, item.mScale})
        if (triple != glm::clamp(triple, -MAX_SCENERY_REACH, MAX_SCENERY_REACH))
            Refuse("the scenery \"{}\" is out of range", item.mType);
}

}  // namespace

void LevelData::Validate() const {
    ValidateDraft();
    CheckStandsOnCell(mSpawn.get(), "spawn", Cells());
    CheckStandsOnCell(mExit.get(), "exit", Cells());
}

void LevelData::ValidateDraft() const {
    CheckSize(mSize);
    CheckName(mTheme);

    // One flag for each grid slot finds duplicates in a single pass. In a grid 3 wide and 4 deep,
    // the cell (1, 1, 2) has slot 1 + 3 * (2 + 4 * 1) = 19. SlotOf throws for a position outside,
    // so the index always fits.
    std::vector<bool> taken(mSize.x * mSize.y * mSize.z);
    for (const CellData& cell : Cells()) {
        const int slot = SlotOf(mSize, cell.mPos, "cell");
        if (taken[slot])
            Refuse("there are two cells at {}", Text(cell.mPos));
        taken[slot] = true;
        CheckCell(cell);
    }
    if (mSpawn)
        SlotOf(mSize, mSpawn->mPos, "spawn");
    if (mExit)
        SlotOf(mSize, mExit->mPos, "exit");
    for (const CollectibleData& collectible : Collectibles())
        SlotOf(mSize, collectible.mPos, "collectible");
    for (const EnvironmentItemData& item : Scenery())
        CheckScenery(item);
}
