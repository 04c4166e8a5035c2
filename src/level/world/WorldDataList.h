#pragma once

#include "engine/assets/Asset.h"
#include "level/world/AreaDefData.h"
#include "level/world/RegionDefData.h"

/// Every level of the game, arranged into regions and areas. The records point at each other, so the lists do not
/// change once they are linked.
class WorldDataList : public Asset {
public:
    /// The game's own, loaded once for the whole run. If its file is bad, that is logged and the world is empty.
    static WorldDataList& Packaged();
    static void ResetProcessState();  ///< The next `Packaged` reads the file again; what points into it is stale.

    WorldDataList() = default;
    WorldDataList(const WorldDataList&) = delete;
    WorldDataList& operator=(const WorldDataList&) = delete;

    void Describe(Fields& fields) override;
    void Read(const DataValue& data) override;

    /// Links and numbers everything. Throws, naming the region, when a chain loops or leads on from an empty region.
    void OnAfterDeserialize();

    // Look-ups answer null when they find nothing.
    AreaDefData* GetAreaDefByIdNumber(int nbId);
    AreaDefData* GetAreaDefinition(std::string_view areaId);
    RegionDefData* GetRegionDefinition(std::string_view regionId);
    RegionDefData* GetFirstRegionDefinition();  ///< Where the game starts.

    /// Logs an error when the area or its start region is missing.
    RegionDefData* GetStartRegion(std::string_view areaId);
    /// The last level along the area's chain before the first that is locked; at least its first.
    LevelDefData* GetLastUnlockedLevelForArea(const AreaDefData* area);
    LevelDefData* GetLastUnlockedLevelForArea(std::string_view areaId);
    /// The start region of an area, or in demo mode of the demo area. Logs an error and answers an empty id when there
    /// is no such area.
    std::string GetFirstRegionId(std::string_view areaId);

    std::vector<RegionDefData> mRegionsList;
    std::vector<AreaDefData> mAreas;  ///< An area's index is its number.
    std::string mAreaMainId;
    std::string mAreaDemoId;
    std::string mAreaSpikesId;
    std::string mAreaIceId;
    std::string mAreaGhostId;

    // Worked out when the world is loaded.
    AreaDefData* mAreaMain = nullptr;
    AreaDefData* mAreaSpikes = nullptr;
    AreaDefData* mAreaIce = nullptr;
    AreaDefData* mAreaGhost = nullptr;

private:
    void CheckChains();
    void LinkAreas();
    void LinkRegion(RegionDefData& region);
    void GenerateLinearLevelsForArea(const std::string& areaId);
    int NumberLinearlevels(std::string_view regionIdStart);
};
