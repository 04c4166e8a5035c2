#include "level/flow/ModeTimeAttack.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "level/grid/Level.h"
#include "platform/Log.h"
#include "presentation/audio/AudioManager.h"

REGISTER_COMPONENT(ModeTimeAttack);

std::string ModeTimeAttack::FormatTime(float seconds) {
    return fmt::format("{:.{}f}", seconds, DECIMAL_COUNT);
}

void ModeTimeAttack::OnCreate() {
    sInstance = this;
    SetEnabled(LevelManager::IsTimeAttack());
}

void ModeTimeAttack::OnStart() {
    LevelManager::AddLevelLoadedListener(*this);
}

void ModeTimeAttack::OnFrame() {
    if (mStarted)
        mCurTimeElapsed += Time::Delta();
}

void ModeTimeAttack::OnLevelLoaded(Level& newLevel, bool) {
    mTimeObjective = newLevel.mTimeAttackOptimalTime;
}

void ModeTimeAttack::StartTimer() {
    AudioManager::PlaySound("Time_attack_starts", 1);
    mStarted = true;
}

void ModeTimeAttack::LevelEnded() {
    StopTimer();
    Log::Info("time : {}     truncated : {}", mCurTimeElapsed, GetTruncatedTimeElapsed());
    AudioManager::PlaySound(PlayerHasSucceded() ? "LevelFinished" : "UI_fail_timeattack", 1);
}

float ModeTimeAttack::GetTruncatedTimeElapsed() const {
    const float ticksPerSecond = std::pow(10.0f, static_cast<float>(DECIMAL_COUNT));
    return std::floor(mCurTimeElapsed * ticksPerSecond) / ticksPerSecond;
}

float ModeTimeAttack::GetTruncatedTimeRemaining() const {
    return std::max(mTimeObjective - GetTruncatedTimeElapsed(), 0.0f);
}

std::string ModeTimeAttack::GetTruncatedTimeScore() const {
    return FormatTime(GetTruncatedTimeElapsed()) + "s";
}

bool ModeTimeAttack::PlayerHasSucceded() const {
    return GetTruncatedTimeElapsed() <= mTimeObjective;
}
