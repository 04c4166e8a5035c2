#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Plays a sound when the control on its object is clicked, and if asked makes the object pop.
class ButtonSound : public Component {
public:
    static constexpr const char* DEFAULT_SOUND = "UI_touch";

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Play();

    std::string mSoundOverrideName;
    bool mEnableClickAnim = false;
    float mDuration = 1.5f;  // seconds

    double mClickStartTime = 0;
    Vec3 mStartScale{1};
};
