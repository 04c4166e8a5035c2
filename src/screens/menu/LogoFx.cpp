/*
 * Moves `mCurValue` towards 0 while the logo is pressed and towards 1 once it is released, and
 * eases the scale after the value of the curve there.
 */
#include "screens/menu/LogoFx.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(LogoFx);

void LogoFx::Describe(Fields& fields) {
    FIELD(mScaleDownSpeed);
    FIELD(mScaleUpSpeed);
    FIELD(mInitialPush);
    FIELD(mScale);
}

void LogoFx::OnPointerDown(const PointerEvent&) {
    // The push counts only from rest: at 0.2 it takes the value from 1 to 0.8 at once.
    if (!std::exchange(mPushed, true) && mCurValue == 1)
        mCurValue = std::max(1 - mInitialPush, 0.0f);
}

void LogoFx::OnFrame() {
    constexpr float CATCH_UP = 0.5f;
    if (mCurValue == (mPushed ? 0 : 1))
        return;
    mCurValue = Clamp01(mCurValue + Time::Delta() * (mPushed ? -mScaleDownSpeed : mScaleUpSpeed));
    const float scale = Lerp(GetTransform().LocalScale().x, mScale.Evaluate(mCurValue), CATCH_UP);
    GetTransform().SetLocalScale({scale, scale, 1});
}
