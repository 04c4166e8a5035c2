/*
 * Loads the world definition and turns the ids in it into pointers. Once the fields are read,
 * `OnAfterDeserialize` links levels and regions, refuses broken chains, ties areas to their chains
 * and numbers the levels along them. The order matters: look-ups by id work as soon as the lists
 * are filled, but a walk along `mNextRegion` ends for certain only after `CheckChains` has passed.
 * The remaining methods answer from these lists and links, and `Packaged` shares one loaded world
 * with all callers.
 */
#include "level/world/WorldDataList.h"

#include <algorithm>
#include <optional>

#include "core/GameManager.h"
#include "core/userdata/UserData_Progress.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "platform/Log.h"

namespace {

constexpr int MAX_LEVELS_IN_CHAIN = 1500;

std::optional<std::shared_ptr<WorldDataList>> sPackaged;  // Read once; null when it cannot be.

template <class Record>
Record* FindById(std::vector<Record>& records, std::string_view id) {
    // With a repeated id the first record wins. An empty id finds nothing, even if some record's
    // id is empty too; that is how an unset `mNextRegionId` or `mRegionIdLinked` comes to mean no
    // link.
    const auto found = std::ranges::find(records, id, &Record::mId);
    return found == records.end() || id.empty() ? nullptr : &*found;
}

[[noreturn]] void Refuse(const RegionDefData& region, const char* fault) {
    throw std::runtime_error(fmt::format("The region \"{}\" {}", region.mId, fault));
}

}  // namespace

WorldDataList& WorldDataList::Packaged() {
    // No value means not tried yet, while a null pointer means tried and failed. A failed load is
    // therefore not repeated until `ResetProcessState`.
    if (!sPackaged)
        sPackaged = Resources::Load<WorldDataList>("World");
    static WorldDataList sEmpty;
    return *sPackaged ? **sPackaged : sEmpty;
}

void WorldDataList::ResetProcessState() {
    sPackaged.reset();
}

void WorldDataList::Describe(Fields& fields) {
    FIELD(mRegionsList);
    FIELD(mAreas);
    FIELD(mAreaMainId);
    FIELD(mAreaDemoId);
    FIELD(mAreaSpikesId);
    FIELD(mAreaIceId);
    FIELD(mAreaGhostId);
}

void WorldDataList::Read(const DataValue& data) {
    Asset::Read(data);
    try {
        // Linking needs the filled lists, so it comes after the base class has read them. What
        // `Refuse` throws is passed on as a failure of the data being read.
        OnAfterDeserialize();
    } catch (const std::runtime_error& error) {
        data.Fail(error.what());
    }
}

AreaDefData* WorldDataList::GetAreaDefByIdNumber(int nbId) {
    // `std::ssize` keeps the comparison signed. With 3 areas, 0 to 2 find one, and -1 and 3 give
    // null.
    return nbId >= 0 && nbId < std::ssize(mAreas) ? &mAreas[nbId] : nullptr;
}

AreaDefData* WorldDataList::GetAreaDefinition(std::string_view areaId) {
    return FindById(mAreas, areaId);
}

RegionDefData* WorldDataList::GetRegionDefinition(std::string_view regionId) {
    return FindById(mRegionsList, regionId);
}

std::string WorldDataList::GetFirstRegionId(std::string_view areaId) {
    // In demo mode `areaId` matters only if the demo area is missing; then the error is logged and
    // the normal look-up follows.
    if (GameManager::IsDemoMode()) {
        if (const AreaDefData* demo = GetAreaDefinition(mAreaDemoId))
            return demo->mRegionIdStart;
        Log::Error("No demo area");
    }
    if (const AreaDefData* area = GetAreaDefinition(areaId))
        return area->mRegionIdStart;
    Log::Error("No area for id {}", areaId);
    return {};
}

RegionDefData* WorldDataList::GetFirstRegionDefinition() {
    return GetRegionDefinition(GetFirstRegionId(mAreaMainId));
}

RegionDefData* WorldDataList::GetStartRegion(std::string_view areaId) {
    const AreaDefData* area = GetAreaDefinition(areaId);
    if (!area)
        Log::Error("no area for id {}", areaId);
    else if (!area->mRegionStart)
        Log::Error("no region for id {}", area->mRegionIdStart);
    return area ? area->mRegionStart : nullptr;
}

LevelDefData* WorldDataList::GetLastUnlockedLevelForArea(std::string_view areaId) {
    return GetLastUnlockedLevelForArea(GetAreaDefinition(areaId));
}

LevelDefData* WorldDataList::GetLastUnlockedLevelForArea(const AreaDefData* area) {
    // The first level is the answer even if it is locked, since the loop moves `last` only past
    // the unlock test. With levels 1 to 3 unlocked, 4 locked and 5 unlocked, the result is 3. It
    // is null without an area, a start region or a first level.
    LevelDefData* last = area && area->mRegionStart ? area->mRegionStart->FirstLevel() : nullptr;
    for (LevelDefData* level = last; level; level = level->GetNextLinearLevel()) {
        const UserData_Level* record = GameManager::GetUserDataLevel(level, true);
        if (!record || !record->mIsUnlocked)
            break;
        last = level;
    }
    return last;
}

