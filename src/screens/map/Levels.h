#pragma once

#include <memory>
#include <vector>

#include "core/userdata/UserDataFwd.h"
#include "engine/scene/Component.h"

class LevelSelect3D;
class LevelSelection_TouchController;
class LevelUI_Gizmo;
class MapDoor;
class MapLayout;
class Material;
class RegionUI_Gizmo;
class Template;
class WorldDataList;
struct AreaDefData;
struct LevelDefData;
struct RegionDefData;

/// The level map. It decides no unlock: it turns the save into looks, and opens the doors of the regions that have been
/// unlocked since it was last shown.
class Levels : public Component {
public:
    static inline Ref<Levels> sInstance;
    static inline bool sMapOpenThisSession = false;  ///< The world map has opened by itself in this run.

    /// Shows the current area as the save has it, and starts the door sequence in place of any that is running.
    void Init();
    /// Gives the gizmos their nodes and locks, and links them with the world's records.
    void InitLevelList(bool fromEditor);
    bool init() const { return mInit; }

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }
    void OnDisable() override { CancelSequence(); }

    Ref<LevelSelection_TouchController> mScrollController;

private:
    void BindLock(RegionUI_Gizmo& container);
    void BindLevel(LevelUI_Gizmo& gizmo, RegionDefData& region);

    AreaDefData* CurrentArea(const UserData_Global& save) const;
    void ShowOnlyStrip(const AreaDefData* area);
    void ShowLock(RegionDefData& region, UserData_Global& save, bool isInView);
    void ShowLevels(RegionDefData& region, UserData_Region* record);
    LevelDefData* FocusLevel(UserData_Global& save) const;
    void LookAt(LevelSelect3D& node, const AreaDefData* area);

    // LevelsDoors.cpp
    Routine OpenDoors(float wait);
    void PrepareAutoEnter();
    Routine AutoEnter(Ref<LevelSelect3D> node);
    void CancelSequence();

    Ref<MapLayout> mLayout;
    std::shared_ptr<Template> mPrefabLevel3DUI;
    std::shared_ptr<Template> mPrefabRegion3DUI;     // a lock without rewards,
    std::shared_ptr<Template> mRegionLockChest;      // one with rewards,
    std::shared_ptr<Template> mRegionLockCharacter;  // and one with a skin among them
    std::shared_ptr<Material> mLockedMaterial;

    WorldDataList* mGameData = nullptr;
    std::vector<Ref<RegionUI_Gizmo>> mRegionsContainers;
    std::vector<Ref<MapDoor>> mDoorsToUnlock;
    RoutineHandle mDoorSequence;
    RoutineHandle mAutoEnter;
    bool mHoldsInput = false;
    bool mInit = false;
};
