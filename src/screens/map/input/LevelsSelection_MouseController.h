#pragma once

#include <deque>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Drags the map's camera with the mouse, for a scene that has no scroll view. The menu has one, and does without this.
class LevelsSelection_MouseController : public Component {
public:
    static constexpr float THREASHOLD_SWIPE_MOVEMENT = 0.3f;  ///< Map units; a shorter drag is a click.
    static constexpr float INERTIA_SPEED_MULT = 200;
    static constexpr float MAX_INERTIA_SPEED = 10;  ///< Map units a frame.
    static constexpr size_t INTERTIA_FRAME_SAMPLES = 3;
    static constexpr size_t INTERTIA_FRAME_SKIP = 1;
    static constexpr float MIN_X = 0;
    static constexpr float MAX_X = 100;

    static float InertiaOf(const std::deque<float>& samples);

    void Init() { SetEnabled(false); }  ///< It is for Windows and browsers, and this is neither.
    void OnFrame() override;

private:
    void Drag();
    void Release();
    void Coast();

    bool mInputStarted = false;
    Vec2 mLastClickPosition{};
    float mTotalMovement = 0;
    std::deque<float> mSpeedOverFrames;
    float mCurrentSpeed = 0;
    float mSpeedDecrease = 2;  // the share that is lost in a second
};
