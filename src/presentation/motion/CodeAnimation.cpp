#include "presentation/motion/CodeAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace {

void OverrideLastKey(Curve& curve, CodeAnimation::Override change) {
    if (!change || curve.keys.size() < 2)
        return;
    Curve::Key& last = curve.keys.back();
    if (change->mDuration > 0)
        last.time = curve.keys[curve.keys.size() - 2].time + change->mDuration;
    last.value = change->mValue;
}

}  // namespace

void CodeAnimation::Describe(Fields& fields) {
    FIELD(mName);
    FIELD(mYCurve);
    FIELD(mXZCurve);
    FIELD(mSpeed);
}

void CodeAnimation::Init(Transform& target, Vec2 direction, Override heightOverride, Override distanceOverride) {
    mTarget = &target;
    mStartPosition = target.LocalPosition();
    mStartDirection = direction;
    mFinished = false;
    mStartTime = -1;

    OverrideLastKey(mYCurve, heightOverride);
    OverrideLastKey(mXZCurve, distanceOverride);
    mYAnimDuration = mYCurve.EndTime();
    mXZAnimDuration = mXZCurve.EndTime();
    mGlobalDuration = std::max(mYAnimDuration, mXZAnimDuration);
}

void CodeAnimation::Play() {
    if (!mTarget || mFinished)
        return;
    if (mStartTime < 0)
        mStartTime = Time::Now();
    const float time = Time::Since(mStartTime) * mSpeed;
    Pose(time);
    mFinished = time >= mGlobalDuration;
}

void CodeAnimation::Stop(bool goToEnd) {
    if (goToEnd && mTarget)
        Pose(mGlobalDuration);
    Release();
}

void CodeAnimation::Release() {
    mTarget = nullptr;
}

void CodeAnimation::Pose(float time) {
    const Vec2 travelled = mStartDirection * mXZCurve.Evaluate(time);
    mTarget->SetLocalPosition(mStartPosition + Vec3(travelled.x, mYCurve.Evaluate(time), travelled.y));
}
