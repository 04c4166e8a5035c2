/*
 * Moves a canvas group's alpha over time: a request starts a fade, OnFrame advances it, and Stop
 * ends it and clears both direction flags. While a fade runs exactly one of those flags is set.
 */
#include "ui/widgets/GroupFader.h"

#include "engine/math/EasingEquations.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/CanvasGroup.h"

REGISTER_COMPONENT(GroupFader);

void GroupFader::Describe(Fields& fields) {
    FIELD(mCanvasGroup);
    FIELD(mFadeDuration);
    FIELD(mStartOnEnable);
    OPERATION_WITH(bool, FadeIn);
    OPERATION(FadeOut);
}

void GroupFader::FadeIn(bool instant) {
    if (mIsFadingIn || !mCanvasGroup)
        return;
    if (instant) {
        mCanvasGroup->SetAlpha(1);
        Stop();
    } else {
        StartFade(true);
    }
}

void GroupFader::FadeOut() {
    if (mCanvasGroup && !mIsFadingOut && (mIsFadingIn || mCanvasGroup->Alpha() > 0))
        StartFade(false);
}

void GroupFader::StartFade(bool fadingIn) {
    mFadeEndValue = fadingIn ? 1 : 0;
    // This must come before the flags change below, as they tell whether a fade is running. From
    // rest the start is the opposite end, so a fade in begins at 1 - 1 = 0.
    mFadeStartValue = mIsFadingIn || mIsFadingOut ? mCanvasGroup->Alpha() : 1 - mFadeEndValue;
    mIsFadingIn = fadingIn;
    mIsFadingOut = !fadingIn;
    mFadeStart = Time::Now();
    mStarted = true;
    mCanvasGroup->SetBlocksPointer(true);
    SetEnabled(true);
}

void GroupFader::OnFrame() {
    // Until a fade is started or mStartOnEnable sets mStarted, an enabled component leaves the
    // alpha alone.
    if (!mStarted || !mCanvasGroup)
        return;
    const float ratio = Progress(Time::Since(mFadeStart), mFadeDuration);
    mCanvasGroup->SetAlpha(ratio < 1 ? EasingEquations::EaseOutQuad(mFadeStartValue, mFadeEndValue, ratio)
                                     : mFadeEndValue);
    if (ratio >= 1)
        Stop();
}

void GroupFader::Stop() {
    mCanvasGroup->SetBlocksPointer(false);
    mIsFadingIn = mIsFadingOut = false;
    SetEnabled(false);
}
