/*
 * Runs the arcade from the first level to the recorded score. StartMode resets everything and
 * holds the clock until StartTimer; OnFrame then counts down and ends the run at zero. Ending has
 * two parts: EndMode stops the clock and the controls, and ProcessEndMode pays, records and saves
 * once. When time runs out during a jump onto an open exit, the second part waits for a player
 * callback. The flags that track this are cleared together in ResetRun.
 */
#include "arcade/run/InfiniteMode.h"

#include "arcade/ArcadeRecord.h"
#include "arcade/InfiniteModeLevelsList.h"
#include "arcade/bonuses/BoostsHUD.h"
#include "arcade/displays/ScoreDisplay.h"
#include "arcade/leaderboards/LeaderBoardsCore.h"
#include "arcade/ranks/XpManager.h"
#include "arcade/results/InfiniteModeEndDialog.h"
#include "core/scenes/LevelFader.h"
#include "core/scenes/SceneNames.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "level/movement/GridMovementManager.h"
#include "level/player/Player.h"
#include "level/rules/Gates.h"
#include "platform/Log.h"
#include "presentation/audio/AudioManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/notifications/NotificationHelper.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(InfiniteMode);

using LeaderBoardsCore::ARCADE_LEAGUE;

namespace {

bool IsJumpingOntoOpenExit() {
    const auto level = LevelManager::ReadyLevel();
    const Cell* exit = level ? level->GetExit() : nullptr;
    const auto* rule = exit ? exit->GetProperty<CellPropertyExit>() : nullptr;
    if (!rule || rule->isLocked() || !Player::sInstance)
        return false;
    // The target cell counts only while the move is under way; a player at rest does not hold the
    // end back.
    const GridMovementManager& mover = Player::sInstance->gridMoveManager();
    return mover.IsMoving() && mover.mNextGridPos == exit->pos();
}

// Starts the way back to the menu when there is no level, but still returns the null, which the
// caller has to expect.
std::shared_ptr<Level> LevelOrMenu(std::shared_ptr<Level> level) {
    if (!level && LevelFader::sInstance)
        LevelFader::sInstance->fadeToLevel(SceneNames::MENU, true, nullptr);
    return level;
}

void ShowLeaderboard() {
    // Looked up at each call, because a server's answer may come when the dialog no longer exists.
    if (InfiniteModeEndDialog::sInstance)
        InfiniteModeEndDialog::sInstance->SetupLeaderboard(LeaderBoardsCore::GetLeaderBoard(ARCADE_LEAGUE, false));
}

}  // namespace

void InfiniteMode::Describe(Fields& fields) {
    FIELD(mHud);
    FIELD(mScoreDisplay);
    FIELD(mTimerImage);
    FIELD(mMultiplierText);
    FIELD(mBoostHUD);
    FIELD(mBonusesManager);
    FIELD(mEndLevelCell);
    FIELD(mCloudEndLevelAnimator);
    OPERATION(ShowArcadeOptions);
    OPERATION(AskForRestart);
}

InfiniteMode* InfiniteMode::InPlay() {
    // Null in other modes and in a test play, so callers have to check it.
    return LevelManager::IsArcade() && !LevelManager::IsTestPlay() ? sInstance.Get() : nullptr;
}

int InfiniteMode::GetBestScore() {
    return LeaderBoardsCore::GetPlayerBestScore(ARCADE_LEAGUE);
}

void InfiniteMode::OnCreate() {
    sInstance = this;
    // Outside arcade play the list stays null, HasPool is false, and OnStart switches the
    // component and its HUD off.
    if (InPlay())
        mLevelList = Resources::Load<InfiniteModeLevelsList>(InfiniteModeLevelsList::RESOURCE);
}

void InfiniteMode::OnStart() {
    SetEnabled(HasPool());
    SetShown(mHud, HasPool());
    if (mScoreDisplay)
        mScoreDisplay->ResetScore();
}

bool InfiniteMode::HasPool() const {
    return mLevelList && !mLevelList->mLevelPool.empty();
}

void InfiniteMode::StartInfiniteMode(int bonusBitflag) {
    NotificationHelper::EnabledArcadeNotif(false);
    // Set before the change of scene, so that the mode is in place when the levels scene starts.
    LevelManager::sGameMode = LevelManager::eGameMode::Infinite;
    if (LevelFader::sInstance)
        LevelFader::sInstance->fadeToLevel(SceneNames::LEVELS, false, nullptr);
    AnalyticsHelper::ArcadeStart(bonusBitflag);
}

