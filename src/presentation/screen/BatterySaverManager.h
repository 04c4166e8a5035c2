#pragma once

#include "engine/scene/Component.h"

/// Governs the frame rate. With the player's battery saver on, the game runs at the low rate, and at the high one only
/// in the windows that it is asked for. Without the saver, or without an instance, a request does nothing.
class BatterySaverManager : public Component {
public:
    static constexpr int MAX_FPS_NORMAL_MODE = 60;
    static constexpr int MAX_FPS_LOW_MODE = 30;
    static constexpr float UNTIL_FURTHER_NOTICE = -1;

    /// For at least `time` seconds, or `UNTIL_FURTHER_NOTICE`. Windows do not add up: the longest wins.
    static void SetHighFps(float time);
    /// After `time` seconds; a window without end needs `clearUnlimited`. With 0, at once, whatever is open.
    static void SetLowFps(float time, bool clearUnlimited);
    static void Setup();  ///< Applies the player's setting.
    /// While it is set the governor changes nothing, and frames come as fast as a benchmark needs.
    static void TotalDisableOverride(bool disableBatterySaver);

    void OnCreate() override { sInstance = this; }
    void OnStart() override { Setup(); }
    void OnFrame() override;

private:
    static inline Ref<BatterySaverManager> sInstance;
    static inline bool sTotalDisableOverride = false;

    static bool IsGoverning() { return sInstance && sInstance->mModeEnabled && !sTotalDisableOverride; }

    bool mModeEnabled = false;
    bool mIsInHighFps = false;
    bool mUnlimitedHighFps = false;
    float mCurrentTimeInHighRemaining = 0;
};
