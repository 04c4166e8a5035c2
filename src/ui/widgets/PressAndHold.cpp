/*
 * Turns pointer calls into three events; while mPressTime is set a press is under way, and OnFrame
 * reports its progress.
 */
#include "ui/widgets/PressAndHold.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(PressAndHold);

void PressAndHold::Describe(Fields& fields) {
    FIELD(mOnPress);
    FIELD(mOnHold);
    FIELD(mOnRelease);
    FIELD(mHoldTime);
}

void PressAndHold::OnPointerDown(const PointerEvent&) {
    mPressTime = Time::Now();
    mOnPress.Send();
}

void PressAndHold::OnFrame() {
    if (mPressTime)
        mOnHold.Send(Progress(Time::Since(*mPressTime), mHoldTime));
}

void PressAndHold::Release() {
    // The time is cleared before the event goes out, so a pointer up followed by a disable sends
    // one release.
    if (std::exchange(mPressTime, std::nullopt))
        mOnRelease.Send();
}
