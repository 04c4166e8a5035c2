/*
 * Fades a shade in and drains its fill over a given time, then hides it.
 */
#include "screens/hud/ResetFillButton.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Image.h"

REGISTER_COMPONENT(ResetFillButton);

void ResetFillButton::Describe(Fields& fields) {
    FIELD(mMaxAlpha);
    FIELD(mAlphaFadeSpeed);
}

void ResetFillButton::OnCreate() {
    sInstance = this;
    mImg = GetComponent<Image>();
}

void ResetFillButton::OnDisable() {
    if (mImg)
        mImg->SetAlpha(0);
}

void ResetFillButton::StartAnim(float time) {
    // A new start replaces a drain that is still running, or both would write to the image.
    StopAllRoutines();
    if (mImg)
        StartRoutine(Drain(time));
}

Routine ResetFillButton::Drain(float time) {
    // A time of 0 skips the loop and so the division.
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        // With the defaults, alpha reaches its limit of 0.15 after 0.3 seconds.
        mImg->SetAlpha(std::min(elapsed * mAlphaFadeSpeed, mMaxAlpha));
        mImg->SetFill(1 - elapsed / time);
        co_await EndOfFrame();
    }
    mImg->SetFill(0);
    mImg->SetAlpha(0);
}
