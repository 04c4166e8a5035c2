/*
 * Holds the scene's current level and the lock on its controls, and answers static questions about
 * them with a fallback when no manager exists. OnStart requests the level; OnLevelLoaded later
 * sets up the player and controls and then tells the listeners. After that, OnFrame handles keys
 * and advances the level's clock. The lock is a single priority, not a count, so one release at a
 * sufficient priority lifts it.
 */
#include "level/flow/LevelManager.h"

#include "arcade/run/InfiniteMode.h"
#include "core/scenes/LevelFader.h"
#include "editor/files/EditorLevelTesterLoader.h"
#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/controls/InputField.h"
#include "level/grid/Level.h"
#include "level/input/KeyboardController.h"
#include "level/input/TouchController.h"
#include "level/movement/GridMovementManager.h"
#include "level/player/Player.h"
#include "level/world/WorldDataList.h"
#include "screens/hud/HUD.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(LevelManager);

std::shared_ptr<Level> LevelManager::currentLevel() {
    return sInstance ? sInstance->mCurrentLevel : nullptr;
}

std::shared_ptr<Level> LevelManager::ReadyLevel() {
    auto level = currentLevel();
    // A level object exists before its build is done, so both its flag and its transform are
    // checked.
    return level && level->mIsInit && level->mLevelTransform ? level : nullptr;
}

LevelDefData* LevelManager::currentLevelDefData() {
    return sInstance ? sInstance->mCurrentLevelDefinitionData : nullptr;
}

std::string LevelManager::currentTheme() {
    const auto level = currentLevel();
    return level ? level->mTheme : DEFAULT_THEME;
}

bool LevelManager::CurrentLevelIsVeryFirst() {
    const LevelDefData* definition = currentLevelDefData();
    return definition && !definition->mPreviousLevel &&
           definition->mParentRegion == WorldDataList::Packaged().GetFirstRegionDefinition();
}

bool LevelManager::HasRetrySameLevel() {
    return sInstance && sInstance->mPreviousLevelDefinitionData == sInstance->mCurrentLevelDefinitionData;
}

bool LevelManager::IsTestPlay() {
    return EditorLevelTesterLoader::sInstance;
}

void LevelManager::RemoveLevelLoadedListener(const IOnLevelLoadedListener& listener) {
    if (sInstance)
        sInstance->mLevelLoadedListeners.Remove(listener);
}

void LevelManager::Describe(Fields& fields) {
    FIELD(mTouchController);
    FIELD(mKeyboardController);
    FIELD(mPowerIncentiveTryDelta);
    FIELD(mLevelCountBeforePowerIncentive);
    FIELD(mDistZoomFactor);
    FIELD(mOrthoZoomFactor);
}

void LevelManager::OnCreate() {
    sInstance = this;
    // Left null in test play and arcade runs, so a definition remaining from an earlier visit is
    // not taken for the level being played.
    mCurrentLevelDefinitionData = PlaysWorldLevels() ? mLevelToLoad : nullptr;
}

void LevelManager::OnStart() {
    SetCurrentLevel(LoadChosenLevel());
}

void LevelManager::OnFrame() {
    if (InfiniteMode* run = InfiniteMode::InPlay(); run && Input::WasPressed(Key::Escape))
        run->AskForBackToMainMenu();
    // Returning here also skips the level's clock for this frame.
    if (Input::WasPressed(Key::Escape) && sGameMode == eGameMode::Classic)
        return OnBackKey();
    if (Input::WasPressed(Key::Space))
        GodModeSkipLevel();
    if (const auto level = ReadyLevel())
        level->IncrementTime(Time::Delta());
}

void LevelManager::OnBackKey() const {
    // The tests run in order and stop at the first that holds, so one press closes a dialog or the
    // settings, not both, and does not leave the level as well.
    if (InputField::IsAnyEditing() || Dialogs::CloseVisibleDialog() || LevelFader::isInFade() || HUD::CloseSettings())
        return;
    if (mCurrentLevel && mCurrentLevel->mCompleted)
        HUD::BackToMainMenu();
    else
        HUD::ExitLevel();
}

void LevelManager::OnLevelLoaded() {
    // This copy shares ownership, so the level stays alive even if a listener replaces the current
    // one.
    const auto level = mCurrentLevel;
    if (!level)
        return;
    ClearReturnToMapReason();
    if (Player::sInstance)
        Player::sInstance->gridMoveManager().mAssistedDisabledOverride = level->mDisableAssistedJump;
    if (mTouchController)
        mTouchController->mAssisted = !level->mDisableAssistedJump;
    // Lifts locks up to levelEnd; one held for a respawn or by the tutorial skipper outlasts the
    // load.
    EnableControls(eDisabledControlPriority::levelEnd, 0);

    // Cleared before the listeners run, so a load started by one of them is no longer the first.
    const bool isVeryFirstLoad = std::exchange(mIsVeryFirstLoad, false);
    mLevelLoadedListeners.ForEach([&](auto& listener) { listener.OnLevelLoaded(*level, isVeryFirstLoad); });

    if (const LevelDefData* definition = level->mLevelDataDefinition)
        AnalyticsHelper::LevelStarted(sGameMode, definition->Folder(), definition->mFileName);
}

void LevelManager::DisableControls(eDisabledControlPriority prio, bool clearBuffer) {
    // The strongest lock wins: a cellEffect request during levelEnd leaves levelEnd in place.
    mCurrentControlDisablePrio = std::max(mCurrentControlDisablePrio, prio);
    if (mTouchController)
        mTouchController->Disable(true);
    if (mKeyboardController)
        mKeyboardController->Disable();
    if (clearBuffer && Player::sInstance)
        Player::sInstance->gridMoveManager().SetNextDirection(GridDirection::none, 0, true);
}

void LevelManager::EnableControls(eDisabledControlPriority prio, float delay) {
    // A release at cellEffect (1) is ignored while levelEnd (2) is held.
    if (prio < mCurrentControlDisablePrio)
        return;
    if (delay != 0) {
        StartRoutine(EnableControlsAfter(prio, delay));
        return;
    }
    mCurrentControlDisablePrio = eDisabledControlPriority::none;
    if (mTouchController)
        mTouchController->Enable(true);
    if (mKeyboardController)
        mKeyboardController->Enable();
}

Routine LevelManager::EnableControlsAfter(eDisabledControlPriority prio, float delay) {
    co_await Seconds(delay);
    // Goes through the priority test again, because a stronger lock may have been taken during the
    // wait. The zero delay keeps it from starting another routine.
    EnableControls(prio, 0);
}

bool LevelManager::TakesInput() const {
    return ReadyLevel() && mCurrentControlDisablePrio == eDisabledControlPriority::none;
}