std::shared_ptr<Level> InfiniteMode::StartMode() {
    if (!HasPool()) {
        Log::Error("The arcade has no levels: {} is missing or empty", InfiniteModeLevelsList::RESOURCE);
        return LevelOrMenu(nullptr);
    }
    AudioManager::PlayMusic("SpikesTheme");
    // mRunEnded still speaks of the previous run here, so this has to come before ResetRun clears
    // it. On a first start there is no cloud to remove.
    if (mCloudEndLevelAnimator && mRunEnded)
        mCloudEndLevelAnimator->Play("CloudDissapear");
    mBonusesManager.Init();
    ResetRun();
    ResetWeights();
    // Holds the clock until StartTimer, which does nothing unless the mode is paused.
    PauseMode(true, PAUSE_PRIORITY_START_GAME);
    if (mBoostHUD) {
        mBoostHUD->InitIcons();
        // The callback keeps its own reference to the HUD and checks it, since it may be called
        // after the HUD is gone.
        mBonusesManager.mOnBonusesConsumedCallback = [hud = mBoostHUD](const auto& kinds) {
            if (hud)
                hud->ConsumeBoost(kinds);
        };
    }
    return LevelOrMenu(LoadLevel(true));
}

void InfiniteMode::ResetRun() {
    mEndModeProcessed = mModeEnded = mLastJumpFinished = mTimerStarted = mRunEnded = false;
    mEndPannelSkipped = mWasGivenUp = false;
    // ProcessEndMode switched the component off, and OnFrame is needed again.
    SetEnabled(true);

    mScore = mLevelFinished = 0;
    if (mScoreDisplay)
        mScoreDisplay->ResetScore();
    // Taken now because RecordScore may replace the best score at the end.
    mBestScoreAtStart = GetBestScore();
    // Fixed for the whole run: experience paid at its end affects the next one.
    mRankMultiplier = XpManager::GetScoreMultiplier();
    mCurrentMultiplier = 1;
    UpdateMultiplierText();

    // Must precede RefillTimer, which copies this length into the timer and divides by it when
    // drawing.
    mCurrentTimerPerLevel = mDuration;
    mCurBonusTime = mBonusTimePerLevel;
    mRunTime = 0;
    RefillTimer(true, FULL_TIMER);
}

void InfiniteMode::StartTimer() {
    // The order matters: a call while the clock is not paused returns before the exchange and does
    // not use up the one start.
    if (!mPauseTimer || std::exchange(mTimerStarted, true))
        return;
    mCurLevelTime = mRunTime = 0;
    AudioManager::PlaySound("Time_attack_starts");
    PauseMode(false, PAUSE_PRIORITY_START_GAME);
}

// Pauses are not counted; only the highest priority is kept. After pauses of 1 and 3, a release of
// 1 does nothing, while a release of 3 lifts both.
void InfiniteMode::PauseMode(bool pause, int priority) {
    // Kept apart from the priorities, so an open menu is still known after a stronger release has
    // lifted the pause.
    if (priority == PAUSE_PRIORITY_SHOW_OPTIONS)
        mInPauseMenu = pause;
    if (pause) {
        mPauseCurrentPriority = std::max(mPauseCurrentPriority, priority);
        mPauseTimer = true;
    } else if (priority >= mPauseCurrentPriority) {
        mPauseCurrentPriority = 0;
        mPauseTimer = false;
    }
}

void InfiniteMode::RefillTimer(bool updateUI, float amount) {
    // FULL_TIMER is a marker, not an amount. Any other value replaces the time left and is not
    // added to it.
    mTimer = amount == FULL_TIMER ? mCurrentTimerPerLevel : amount;
    if (updateUI)
        DrawTimer();
}

void InfiniteMode::DrawTimer() {
    if (mTimerImage)
        mTimerImage->SetFill(mTimer / mCurrentTimerPerLevel);
}

void InfiniteMode::OnFrame() {
    if (mModeEnded)
        return;
    // A time break holds the clock but not the level's time, whatever dialog is open over it.
    if (mPauseTimer && mPauseCurrentPriority == PAUSE_PRIORITY_BONUS_TIME_BREAK)
        mCurLevelTime += Time::Delta();
    // A jump that was under way may have lifted the pause of a menu, by ending a time break: the menu still holds.
    else if (!mPauseTimer && !HoldsPlayerBack())
        RunClock();
    if (Time::Scale() > 0)
        DrawTimer();
}

void InfiniteMode::RunClock() {
    mTimer -= Time::Delta();
    mRunTime += Time::Delta();
    mCurLevelTime += Time::Delta();
    // The bonuses get their turn at zero. If they put time back, the second check fails and the
    // run goes on.
    if (mTimer <= 0)
        mBonusesManager.OnTimerEnded();
    if (mTimer <= 0)
        EndMode(IsJumpingOntoOpenExit());
}

