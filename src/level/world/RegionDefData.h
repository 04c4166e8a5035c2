#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "level/world/LevelDefData.h"
#include "level/world/MedalType.h"

struct AreaDefData;
class RegionUI_Gizmo;
class WorldDataList;

/// The older form of a region, kept for importing.
struct WorldDefData {
    LevelDefData* GetLevelDefinition(std::string_view levelId);  ///< By file name; null when there is none.

    std::string mDisplayName;
    std::string mIdName;
    std::string mRoot;
    std::string mSprite;
    int mUnlockMedalsCount = 0;
    bool mIsDevWorld = false;
    std::vector<LevelDefData> mLevels;
    int mNbTotalMedals = 0;
};

/// A run of levels behind one door of the level map.
struct RegionDefData {
    RegionDefData() = default;
    explicit RegionDefData(const WorldDefData& worldToImport);

    void Describe(Fields& fields);

    LevelDefData* GetLevelDefinition(std::string_view levelId);  ///< By file name; null when there is none.
    LevelDefData* FirstLevel();                                  ///< Null when it is empty.
    LevelDefData* LastLevel();
    LevelDefData* GetPreviousLevel() const;  ///< The level that leads into it, or null.
    const AreaDefData* GetArea() const;      ///< Of a branch: the area that it leads off from.
    bool HasLock() const { return mUnlockMedalsCount > 0 || !mUnlockReward.empty(); }  ///< A door on the map.
    std::string GetDescription() const;

    std::string mDisplayName;
    std::string mId;
    std::string mRootFolder;  ///< Of its level files, under "LevelsDatas/".
    std::string mSprite;      ///< Resource name of its picture.
    bool mCanBeUnlockedWithMedals = false;
    int mUnlockMedalsCount = 0;
    MedalType mUnlockMedalsType = MedalType::eDefault;
    bool mIsDev = false;
    std::string mNextRegionId;          ///< Empty ends the chain.
    std::vector<LevelDefData> mLevels;  ///< In play order.
    std::string mUnlockReward;          ///< Resource name of the rewards for opening it; empty for none.
    std::string mUnlockReward2;
    int mNbTotalMedals = 0;
    int mNbTotalStars = 0;

    // Worked out when the world is loaded.
    WorldDataList* mGameData = nullptr;
    RegionDefData* mNextRegion = nullptr;
    RegionDefData* mPreviousRegion = nullptr;
    LevelDefData* mLinkedPreviousLevel = nullptr;  ///< The last of the previous region, or the level it branches from.
    AreaDefData* mParentArea = nullptr;            ///< Null for a branch.

    Ref<RegionUI_Gizmo> mRegionUIContainer;  ///< Set by the level map.
};
