#pragma once

#include <string>

#include "engine/animation/Gradient.h"
#include "presentation/tweens/EasyEffectColor.h"

class Image;
class Text;

/// The HUD's display of the time left in a time attack.
class TimeAttackGameUI : public Component {
public:
    static inline Ref<TimeAttackGameUI> sInstance;

    void Enable();
    void Disable();
    void SetObjectiveTime(float seconds) { mObjectiveTime = seconds; }
    void SetTime(float time);                 ///< Seconds left. With none it blinks.
    void SetTimeRemainingRatio(float ratio);  ///< The share of the time that is used up.

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }

private:
    Gradient mColorOverTime;
    Gradient mBarColorOverTime;
    Ref<Morvane::EasyEffectColor> mBlink;
    Ref<Image> mProgressBar;
    Ref<Text> mTimeText;

    float mObjectiveTime = 0;
    std::string mCurText;
};
