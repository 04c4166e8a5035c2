/*
 * Counts mCurrentTimer down each frame and redraws the fill and number from it; once the time is
 * up, it swaps the countdown for the end object and disables itself.
 */
#include "ui/widgets/UITimer.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(UITimer);

void UITimer::Describe(Fields& fields) {
    FIELD(mImage);
    FIELD(mText);
    FIELD(mDurationInSeconds);
    FIELD(mObjectToActivateAtEnd);
}

void UITimer::OnStart() {
    mCurrentTimer = mDurationInSeconds;
    if (mText)
        mText->SetText(std::to_string(static_cast<int>(mDurationInSeconds)));
    ShowCountdown(true);
}

void UITimer::OnFrame() {
    const float secondsBefore = std::ceil(mCurrentTimer);
    mCurrentTimer -= Time::Delta();
    // The fill is the share of time left: 4 of 10 seconds give 0.4.
    if (mImage)
        mImage->SetFill(InverseLerp(0, mDurationInSeconds, mCurrentTimer));
    // The text is set only when the rounded number changes, as from 3 to 2 when 2.01 becomes 1.99.
    if (const float seconds = std::ceil(mCurrentTimer); mText && seconds != secondsBefore)
        mText->SetText(std::to_string(static_cast<int>(seconds)));
    if (mCurrentTimer <= 0) {
        ShowCountdown(false);
        SetEnabled(false);
    }
}

void UITimer::ShowCountdown(bool counting) {
    SetShown(mObjectToActivateAtEnd, !counting);
    SetShown(mImage, counting);
    SetShown(mText, counting);
}
