// How one level ends and another begins.

#include "arcade/results/InfiniteModeEndDialog.h"
#include "arcade/run/InfiniteMode.h"
#include "core/GameManager.h"
#include "core/scenes/LevelFader.h"
#include "core/scenes/SceneNames.h"
#include "core/userdata/UserData_Global.h"
#include "editor/files/EditorLevelTesterLoader.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/widgets/controls/Button.h"
#include "level/camera/CameraAutoZoom.h"
#include "level/camera/CameraFollow.h"
#include "level/flow/LevelLoader.h"
#include "level/flow/LevelManager.h"
#include "level/flow/ModeTimeAttack.h"
#include "level/grid/Level.h"
#include "level/player/Player.h"
#include "level/world/WorldDataList.h"
#include "screens/hint/HintButtonBehavior.h"
#include "screens/results/EndLevelDialogUIV2.h"
#include "services/analytics/AnalyticsHelper.h"

using Priority = LevelManager::eDisabledControlPriority;

namespace {

constexpr float END_DIALOG_DELAY = 0.1f;  // Seconds.

// Zooms in for PlayerWin only; any other target also takes the zoom off the player. Either camera
// component may be absent.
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
    // A level carried from the editor comes before everything else, then an arcade run, then the
    // chosen definition. It is loaded without a definition of its own.
    if (const LevelJson* carried = EditorLevelTesterLoader::CarriedLevel())
        return LevelLoader::LoadLevel(*carried, {.name = "unknown"});
    if (InfiniteMode* run = InfiniteMode::InPlay())
        return run->StartMode();
    if (mCurrentLevelDefinitionData)
        return LevelLoader::LoadLevel(mCurrentLevelDefinitionData);
    RegionDefData* firstRegion = WorldDataList::Packaged().GetFirstRegionDefinition();
    // A null definition is passed on safely: LoadLevel answers it with null.
    return LevelLoader::LoadLevel(firstRegion ? firstRegion->FirstLevel() : nullptr);
}

// Nothing that was under way for the old level may reach the new one.
void LevelManager::SetCurrentLevel(std::shared_ptr<Level> level) {
    // A build can be delayed, so the old level's is cancelled before the pointer changes.
    if (mCurrentLevel)
        mCurrentLevel->CancelBuild();
    // A cancelled respawn will not reach its own end, so its lock is lifted here. This also lifts
    // any lower lock.
    if (Player::sInstance && Player::sInstance->CancelRespawn())
        EnableControls(Priority::playerRespawn, 0);
    mCurrentLevel = std::move(level);
}

void LevelManager::TriggerExitCellIfPlayerOn() {
    const auto level = ReadyLevel();
    Player* player = Player::sInstance;
    // Runs the exit's entry step for a player who already stands on it, with no move needed. A
    // completed level is left alone.
    if (level && player && !level->mCompleted && player->GetCurPos() == level->GetExit()->pos())
        level->GetExit()->EnterCell(*player, false);
}

void LevelManager::EndLevel() {
    const auto level = ReadyLevel();
    if (!level || level->mCompleted)
        return;
    DisableControls(Priority::levelEnd, true);
    HintButtonBehavior::ResetHint();
    // Set before the win is recorded or anything is shown, so a second call for the same level
    // returns at the top.
    level->mCompleted = true;
    // Test play and arcade levels stop at the first operand: nothing is recorded and no energy
    // counts as spent.
    const bool energyConsumed = PlaysWorldLevels() && RecordWin(*level);

    if (ModeTimeAttack* timer = ModeTimeAttack::sInstance; timer && IsTimeAttack()) {
        timer->LevelEnded();
        // A time attack that failed gets no win transition from here.
        if (timer->PlayerHasSucceded())
            ShowWinTransition(true, energyConsumed);
    } else if (PlaysWorldLevels()) {
        ShowWinTransition(false, energyConsumed);
    } else if (const InfiniteMode* run = InfiniteMode::InPlay(); !run || run->IsEnabled()) {
        LoadNextLevel(false, false, true);
    }
}

// Answers whether the win cost energy.
bool LevelManager::RecordWin(const Level& level) {
    const ModeTimeAttack* timer = ModeTimeAttack::sInstance;
    // The time handed over is 0 outside time attack.
    const bool energyConsumed = GameManager::SetLevelCompleted(
        level.mLevelDataDefinition, level.mKeyCollected, level.mStarCollected, level.mMoveCount,
        timer && IsTimeAttack() ? timer->GetTruncatedTimeElapsed() : 0);
    SaveLevelStats();
    return energyConsumed;
}

void LevelManager::SaveLevelStats() {
    UserData_Global* save = GameManager::GetUserdata();
    if (!save || !mCurrentLevel || IsTestPlay())
        return;
    // Recomputed from the totals, so saving twice adds nothing: 12 completed levels and 7 stars
    // give 19 both times.
    save->mCompletionPoints = save->mTmpNbTotalLevelCompleted + save->mTmpNbTotalMedalsCollected_Star;
    AnalyticsHelper::AddUserProperty("numberOfLevelCompleted", save->mTmpNbTotalLevelCompleted, true);
    GameManager::SaveUserData(false, true);
}

