// How one level ends and another begins.

#include "editor/EditorLevelTesterLoader.h"
#include "level/camera/CameraAutoZoom.h"
#include "level/camera/CameraFollow.h"
#include "level/flow/LevelLoader.h"
#include "level/flow/LevelManager.h"
#include "level/flow/ModeTimeAttack.h"
#include "level/grid/Level.h"
#include "level/player/Player.h"
#include "level/world/WorldDataList.h"

using Priority = LevelManager::eDisabledControlPriority;

namespace {

void FocusView(CameraFollow::eCamTargetType target) {
    if (CameraFollow::sInstance)
        CameraFollow::sInstance->SetFollowStyle(target, true);
    if (CameraAutoZoom::sInstance)
        CameraAutoZoom::sInstance->ZoomOnPlayer(target == CameraFollow::eCamTargetType::PlayerWin);
}

}  // namespace

void LevelManager::ResetViewFocus() {
    FocusView(CameraFollow::eCamTargetType::LevelCenter);
}

std::shared_ptr<Level> LevelManager::LoadChosenLevel() const {
    if (const LevelJson* carried = EditorLevelTesterLoader::CarriedLevel())
        return LevelLoader::LoadLevel(*carried, {.name = "unknown"});
    if (mCurrentLevelDefinitionData)
        return LevelLoader::LoadLevel(mCurrentLevelDefinitionData);
    RegionDefData* firstRegion = WorldDataList::Packaged().GetFirstRegionDefinition();
    return LevelLoader::LoadLevel(firstRegion ? firstRegion->FirstLevel() : nullptr);
}

// Nothing that was under way for the old level may reach the new one.
void LevelManager::SetCurrentLevel(std::shared_ptr<Level> level) {
    if (mCurrentLevel)
        mCurrentLevel->CancelBuild();
    if (Player::sInstance && Player::sInstance->CancelRespawn())
        EnableControls(Priority::playerRespawn, 0);
    mCurrentLevel = std::move(level);
}

void LevelManager::TriggerExitCellIfPlayerOn() {
    const auto level = ReadyLevel();
    Player* player = Player::sInstance;
    if (level && player && !level->mCompleted && player->GetCurPos() == level->GetExit()->pos())
        level->GetExit()->EnterCell(*player, false);
}

void LevelManager::EndLevel() {
    const auto level = ReadyLevel();
    if (!level || level->mCompleted)
        return;
    DisableControls(Priority::levelEnd, true);
    level->mCompleted = true;

    if (ModeTimeAttack* timer = ModeTimeAttack::sInstance; timer && IsTimeAttack()) {
        timer->LevelEnded();
        if (timer->PlayerHasSucceded())
            ShowWinTransition(true, false);
    } else if (PlaysWorldLevels()) {
        ShowWinTransition(false, false);
    } else {
        LoadNextLevel(false, false, true);
    }
}

void LevelManager::EndInfiniteMode() {
    if (mCurrentLevel && !mCurrentLevel->mUnloaded)
        mCurrentLevel->Unload(false, true, 1);
    ShowWinTransition(false, true);
}

void LevelManager::ShowWinTransition(bool /*timeAttackEnabled*/, bool /*energyConsumed*/) {
    if (mCurrentLevel && !IsArcade())
        mCurrentLevel->Unload(false, false, 1);
    DisableControls(Priority::levelEnd, false);
    FocusView(CameraFollow::eCamTargetType::PlayerWin);
}

bool LevelManager::LoadNextLevel(bool destroyLevel, bool /*loadInAnyCase*/, bool /*canReturnToMap*/) {
    if (mCurrentLevel && destroyLevel)
        mCurrentLevel->Destroy(0);
    else if (mCurrentLevel && IsArcade())
        mCurrentLevel->Unload(true, false, 1);

    SetCurrentLevel(nullptr);
    if (mCurrentLevelDefinitionData && (!IsTimeAttack() || NextLevelHasTimeAttack()))
        MoveToNextDefinition();
    ResetViewFocus();
    EnableControls(Priority::playerRespawn, 0);

    if (!mCurrentLevel)
        mCurrentLevelDefinitionData = nullptr;
    return mCurrentLevel != nullptr;
}

void LevelManager::MoveToNextDefinition() {
    mPreviousLevelDefinitionData = std::exchange(mCurrentLevelDefinitionData, NextDefinition());
    SetCurrentLevel(LevelLoader::LoadLevel(mCurrentLevelDefinitionData));
}

LevelDefData* LevelManager::NextDefinition() const {
    return mCurrentLevelDefinitionData ? mCurrentLevelDefinitionData->GetNextLinearLevel() : nullptr;
}

bool LevelManager::NextLevelHasTimeAttack() const {
    const LevelDefData* next = NextDefinition();
    return next && next->mSupportTimeAttack;
}

void LevelManager::ReloadCurrentLevel() {
    EnableControls(Priority::playerRespawn, 0);
    ResetViewFocus();
    if (mCurrentLevel)
        mCurrentLevel->Destroy(0);
    mIsVeryFirstLoad |= IsArcade();
    mPreviousLevelDefinitionData = mCurrentLevelDefinitionData;
    SetCurrentLevel(LoadChosenLevel());
}

void LevelManager::SkipLevel(bool /*usedCristals*/, bool /*levelAlreadyFinished*/) {
    if (!mCurrentLevel || !PlaysWorldLevels())
        return;
    mCurrentLevel->Unload(true, false, 1);
    LoadNextLevel(false, false, true);
}

bool LevelManager::DebugLoadLevel(LevelDefData* levelData) {
    mCurrentLevelDefinitionData = levelData;
    SetCurrentLevel(LevelLoader::LoadLevel(levelData));
    return mCurrentLevel != nullptr;
}
