/*
 * Sets the target frame rate from the player's setting and, with the saver on, counts down the
 * requested windows at the high rate before falling back to the low one. Requests arrive through
 * static functions that act on the one instance, and OnFrame reapplies a changed setting and
 * closes a window that has run out. The override suspends both, and clearing it leaves the rate as
 * it is until something sets it again.
 */
#include "presentation/screen/BatterySaverManager.h"

#include "core/GameManager.h"
#include "engine/input/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"

namespace {

constexpr int BENCHMARK_FPS = 100;

}  // namespace

REGISTER_COMPONENT(BatterySaverManager);

void BatterySaverManager::SetHighFps(float time) {
    if (!IsGoverning())
        return;
    sInstance->mIsInHighFps = true;
    // The notice value is -1, so the maximum below keeps a running countdown, and this flag alone
    // holds the window open.
    sInstance->mUnlimitedHighFps |= time == UNTIL_FURTHER_NOTICE;
    sInstance->mCurrentTimeInHighRemaining = std::max(sInstance->mCurrentTimeInHighRemaining, time);
    Screen::SetTargetFrameRate(MAX_FPS_NORMAL_MODE);
}

void BatterySaverManager::SetLowFps(float time, bool clearUnlimited) {
    if (!IsGoverning())
        return;
    // The drop is put off by opening a window: with 5 seconds left, a call for 3 still leaves 5.
    if (time > 0) {
        SetHighFps(time);
        sInstance->mUnlimitedHighFps &= !clearUnlimited;
        return;
    }
    sInstance->mIsInHighFps = sInstance->mUnlimitedHighFps = false;
    sInstance->mCurrentTimeInHighRemaining = 0;
    Screen::SetTargetFrameRate(MAX_FPS_LOW_MODE);
}

void BatterySaverManager::Setup() {
    if (!sInstance || !GameManager::sInstance)
        return;
    sInstance->mModeEnabled = GameManager::sInstance->m30fps;
    Screen::SetTargetFrameRate(sInstance->mModeEnabled ? MAX_FPS_LOW_MODE : MAX_FPS_NORMAL_MODE);
}

void BatterySaverManager::TotalDisableOverride(bool disableBatterySaver) {
    sTotalDisableOverride = disableBatterySaver;
    if (disableBatterySaver)
        Screen::SetTargetFrameRate(BENCHMARK_FPS);
}

void BatterySaverManager::OnFrame() {
    if (sTotalDisableOverride || !GameManager::sInstance)
        return;
    if (mModeEnabled != GameManager::sInstance->m30fps)
        Setup();
    if (!mModeEnabled || !mIsInHighFps)
        return;
    if (mCurrentTimeInHighRemaining > 0)
        mCurrentTimeInHighRemaining -= Time::Delta();
    if (mCurrentTimeInHighRemaining <= 0 && !mUnlimitedHighFps)
        SetLowFps(0, true);
}
