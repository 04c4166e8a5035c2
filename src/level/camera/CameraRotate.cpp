/*
 * Turns its object about the y axis towards a target angle, which horizontal drags on a rotate
 * area push onward. Drags add to the target and not to the present angle, so quick ones add up
 * while the turn is still under way.
 */
#include "level/camera/CameraRotate.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "platform/Log.h"

REGISTER_COMPONENT(CameraRotate);
REGISTER_COMPONENT(RotateArea);

namespace {
constexpr float SNAP_DEGREES = 1;
}

void CameraRotate::Describe(Fields& fields) {
    FIELD(mLerpSpeed);
}

void CameraRotate::OnCreate() {
    sInstance = this;
    mTargetY = Repeat(GetTransform().LocalEulerAngles().y, 360);
}

void CameraRotate::Rotate(float degree) {
    mTargetY = Repeat(mTargetY + degree, 360);
    mIsRotating = true;
}

void CameraRotate::OnFrame() {
    if (!mIsRotating)
        return;
    Vec3 angles = GetTransform().LocalEulerAngles();
    // The shorter way round: from 350 to 10 degrees it is 20, not -340.
    const float turn = DeltaAngle(angles.y, mTargetY);
    mIsRotating = std::abs(turn) > SNAP_DEGREES;
    // The clamp keeps a long frame from turning past the target.
    angles.y = mIsRotating ? angles.y + turn * Clamp01(mLerpSpeed * Time::Delta()) : mTargetY;
    GetTransform().SetLocalEulerAngles(angles);
}

void RotateArea::Describe(Fields& fields) {
    FIELD(mRotationSlowDown);
}

void RotateArea::OnDragBegin(const PointerEvent&) {
    Log::Debug("OnBeginDrag");
}

void RotateArea::OnDrag(const PointerEvent& event) {
    // With a slow-down of 4, a drag of 40 pixels turns the target by 10 degrees.
    if (CameraRotate::sInstance && mRotationSlowDown != 0)
        CameraRotate::sInstance->Rotate(event.delta.x / mRotationSlowDown);
}

void RotateArea::OnDragEnd(const PointerEvent&) {
    Log::Debug("OnEndDrag");
}