void WorldDataList::OnAfterDeserialize() {
    // Every region is linked before any chain is followed, because a region may name one that
    // stands later in the list.
    for (RegionDefData& region : mRegionsList)
        LinkRegion(region);
    CheckChains();
    LinkAreas();

    // A chain outranks a branch as the way into a region.
    for (RegionDefData& region : mRegionsList)
        region.mLinkedPreviousLevel = region.GetPreviousLevel();

    for (const std::string* areaId : {&mAreaMainId, &mAreaSpikesId, &mAreaIceId, &mAreaGhostId})
        GenerateLinearLevelsForArea(*areaId);
    // Numbered last, so on levels that the demo shares with another area the demo's numbers stand.
    // A world without a demo area is no error here.
    if (const AreaDefData* demo = GetAreaDefinition(mAreaDemoId))
        NumberLinearlevels(demo->mRegionIdStart);
}

void WorldDataList::LinkRegion(RegionDefData& region) {
    LevelDefData* previous = nullptr;
    int number = 0;
    for (LevelDefData& level : region.mLevels) {
        level.mParentRegion = &region;
        level.mRegionLocalLevelNumber = level.mLinearLevelNumber = ++number;
        // The comparison and the flag each add 0 or 1. A level with 3 collectibles and time attack
        // has 1 + 1 + 1 = 3 medals, a level with neither has 1.
        level.mNbMedal = 1 + (level.mNbCollectibles > 0) + level.mSupportTimeAttack;
        level.mPreviousLevel = previous;
        if (previous)
            previous->mNextLevel = &level;
        // If several levels name the same branch, the one linked last becomes the way in.
        if (RegionDefData* branch = GetRegionDefinition(level.mRegionIdLinked))
            branch->mLinkedPreviousLevel = &level;
        previous = &level;
    }

    region.mGameData = this;
    region.mNextRegion = GetRegionDefinition(region.mNextRegionId);
    // When two regions name the same successor, the later one in the list becomes its previous
    // region.
    if (region.mNextRegion)
        region.mNextRegion->mPreviousRegion = &region;
}

void WorldDataList::CheckChains() {
    for (const RegionDefData& region : mRegionsList) {
        const bool startsArea = std::ranges::count(mAreas, region.mId, &AreaDefData::mRegionIdStart) > 0;
        // `GetNextLinearLevel` takes the next region's first level, so an empty region in
        // mid-chain would cut off all that follows. An empty region that ends a chain and starts
        // no area is accepted.
        if (region.mLevels.empty() && (region.mNextRegion || startsArea))
            Refuse(region, "has no levels");

        // Without a loop, a chain among 4 regions has at most 3 steps, so a fifth step proves that
        // it runs in a circle.
        size_t steps = 0;
        for (const RegionDefData* next = region.mNextRegion; next; next = next->mNextRegion)
            if (++steps > mRegionsList.size())
                Refuse(*next, "follows itself");
    }
}

void WorldDataList::LinkAreas() {
    mAreaMain = GetAreaDefinition(mAreaMainId);
    mAreaSpikes = GetAreaDefinition(mAreaSpikesId);
    mAreaIce = GetAreaDefinition(mAreaIceId);
    mAreaGhost = GetAreaDefinition(mAreaGhostId);
    for (AreaDefData& area : mAreas) {
        area.mRegionStart = GetRegionDefinition(area.mRegionIdStart);
        // Ends because `CheckChains` has run before. A region reached from two areas belongs to
        // the later one in `mAreas`.
        for (RegionDefData* region = area.mRegionStart; region; region = region->mNextRegion)
            region->mParentArea = &area;
    }
}

void WorldDataList::GenerateLinearLevelsForArea(const std::string& areaId) {
    const AreaDefData* area = GetAreaDefinition(areaId);
    if (!area)
        Log::Error("{} not defined !!", areaId);
    else if (area->mRegionIdStart.empty())
        Log::Error("Region Id Start not defined in game data for {}", areaId);
    else
        NumberLinearlevels(area->mRegionIdStart);
}

int WorldDataList::NumberLinearlevels(std::string_view regionIdStart) {
    RegionDefData* start = GetRegionDefinition(regionIdStart);
    LevelDefData* previous = nullptr;
    int number = 0;
    // The count runs on across regions. If a region of 2 levels leads to one of 3, the second
    // region's first level gets number 3, and its previous linear level is the last of the first
    // region.
    for (LevelDefData* level = start ? start->FirstLevel() : nullptr; level; level = level->GetNextLinearLevel()) {
        // Levels past the limit keep the number within their region that `LinkRegion` gave them.
        if (number == MAX_LEVELS_IN_CHAIN) {
            Log::Error("[NumberLinearlevels] Infinite Loop!");
            break;
        }
        level->mLinearLevelNumber = ++number;
        if (previous) {
            previous->mNextLinearLevel = level;
            level->mPreviousLinearLevel = previous;
        }
        previous = level;
    }
    return number;
}
