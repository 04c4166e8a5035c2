#pragma once

#include <optional>
#include <string>

#include "core/settings/DisplayUILevel_Themed.h"
#include "engine/scene/Ref.h"

class DataValue;
class Fields;
class LevelUI_Gizmo;
struct RegionDefData;

/// A level's entry in the world definition.
struct LevelDefData {
    void Describe(Fields& fields);

    /// Its file under "LevelsDatas/": the region's folder, a slash and the file name.
    std::string GetLevelNamePath() const;
    std::string Folder() const;  ///< Its region's.
    /// The next level of its region, or else the first of the next region; null at the end of the chain.
    LevelDefData* GetNextLinearLevel() const;
    const DisplayUILevel_Themed* GetUILevelThemed() const;  ///< With its override. Null without a game manager.
    void PlayMusic() const;

    std::string mFileName;  ///< Without extension.
    std::string mId;        ///< The file name, unless the definition gives another.
    std::string mDisplayName;
    bool mSupportTimeAttack = false;
    float mTimeAttackOptimalTime = 0;  ///< Seconds to beat for the medal.
    std::string mRegionIdLinked;       ///< A branch region that this level opens; empty for none.
    std::string mTheme;                ///< Of its button and its music.
    std::string mThemeOverride;        ///< A theme whose set values override the first.
    int mNbCollectibles = 0;           ///< Stars in the level.

    // Worked out when the world is loaded.
    RegionDefData* mParentRegion = nullptr;
    LevelDefData* mNextLevel = nullptr;  ///< Within the region.
    LevelDefData* mPreviousLevel = nullptr;
    LevelDefData* mNextLinearLevel = nullptr;  ///< Along the area's chain, across regions.
    LevelDefData* mPreviousLinearLevel = nullptr;
    int mLinearLevelNumber = 0;  ///< From 1 along the area's chain; within its region when no area reaches it.
    int mRegionLocalLevelNumber = 0;
    int mNbMedal = 0;  ///< One for the level, one for its star, one for time attack.
    mutable std::optional<DisplayUILevel_Themed> mCacheThemedLevel;

    Ref<LevelUI_Gizmo> mLevelUIContainer;  ///< Set by the level map.
};

void ReadValue(const DataValue& data, LevelDefData& level);
