/*
 * Counts the seconds of a try, shows them on the HUD and judges them against the level's
 * objective. A loaded level supplies the objective, StartTimer lets OnFrame add time, and
 * LevelEnded stops the clock and reports the result. Stopping keeps the elapsed time, so it can be
 * read until ResetTimer clears it. The verdict and the time shown both use the elapsed time cut to
 * tenths.
 */
#include "level/flow/ModeTimeAttack.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "level/grid/Level.h"
#include "level/world/LevelDefData.h"
#include "platform/Log.h"
#include "presentation/audio/AudioManager.h"
#include "screens/hud/TimeAttackGameUI.h"
#include "screens/results/EndLevelDialogUI.h"
#include "ui/localization/LocalizationManager.h"

REGISTER_COMPONENT(ModeTimeAttack);

std::string ModeTimeAttack::FormatTime(float seconds) {
    return fmt::format("{:.{}f}", seconds, DECIMAL_COUNT);
}

void ModeTimeAttack::OnCreate() {
    // Set in every mode, because LevelSequencer dereferences it without asking whether a time
    // attack is on.
    sInstance = this;
    SetEnabled(LevelManager::IsTimeAttack());
}

void ModeTimeAttack::OnStart() {
    LevelManager::AddLevelLoadedListener(*this);
}

void ModeTimeAttack::OnFrame() {
    if (!mStarted)
        return;
    mCurTimeElapsed += Time::Delta();
    UpdateDisplay();
}

void ModeTimeAttack::OnLevelLoaded(Level& newLevel, bool) {
    mTimeObjective = newLevel.mTimeAttackOptimalTime;
    if (IsEnabled() && TimeAttackGameUI::sInstance) {
        TimeAttackGameUI::sInstance->SetObjectiveTime(mTimeObjective);
        UpdateDisplay();
    }
}

void ModeTimeAttack::UpdateDisplay() const {
    TimeAttackGameUI* display = TimeAttackGameUI::sInstance;
    if (!display)
        return;
    display->SetTime(GetTruncatedTimeRemaining());
    // An objective of 0 would divide by zero. The ratio is not capped: 15 seconds against 12 gives
    // 1.25.
    if (mTimeObjective != 0)
        display->SetTimeRemainingRatio(mCurTimeElapsed / mTimeObjective);
}

// Leaves mStarted alone, so a running clock goes on counting from 0; AbandonRun stops it first for
// that reason.
void ModeTimeAttack::ResetTimer() {
    mCurTimeElapsed = 0;
    UpdateDisplay();
}

void ModeTimeAttack::AbandonRun() {
    if (!sInstance)
        return;
    sInstance->StopTimer();
    sInstance->ResetTimer();
}

void ModeTimeAttack::Disable() {
    SetEnabled(false);
    if (TimeAttackGameUI::sInstance)
        TimeAttackGameUI::sInstance->Disable();
}

void ModeTimeAttack::StartTimer() {
    AudioManager::PlaySound("Time_attack_starts", 1);
    mStarted = true;
}

void ModeTimeAttack::LevelEnded() {
    // LevelSequencer asks for the verdict again after its wait, and a clock still running could
    // have turned a win into a loss by then.
    StopTimer();
    Log::Info("time : {}     truncated : {}", mCurTimeElapsed, GetTruncatedTimeElapsed());
    AudioManager::PlaySound(PlayerHasSucceded() ? "LevelFinished" : "UI_fail_timeattack", 1);
    if (!PlayerHasSucceded())
        ShowFailure();
}

void ModeTimeAttack::ShowFailure() const {
    using namespace Localization;
    if (!EndLevelDialogUI::sInstance)
        return;
    std::string title = LocalizationManager::GetString(Strings::level);
    if (const LevelDefData* definition = LevelManager::currentLevelDefData())
        title += " " + std::to_string(definition->mLinearLevelNumber);
    const std::string result =
        LocalizationManager::Format(Strings::time_attack_result, FormatTime(GetTruncatedTimeElapsed()), mTimeObjective);
    EndLevelDialogUI::sInstance->Show(
        false, title, LocalizationManager::GetString(Strings::time_attack_failed) + "\n" + result, false);
}

float ModeTimeAttack::GetTruncatedTimeElapsed() const {
    const float ticksPerSecond = std::pow(10.0f, static_cast<float>(DECIMAL_COUNT));
    // Rounds down, in the player's favour: 12.39 becomes 123.9, then 123, then 12.3, which still
    // meets an objective of 12.3.
    return std::floor(mCurTimeElapsed * ticksPerSecond) / ticksPerSecond;
}

float ModeTimeAttack::GetTruncatedTimeRemaining() const {
    // A result of 0 can mean a tie or a miss; PlayerHasSucceded tells them apart.
    return std::max(mTimeObjective - GetTruncatedTimeElapsed(), 0.0f);
}

std::string ModeTimeAttack::GetTruncatedTimeScore() const {
    return FormatTime(GetTruncatedTimeElapsed()) + "s";
}

bool ModeTimeAttack::PlayerHasSucceded() const {
    return GetTruncatedTimeElapsed() <= mTimeObjective;
}
