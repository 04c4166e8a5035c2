/*
 * Once a level has loaded, a routine switches to high quality, times a run of frames with the
 * frame rate target raised, and drops to medium if too few were fast. OnStart registers for the
 * level event unless the stored flag says that the run is done. Finish hands the frame rate back
 * to the battery saver, saves the chosen quality, sets the flag and reports the result.
 */
#include "presentation/screen/AutoQualityManager.h"

#include "core/GameManager.h"
#include "core/settings/PersistentSettings.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "level/input/TouchController.h"
#include "platform/Platform.h"
#include "presentation/screen/BatterySaverManager.h"
#include "services/analytics/AnalyticsHelper.h"

namespace {

constexpr float SECONDS_TO_SETTLE = 1.5f;
constexpr float FAST_FRAME_SECONDS = 0.02f;
constexpr float CATCH_UP_RATIO = 1.5f;  // A frame this much shorter than the last only makes up for it.

void AdaptControls() {
    if (TouchController::sInstance)
        TouchController::sInstance->AdaptControllerSize();
}

}  // namespace

REGISTER_COMPONENT(AutoQualityManager);

// A catch-up frame still counts as fast but stays out of the average. After a frame of 0.03 s, one
// of 0.015 s is below 0.03 / 1.5 = 0.02, so it adds to the fast frames only. The first frame is
// compared with 0 and so is averaged.
void AutoQualityManager::Tally::Add(float frameSeconds) {
    mFastFrames += frameSeconds < FAST_FRAME_SECONDS;
    if (frameSeconds < std::exchange(mPreviousFrametime, frameSeconds) / CATCH_UP_RATIO)
        return;
    mTotalFrametime += frameSeconds;
    ++mCountedFrames;
}

int AutoQualityManager::Tally::AverageRate() const {
    return mTotalFrametime > 0 ? static_cast<int>(static_cast<float>(mCountedFrames) / mTotalFrametime) : 0;
}

void AutoQualityManager::OnStart() {
    if (ThePlatform().settings.GetInt(DONE_KEY) != 0)
        SetEnabled(false);
    else
        LevelManager::AddLevelLoadedListener(*this);
}

void AutoQualityManager::OnDestroy() {
    // The override is static and outlives this component, so a run cut short has to clear it, or
    // the governor would stay idle.
    BatterySaverManager::TotalDisableOverride(false);
    LevelManager::RemoveLevelLoadedListener(*this);
}

void AutoQualityManager::OnLevelLoaded(Level&, bool) {
    if (GameManager::sInstance)
        StartRoutine(Benchmark());
}

Routine AutoQualityManager::Benchmark() {
    BatterySaverManager::TotalDisableOverride(true);
    GameManager::sInstance->SetQuality(GameManager::EQuality::eHigh);
    BatterySaverManager::TotalDisableOverride(true);  // A change of quality puts the saver's rate back.
    co_await EndOfFrame();
    AdaptControls();
    co_await EndOfFrame();
    co_await EndOfFrame();
    // From here on, loading another level starts no second run.
    LevelManager::RemoveLevelLoadedListener(*this);
    co_await Seconds(SECONDS_TO_SETTLE);

    for (int frame = 0; frame < FRAME_COUNT; ++frame) {
        co_await EndOfFrame();
        mTally.Add(Time::UnscaledDelta());
    }
    // Of 20 frames, 5 fast ones keep the high quality and 4 do not. The instance is tested again
    // because it may have gone while the routine was waiting.
    if (mTally.mFastFrames < MIN_FRAME_UNDER_MIN_FRAME_TIME && GameManager::sInstance) {
        GameManager::sInstance->SetQuality(GameManager::EQuality::eMedium);
        co_await EndOfFrame();
        AdaptControls();
    }
    co_await EndOfFrame();
    co_await EndOfFrame();
    Finish();
}

void AutoQualityManager::Finish() {
    // Clearing the override leaves the benchmark's rate in place; it is Setup that puts the
    // player's rate back.
    BatterySaverManager::TotalDisableOverride(false);
    BatterySaverManager::Setup();
    PersistentSettings::SaveSettings();  // The quality is kept with the device settings, or lost at the next launch.
    ThePlatform().settings.SetInt(DONE_KEY, 1);
    AdaptControls();

    const Device& device = ThePlatform().device;
    if (const GameManager* game = GameManager::sInstance)
        AnalyticsHelper::AutomaticQualitySettings(game->mCurrentQuality, device.model, device.processorMhz,
                                                  static_cast<int>(game->mScreenSizeWidth), mTally.AverageRate());
}
