/*
 * Drives the opacity of a line's material through routines that run over several frames. Appear
 * and Dissapear each stop the running routine before they start their own, so two fades never pull
 * at the same opacity. The opacity lives in the material alone, which lets a new fade go on from
 * where the last one stopped.
 */
#include "level/input/JumpLineDisplay.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "presentation/curves/BezierLineRenderer.h"

REGISTER_COMPONENT(JumpLineDisplay);

namespace {

constexpr std::string_view ALPHA = "_Alpha";
constexpr float QUICK_APPEAR_SPEED = 15;

}  // namespace

void JumpLineDisplay::Describe(Fields& fields) {
    FIELD(mAppearDelay);
    FIELD(mAppearSpeed);
    FIELD(mDissapearSpeed);
}

void JumpLineDisplay::OnCreate() {
    mBezierLineRenderer = GetComponent<BezierLineRenderer>();
    // Without a line there is no material: Alpha then reads 0 and SetAlpha does nothing.
    if (auto* line = GetComponent<LineRenderer>())
        mMat = line->OwnMaterial();
    SetAlpha(0);
    GetObject().SetActive(false);
}

float JumpLineDisplay::Alpha() const {
    return mMat ? mMat->GetFloat(ALPHA) : 0;
}

void JumpLineDisplay::SetAlpha(float alpha) {
    if (mMat)
        mMat->SetFloat(ALPHA, alpha);
}

void JumpLineDisplay::Appear(bool instant) {
    StopAllRoutines();
    GetObject().SetActive(true);
    // If that was its first time, creation has just put it away again.
    GetObject().SetActive(true);
    if (instant)
        SetAlpha(1);
    else
        StartRoutine(FadeIn());
}

void JumpLineDisplay::Dissapear(bool instant, float destAlpha) {
    if (!IsActiveAndEnabled())
        return;
    StopAllRoutines();
    // An instant exit ignores `destAlpha` and hides the line altogether.
    if (instant) {
        SetAlpha(0);
        GetObject().SetActive(false);
    } else {
        mDestAlpha = destAlpha;
        StartRoutine(FadeOut());
    }
}

Routine JumpLineDisplay::FadeIn() {
    co_await Seconds(mAppearDelay);
    // Counts in a local value, so the loop ends even when there is no material to read back from.
    for (float alpha = Alpha(); alpha < 1;) {
        alpha = MoveTowards(alpha, 1, mAppearSpeed * Time::Delta());
        SetAlpha(alpha);
        co_await NextFrame();
    }
}

Routine JumpLineDisplay::FadeOut() {
    // A negative target is taken as 0 here, since the opacity never falls below 0 and the loop
    // would not end.
    while (Alpha() > std::max(mDestAlpha, 0.0f)) {
        SetAlpha(MoveTowards(Alpha(), 0, mDissapearSpeed * Time::Delta()));
        co_await NextFrame();
    }
    // The last step can overshoot, say from 0.31 to 0.29 for a target of 0.3, so the exact value
    // is set at the end.
    if (mDestAlpha != 0)
        SetAlpha(mDestAlpha);
    else
        GetObject().SetActive(false);
}

void JumpLineDisplay::RemoveAppearDelay() {
    // Saves the values on the first call only. A second call would otherwise save 0 and the quick
    // speed as the defaults.
    if (!std::exchange(mDefaultAppearDelayStored, true)) {
        mAppearDelayAtStart = mAppearDelay;
        mAppearSpeedAtStart = mAppearSpeed;
    }
    mAppearDelay = 0;
    // At 15 a second a full fade takes about 0.07 seconds, against 0.33 at a speed of 3.
    mAppearSpeed = QUICK_APPEAR_SPEED;
}

void JumpLineDisplay::ResetAppearDelay() {
    if (!mDefaultAppearDelayStored)
        return;
    mAppearDelay = mAppearDelayAtStart;
    mAppearSpeed = mAppearSpeedAtStart;
}
