/*
 * Rebuilds the map from the save each time Init runs. The strips are switched off, gizmos are
 * bound to nodes and locks, and regions and levels buffer their looks. Then the current area's
 * strip is switched on, which lets its nodes act on what was buffered. Last, the view moves to the
 * focus level and the door sequence starts on the doors that ShowLock queued. The binding has to
 * come first, since later steps reach a node through its level's mLevelUIContainer.
 */
#include "screens/map/Levels.h"

#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "core/items/RewardList.h"
#include "core/userdata/UserData_Global.h"
#include "engine/render/Camera.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "level/world/WorldDataList.h"
#include "platform/Log.h"
#include "screens/map/LevelSelect3D.h"
#include "screens/map/MapDoor.h"
#include "screens/map/MapGizmos.h"
#include "screens/map/avatar/PlayerUI.h"
#include "screens/map/input/LevelSelection_TouchController.h"
#include "screens/map/layout/MapLayout.h"
#include "screens/menu/MainMenuUI.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(Levels);

namespace {

// The searches run while Init has the strips switched off, so they have to reach inactive objects
// as well.
constexpr auto ALL = SceneObject::Search::All;
constexpr float AVATAR_DELAY = 0.3f;   // seconds
constexpr float FIRST_DOOR_DELAY = 1;  // seconds
// Bounds the walk back through the previous regions, so that it would end even if the links formed
// a loop.
constexpr int MOST_REGIONS_TO_PULSE = 100;
constexpr int SHAKES_AT_THE_DOOR = 2;

LevelSelect3D* NodeOf(const LevelDefData* level) {
    return level && level->mLevelUIContainer ? level->mLevelUIContainer->mLevelSelect3D.Get() : nullptr;
}

/// The player has come as far as this region's door.
bool StandsBefore(const RegionDefData& region, UserData_Global& save) {
    const LevelDefData* last = region.mLinkedPreviousLevel;
    // Being in the region before the door is not enough: the last level there must also have
    // ended. A region without a linked previous level never holds the player up.
    if (!last || last->mParentRegion->mId != save.mCurrentRegionId)
        return false;
    const UserData_Level* record = save.GetUserLevelData(*last, false);
    return record && record->IsEnded();
}

// Points the player to stars still to be won, from the region before the lock back towards the
// first. The request is only buffered, so a node on a hidden strip keeps it until that strip is
// shown.
void PulseMissingStars(const RegionDefData& locked, UserData_Global& save) {
    const RegionDefData* region = locked.mPreviousRegion;
    for (int step = 0; region && step < MOST_REGIONS_TO_PULSE; region = region->mPreviousRegion, ++step) {
        for (const LevelDefData& level : region->mLevels) {
            const UserData_Level* record = save.GetUserLevelData(level, false);
            LevelSelect3D* node = NodeOf(&level);
            if (node && record && level.mNbCollectibles > 0 && !record->HasMedal_Star())
                node->StartFocusEffect();
        }
    }
}

void DrawPathInto(const RegionDefData& region) {
    LockUI_Gizmo* lock = region.mRegionUIContainer->mLockUI3DContainer;
    LevelDefData* last = region.mLinkedPreviousLevel;
    const DisplayUILevel_Themed* theme = last ? last->GetUILevelThemed() : nullptr;
    // The path takes the theme of the last level before the door. Without a theme the lock keeps
    // the material it has.
    if (lock && theme)
        lock->SetPathMaterial(theme->mLevelCompletedPathMaterial ? theme->mLevelCompletedPathMaterial
                                                                 : theme->mLevelNotCompletedPathMaterial);
}

}  // namespace

void Levels::Describe(Fields& fields) {
    FIELD(mScrollController);
    FIELD(mLayout);
    FIELD(mPrefabLevel3DUI);
    FIELD(mPrefabRegion3DUI);
    FIELD(mRegionLockChest);
    FIELD(mRegionLockCharacter);
    FIELD(mLockedMaterial);
}

void Levels::Init() {
    GetObject().SetActive(true);
    if (Camera* camera = Camera::Main())
        camera->GetTransform().SetRotation(NO_ROTATION);
    UserData_Global* save = GameManager::GetUserdata();
    if (!save)
        return;

    // A running OpenDoors may be suspended in its loop over mDoorsToUnlock, so it must be stopped
    // before that list is cleared and filled again.
    CancelSequence();
    mGameData = &WorldDataList::Packaged();
    AreaDefData* area = CurrentArea(*save);
    // Fetched before InitLevelList, so that the containers of an area laid out now are found
    // there.
    const AreaUI_Gizmo* strip = mLayout && area ? &mLayout->StripOf(*area) : nullptr;
    ShowOnlyStrip(nullptr);  // Nodes and doors take up their new state as they are switched on.
    InitLevelList(false);

    mDoorsToUnlock.clear();
    for (RegionDefData& region : mGameData->mRegionsList) {
        const RegionUI_Gizmo* container = region.mRegionUIContainer;
        // Without a strip there is nothing to compare with, and each lock counts as in view.
        if (container && region.HasLock())
            ShowLock(region, *save, !strip || container->GetObject().IsWithin(strip->GetObject()));
        ShowLevels(region, save->GetUserRegiondata(region, false));
    }
    // Switching on runs OnEnable on the nodes, so this has to follow ShowLock and ShowLevels,
    // which buffer the states it reads.
    ShowOnlyStrip(area);
    if (!save->mCurrentAreaId.empty() && save->SetAreaHasAlreadyBeenVisited(save->mCurrentAreaId))
        GameManager::SaveUserData(false, true);

    if (LevelSelect3D* focus = NodeOf(FocusLevel(*save)))
        LookAt(*focus, area);
    mInit = true;
    // Started even with no door waiting: OpenDoors then returns before it takes the input.
    mDoorSequence = StartRoutine(OpenDoors(FIRST_DOOR_DELAY));
}