void LevelManager::EndInfiniteMode() {
    if (mCurrentLevel)
        mCurrentLevel->CancelBuild();
    // ShowWinTransition leaves arcade levels standing, so the unload happens here, unless it was
    // done already.
    if (mCurrentLevel && !mCurrentLevel->mUnloaded)
        mCurrentLevel->Unload(false, true, 1);
    ShowWinTransition(false, true);
}

void LevelManager::ShowWinTransition(bool timeAttackEnabled, bool energyConsumed) {
    if (mCurrentLevel && !IsArcade())
        mCurrentLevel->Unload(false, false, 1);
    DisableControls(Priority::levelEnd, false);
    FocusView(CameraFollow::eCamTargetType::PlayerWin);
    // An arcade run ends in its own dialog; the level's win dialog is kept for the other modes.
    if (IsArcade() && InfiniteModeEndDialog::sInstance)
        InfiniteModeEndDialog::sInstance->ShowDelayed(END_DIALOG_DELAY);
    if (mCurrentLevel && !IsArcade())
        ShowWonDialog(*mCurrentLevel, timeAttackEnabled, energyConsumed);
}

void LevelManager::ShowWonDialog(const Level& level, bool timeAttackEnabled, bool energyConsumed) const {
    EndLevelDialogUIV2* dialog = EndLevelDialogUIV2::sInstance;
    if (!dialog)
        return;
    if (const ModeTimeAttack* timer = ModeTimeAttack::sInstance; timer && timeAttackEnabled) {
        dialog->ShowDelayed(END_DIALOG_DELAY, level.mName, GameManager::GetMedalSprite(MedalType::eTimer, true),
                            timer->PlayerHasSucceded(), timer->GetTruncatedTimeScore(), energyConsumed);
        return;
    }
    // A level without collectibles gets a null sprite, so the dialog receives no star medal for
    // it.
    const bool hasStar = level.mLevelDataDefinition && level.mLevelDataDefinition->mNbCollectibles > 0;
    dialog->ShowDelayed(END_DIALOG_DELAY, level.mName,
                        hasStar ? GameManager::GetMedalSprite(MedalType::eStar, true) : nullptr,
                        level.mStarCollected > 0, "", energyConsumed);
}

bool LevelManager::LoadNextLevel(bool destroyLevel, bool loadInAnyCase, bool canReturnToMap) {
    // Destroying takes precedence over the arcade unload. Otherwise the old level is left as it
    // is, since callers such as SkipLevel have already unloaded it.
    if (mCurrentLevel && destroyLevel)
        mCurrentLevel->Destroy(0);
    else if (mCurrentLevel && IsArcade())
        mCurrentLevel->Unload(true, false, 1);

    InfiniteMode* run = InfiniteMode::InPlay();
    // Outside a run this clears the current level first, so if the player may not go on it stays
    // null and the code below treats that as the end.
    SetCurrentLevel(run ? run->LoadLevel(false) : nullptr);
    if (!run && MayGoOn(loadInAnyCase))
        MoveToNextDefinition();
    else if (!run)
        GameManager::StayOnCurrentLevel(mCurrentLevelDefinitionData);
    ResetViewFocus();
    EnableControls(Priority::playerRespawn, 0);

    if (mCurrentLevel) {
        GameManager::sShouldEnterNextLevelAuto = false;
        return true;
    }
    // Cleared only now, because StayOnCurrentLevel above still needed the definition.
    mCurrentLevelDefinitionData = nullptr;
    if (GameManager::sInstance)
        GameManager::sInstance->mPlayerJustReachedRegionEnd = true;
    if (canReturnToMap && !EditorLevelTesterLoader::KeepsTheScene() && LevelFader::sInstance)
        LevelFader::sInstance->fadeToLevel(SceneNames::MENU, false, nullptr);
    return false;
}

bool LevelManager::MayGoOn(bool loadInAnyCase) {
    using enum EReturnToMapReason;
    // Time attack goes on only to a level that is already completed and supports timing. This
    // comes first, so loadInAnyCase cannot override it and the return reason stays unchanged.
    if (IsTimeAttack() && !(NextLevelCompleted() && NextLevelHasTimeAttack()))
        return false;
    // Asked even when loadInAnyCase is set, so the reason is up to date whatever the answer.
    mReturnToMapReason = GameManager::GoToNextLevel(mCurrentLevelDefinitionData);
    const bool demoSkipsTheDoor = GameManager::IsDemoMode() && mReturnToMapReason == eNextRegionLockedOnMapOnly;
    return mReturnToMapReason == eNoReturn || demoSkipsTheDoor || loadInAnyCase;
}