void InfiniteMode::OnCharacterEnterCell() {
    // Must run before the flag is set, because FinishHeldBackEnd does nothing once
    // mLastJumpFinished is true.
    FinishHeldBackEnd();
    mLastJumpFinished = mModeEnded;
}

void InfiniteMode::OnPlayerDied() {
    mBonusesManager.OnPlayerDied();
    // A player who dies in the last jump does not land, so the waiting end is carried out here as
    // well.
    FinishHeldBackEnd();
}

void InfiniteMode::OnPlayerDespawn() {
    mBonusesManager.OnPlayerDespawn();
    FinishHeldBackEnd();
}

void InfiniteMode::OnPlayerRespaw() {
    mCurrentMultiplier = 1;
    mBonusesManager.OnPlayerRespawned();
    UpdateMultiplierText();
    FinishHeldBackEnd();
}

void InfiniteMode::FinishHeldBackEnd() {
    // True only between a delayed EndMode and its completion; a run that ended at once already has
    // mRunEnded set.
    if (mModeEnded && !mLastJumpFinished && !mRunEnded)
        EndMode(false);
}

void InfiniteMode::EndMode(bool delayEnd) {
    // Stops the countdown even when the rest is delayed, so OnFrame cannot end the run twice.
    mModeEnded = true;
    LevelManager::instance()->DisableControls(LevelManager::eDisabledControlPriority::levelEnd, true);
    if (!delayEnd)
        ProcessEndMode();
}

void InfiniteMode::ProcessEndMode() {
    if (std::exchange(mEndModeProcessed, true))
        return;
    CatchPlayerOnCloud();

    XpManager::GetExperienceBonuses();
    // Whole seconds of running clock: 95.5 with a level finished gives 95, and without one 0.
    mCurrentRunXpGain = mLevelFinished > 0 ? XpManager::GetExperienceReward(static_cast<int>(mRunTime)) : 0;
    if (UserData_Arcade* record = ArcadeRecord())
        record->GiveXpAndLevelUp(mCurrentRunXpGain);

    mTimer = 0;
    mRunEnded = true;
    SetEnabled(false);
    LevelManager::instance()->EndInfiniteMode();

    RecordScore();
    mBonusesManager.OnRunEnded();
    CountRun();
}

void InfiniteMode::CatchPlayerOnCloud() {
    const Player* player = Player::sInstance;
    if (!mEndLevelCell || !player)
        return;
    const auto level = LevelManager::ReadyLevel();
    // A dead player is awaited at the spawn cell. A living one may be in mid-jump, so the cloud
    // goes to where the move ends, not to where the player is.
    const Cell* spawn = level && !player->mIsAlive ? level->GetSpawn() : nullptr;
    mEndLevelCell->SetPosition(spawn ? level->mLevelTransform->TransformPoint(spawn->pos())
                                     : player->gridMoveManager().mDestWorldPos);
    if (mCloudEndLevelAnimator)
        mCloudEndLevelAnimator->Play("CloudAppear");
}

void InfiniteMode::RecordScore() {
    using namespace LeaderBoardsCore;
    // The time is passed in milliseconds: 95.5 seconds become 95500.
    mBestScoreBeaten = SetPlayerScore(mScore, static_cast<int>(mRunTime * 1000), ARCADE_LEAGUE);
    ShowLeaderboard();
    if (!mBestScoreBeaten) {
        // Without a new best the server's scores are fetched, and the board is redrawn whatever
        // the outcome. A new best is sent instead, and redrawn only on success. Neither callback
        // captures this object, so a late answer does not depend on it.
        StartRoutine(CheckGetCloudScores(ARCADE_LEAGUE, 0, [](bool) { ShowLeaderboard(); }));
    } else if (CanReachServer()) {
        SetPlayerScoreCloud(ARCADE_LEAGUE, [](bool success) {
            if (success)
                ShowLeaderboard();
        });
    }
}

void InfiniteMode::CountRun() {
    UserData_Arcade* record = ArcadeRecord();
    if (!record)
        return;
    ++record->mRunCount;
    AnalyticsHelper::AddUserProperty("ArcadeRunCount_" + std::to_string(ARCADE_LEAGUE), record->mRunCount, false);
    // Saved after the experience and the run count have changed, so that one save holds both.
    GameManager::SaveUserData(false, true);
    AnalyticsHelper::ArcadeCompleted(static_cast<int>(mRunTime), mScore, mLevelFinished, record->mRunCount,
                                     record->mRank);
}