// An unknown area id falls back to the area of the first region. The result is null only if there
// is no region or that region has no area.
AreaDefData* Levels::CurrentArea(const UserData_Global& save) const {
    if (AreaDefData* area = mGameData->GetAreaDefinition(save.mCurrentAreaId))
        return area;
    const RegionDefData* start = mGameData->GetFirstRegionDefinition();
    return start ? start->mParentArea : nullptr;
}

void Levels::ShowOnlyStrip(const AreaDefData* area) {
    // Children that are not strips keep their state.
    for (const auto& child : GetObject().Children())
        if (const auto* strip = child->GetComponent<AreaUI_Gizmo>())
            child->SetActive(strip->mDefData == area);
}

void Levels::InitLevelList(bool fromEditor) {
    // BindLevel uses this prefab without a check.
    if (!mPrefabLevel3DUI)
        return;
    // An area is laid out when it is first shown, so there may be more containers than last time.
    const auto containers = GetObject().GetComponentsInChildren<RegionUI_Gizmo>(ALL);
    mRegionsContainers.assign(containers.begin(), containers.end());
    for (RegionUI_Gizmo* container : mRegionsContainers) {
        container->Setup(fromEditor);
        if (!container->mRegionDefData)
            continue;
        BindLock(*container);
        for (LevelUI_Gizmo* gizmo : container->mLevelsGizmoList)
            if (gizmo)
                BindLevel(*gizmo, *container->mRegionDefData);
    }
}

void Levels::BindLock(RegionUI_Gizmo& container) {
    const RegionDefData& region = *container.mRegionDefData;
    const auto rewards = RewardList::Named(region.mUnlockReward);
    // No rewards give the plain lock, rewards with a character the character lock, other rewards
    // the chest.
    const auto& look = !rewards                       ? mPrefabRegion3DUI
                       : rewards->ContainsCharacter() ? mRegionLockCharacter
                                                      : mRegionLockChest;
    // Init comes through here each time, so a container that already has its lock must not get a
    // second one.
    if (!region.HasLock() || container.mRegionSelect3D || !look)
        return;

    const LockUI_Gizmo* place = container.mLockUI3DContainer;
    SceneObject* lock = look->Instantiate(place ? &place->GetObject() : &container.GetObject());
    if (!lock)
        return;
    lock->SetActive(true);
    container.mRegionSelect3D = lock->GetComponent<RegionSelect3D>();
    // The door carries the rewards. For a lock without a door, ShowLock grants them itself.
    if (auto* door = lock->GetComponentInChildren<MapDoor>(ALL))
        door->mUnlockReward = rewards;
}

void Levels::BindLevel(LevelUI_Gizmo& gizmo, RegionDefData& region) {
    if (!gizmo.mLevelSelect3D)
        gizmo.mLevelSelect3D = mPrefabLevel3DUI->Instantiate<LevelSelect3D>(&gizmo.GetObject());
    if (!gizmo.mLevelSelect3D) {
        Log::Error("component not found : LevelSelect3D");
        return;
    }
    const auto level = std::ranges::find(region.mLevels, gizmo.mLevelId, &LevelDefData::mId);
    if (level == region.mLevels.end()) {
        Log::Error("null value for level def data!!");
        return;
    }
    // Points into the region's own list, so its levels must not move in memory while the map is
    // linked to them.
    gizmo.mLevelSelect3D->mLevelRefData = &*level;
    gizmo.mLevelSelect3D->SetupTheme(false);
    // The way back from level to node, which NodeOf depends on. A level that no gizmo names is
    // skipped in ShowLevels.
    level->mLevelUIContainer = &gizmo;
}