void LevelManager::MoveToNextDefinition() {
    // NextDefinition runs before the exchange stores anything, so it still reads the old
    // definition. After the last level it gives null, LoadLevel then gives null, and LoadNextLevel
    // takes its ending branch.
    mPreviousLevelDefinitionData = std::exchange(mCurrentLevelDefinitionData, NextDefinition());
    SetCurrentLevel(LevelLoader::LoadLevel(mCurrentLevelDefinitionData));
    GameManager::SetCurrentLevel(mCurrentLevelDefinitionData);
}

LevelDefData* LevelManager::NextDefinition() const {
    return mCurrentLevelDefinitionData ? mCurrentLevelDefinitionData->GetNextLinearLevel() : nullptr;
}

bool LevelManager::NextLevelHasTimeAttack() const {
    const LevelDefData* next = NextDefinition();
    return next && next->mSupportTimeAttack;
}

bool LevelManager::NextLevelCompleted() const {
    const UserData_Level* next = GameManager::GetUserDataLevel(NextDefinition(), true);
    return next && next->mIsCompleted;
}

bool LevelManager::NextLevelIsAfterReward() const {
    const LevelDefData* level = mCurrentLevelDefinitionData;
    // Only the last level of a region can have a door after it; a level with a successor in its
    // region answers false.
    const RegionDefData* next = level && !level->mNextLevel ? level->mParentRegion->mNextRegion : nullptr;
    UserData_Global* save = GameManager::GetUserdata();
    return next && save && !save->GetUserRegiondata(*next, true)->mWasUnlockedOnMap;
}

void LevelManager::ReloadCurrentLevel() {
    EnableControls(Priority::playerRespawn, 0);
    ResetViewFocus();
    if (mCurrentLevel)
        mCurrentLevel->Destroy(0);
    // An arcade restart counts as a first load again for the listeners. The OR keeps a flag that
    // is still pending in the other modes.
    mIsVeryFirstLoad |= IsArcade();
    // Making both definitions equal is what lets HasRetrySameLevel recognise a retry.
    mPreviousLevelDefinitionData = mCurrentLevelDefinitionData;
    SetCurrentLevel(LoadChosenLevel());
    // Counted on the newly loaded level, and only if it has a record in the save.
    if (UserData_Level* record = mCurrentLevel ? mCurrentLevel->userDataLevel() : nullptr)
        ++record->mResetCount;
}

void LevelManager::SkipLevel(bool usedCristals, bool levelAlreadyFinished) {
    if (!mCurrentLevel || !PlaysWorldLevels())
        return;
    if (!levelAlreadyFinished)
        AnalyticsHelper::SkipDone(usedCristals, mCurrentLevelDefinitionData);
    // Comes before SaveLevelStats, so the points and the save are written after the skip is
    // registered.
    GameManager::SkipLevel(mCurrentLevelDefinitionData);
    SaveLevelStats();
    HintButtonBehavior::ResetHint();
    ModeTimeAttack::AbandonRun();
    // LoadNextLevel does not unload a world level when told not to destroy it, so that is done
    // here.
    mCurrentLevel->Unload(true, false, 1);
    LoadNextLevel(false, false, true);
}

void LevelManager::PlayHintLevel(bool usedCristals, bool hintAlreadyAquired) {
    if (!mCurrentLevel || !PlaysWorldLevels())
        return;
    // A hint that is already owned is replayed without being reported or registered again.
    if (!hintAlreadyAquired && mCurrentLevel->mLevelDataDefinition) {
        AnalyticsHelper::HintPurchased(usedCristals, mCurrentLevel->mLevelDataDefinition);
        GameManager::HintLevel(mCurrentLevel->mLevelDataDefinition);
    }
    HintButtonBehavior::RestartAndPlayHint();
}

void LevelManager::GodModeSkipLevel() {
    const GameManager* game = GameManager::sInstance;
    const auto level = ReadyLevel();
    if (!game || !(game->mGodMode || game->mLevelSkipperMode) || !level || Time::Now() < mNextDeveloperSkipAt)
        return;
    // Spaces out repeated presses: after a skip at 10.0 seconds the next is accepted from 10.2.
    mNextDeveloperSkipAt = Time::Now() + mDelayMinBetweenLevelSkipGodMode;
    Button* next = EndLevelDialogUIV2::sInstance ? EndLevelDialogUIV2::sInstance->mNextButton.Get() : nullptr;
    // With the win dialog up, the key presses its next button instead of trying to win again.
    if (next && next->IsInteractable())
        return next->Click();
    if (Player::sInstance)
        Player::sInstance->ForcePositionToExit();
    if (const LevelDefData* definition = level->mLevelDataDefinition) {
        // The counts must be filled in before EndLevel, which passes them on to the save.
        if (!Input::IsHeld(Key::LeftShift))
            level->mStarCollected = definition->mNbCollectibles;
        level->mKeyCollected = level->mKeyNeeded;
    }
    EndLevel();
}

bool LevelManager::DebugLoadLevel(LevelDefData* levelData) {
    mCurrentLevelDefinitionData = levelData;
    // A failed load still replaces the old level, leaving none current and answering false.
    SetCurrentLevel(LevelLoader::LoadLevel(levelData));
    return mCurrentLevel != nullptr;
}
