/*
 * Shows the time left as text and as a shrinking bar, with colours that follow the share used up.
 */
#include "screens/hud/TimeAttackGameUI.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "level/flow/ModeTimeAttack.h"

REGISTER_COMPONENT(TimeAttackGameUI);

void TimeAttackGameUI::Describe(Fields& fields) {
    FIELD(mColorOverTime);
    FIELD(mBarColorOverTime);
    FIELD(mBlink);
    FIELD(mProgressBar);
    FIELD(mTimeText);
}

void TimeAttackGameUI::Enable() {
    GetObject().SetActive(true);
}

void TimeAttackGameUI::Disable() {
    GetObject().SetActive(false);
}

void TimeAttackGameUI::SetTime(float time) {
    // Acts only when the state changes, so calling it each frame does not restart the blink.
    if (const bool isUp = time <= 0; mBlink && isUp != mBlink->effectEnabled())
        isUp ? mBlink->StartEffect(true) : mBlink->StopEffect(false);

    const std::string text = ModeTimeAttack::FormatTime(std::max(0.0f, time));
    // The exchange stores the new text and returns the old, so the widget is set only when the
    // text differs.
    if (mTimeText && std::exchange(mCurText, text) != text)
        mTimeText->SetText(text);
}

void TimeAttackGameUI::SetTimeRemainingRatio(float ratio) {
    if (mProgressBar) {
        // A ratio of 0.25 leaves the bar 0.75 full.
        mProgressBar->SetFill(1 - ratio);
        mProgressBar->SetColor(mBarColorOverTime.Evaluate(ratio));
    }
    if (mTimeText)
        mTimeText->SetColor(mColorOverTime.Evaluate(ratio));
}