// Tells three states apart: unlocked, held up (locked, with the player at the door) and locked
// further on. Only a held-up region passes the player's star count to the sign, makes missing
// stars pulse and shakes the door.
void Levels::ShowLock(RegionDefData& region, UserData_Global& save, bool isInView) {
    RegionUI_Gizmo& container = *region.mRegionUIContainer;
    RegionSelect3D* sign = container.mRegionSelect3D;
    MapDoor* door = sign ? sign->GetObject().GetComponentInChildren<MapDoor>(ALL) : nullptr;
    const UserData_Region* record = save.GetUserRegiondata(region, false);
    const bool unlocked = record && record->mIsUnlocked;
    const bool heldUp = !unlocked && StandsBefore(region, save);

    if (sign)
        sign->ShowPrice(region, heldUp ? std::optional(save.GetUserMedalCount(MedalType::eStar)) : std::nullopt);
    if (unlocked || heldUp)
        DrawPathInto(region);
    else if (container.mLockUI3DContainer)
        container.mLockUI3DContainer->SetPathMaterial(mLockedMaterial);
    if (heldUp)
        PulseMissingStars(region, save);

    if (!door) {
        // No door will open to grant the rewards, so they are given here. This runs at each Init,
        // and MarkShown's answer is the only thing here that prevents a repeat.
        if (unlocked && MapDoor::MarkShown(region))
            GameItemManager::GrantReward(RewardList::Named(region.mUnlockReward).get());
    } else if (unlocked && record->mWasUnlockedOnMap) {
        door->SetIsOpen();
    } else {
        // A region unlocked but not yet opened on the map also starts closed, so that OpenDoors
        // has a door to open.
        door->SetIsClosed();
        if (heldUp)
            door->PlayNeedMoreMedals(SHAKES_AT_THE_DOOR);
        if (unlocked && isInView) {  // A door of another area waits until the player goes there.
            // NodeToGoOnWith reads this link without a check, so it is set before the door joins
            // the queue.
            door->mLinkedRegionDefData = &region;
            mDoorsToUnlock.emplace_back(door);
        }
    }
}

void Levels::ShowLevels(RegionDefData& region, UserData_Region* regionRecord) {
    for (LevelDefData& level : region.mLevels) {
        // Without a region record the levels have none either, and are shown as locked.
        UserData_Level* record = regionRecord ? regionRecord->GetUserLevelData(level, true) : nullptr;
        if (!level.mLevelUIContainer)
            continue;
        LevelSelect3D* node = NodeOf(&level);
        if (!node) {
            Log::Warning("could not found level UI Prefab in container{} - {}", region.mDisplayName,
                         level.mDisplayName);
            continue;
        }
        // SetLevelAvailable stops early without a theme, and the path then keeps this material.
        level.mLevelUIContainer->SetPathMaterial(mLockedMaterial);
        node->SetLevelAvailable(record, level);
        // The number comes after SetLevelAvailable, because SetLevelInfo writes it only once the
        // node knows it is unlocked. The region with no previous one shows the level's number
        // within the region.
        node->SetLevelInfo(
            std::to_string(region.mPreviousRegion ? level.mLinearLevelNumber : level.mRegionLocalLevelNumber));

        const bool waitsToBePlayed = record && record->mIsUnlocked && !record->IsEnded();
        SetShown(node->mLevelRay, waitsToBePlayed);
        // Has to follow SetLevelAvailable, which clears this flag.
        if (waitsToBePlayed)
            node->SetIsUnlockedNotCompleted();
    }
}

// Picks the saved level only if its node is unlocked, otherwise the first level of the region. An
// unknown or empty region falls back to the first one. Needs ShowLevels to have run, since
// IsUnlocked reads the record stored there.
LevelDefData* Levels::FocusLevel(UserData_Global& save) const {
    RegionDefData* region = mGameData->GetRegionDefinition(save.mCurrentRegionId);
    if (!region || region->mLevels.empty()) {
        region = mGameData->GetFirstRegionDefinition();
        return region ? region->FirstLevel() : nullptr;
    }
    for (LevelDefData& level : region->mLevels) {
        const LevelSelect3D* node = NodeOf(&level);
        if (level.mId == save.mCurrentLevelId && node && node->IsUnlocked())
            return &level;
    }
    return region->FirstLevel();
}

void Levels::LookAt(LevelSelect3D& node, const AreaDefData* area) {
    const float x = node.GetTransform().Position().x;
    if (mScrollController) {
        if (area)
            mScrollController->SetCurrentArea(*area);
        mScrollController->SetPosition(x, true, false);
    } else if (Camera* camera = Camera::Main()) {
        const Vec3 place = camera->GetTransform().Position();
        camera->GetTransform().SetPosition({x, place.y, place.z});
    }

    if (!node.mPlayerAnchor || !PlayerUI::sInstance)
        return;
    PlayerUI::sInstance->GoToLevelPosition(node.mPlayerAnchor->Position(), AVATAR_DELAY, true);

    const bool areaIsDone =
        !node.mLevelRefData->GetNextLinearLevel() && node.mLevelUserData && node.mLevelUserData->mIsCompleted;
    // The exchange stands last, so the flag is set only when the world map really opens. Being
    // static, it holds that to once in a run, however often Init is called.
    if (areaIsDone && MainMenuUI::sInstance && !std::exchange(sMapOpenThisSession, true))
        MainMenuUI::sInstance->ShowGlobalMap();
}
