#include "presentation/motion/EasyFollow.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"

namespace Morvane {

REGISTER_COMPONENT(EasyFollow);

void EasyFollow::Describe(Fields& fields) {
    FIELD(mTargetTransform);
    FIELD(mActAsCustomChild);
    FIELD(mUseCustomParentPosition);
    FIELD(mUseCustomParentOrient);
    FIELD(mUseCustomParentScale);
    FIELD(mKeepZPos);
    FIELD(mSpeed);
    FIELD(mStopDist);
    FIELD(mLinear);
}

void EasyFollow::ForceApply() {
    if (!mTargetTransform)
        return;
    if (mActAsCustomChild)
        CopyTarget();
    else
        ChaseTarget();
}

void EasyFollow::CopyTarget() {
    Transform& own = GetTransform();
    if (mUseCustomParentPosition) {
        const Vec3 target = mTargetTransform->Position();
        own.SetPosition({target.x, target.y, mKeepZPos ? own.Position().z : target.z});
    }
    if (mUseCustomParentOrient)
        own.SetRotation(mTargetTransform->Rotation());
    if (mUseCustomParentScale)
        own.SetLocalScale(mTargetTransform->LocalScale());
}

void EasyFollow::ChaseTarget() {
    const Vec3 position = GetTransform().Position();
    const Vec2 from = position, target = mTargetTransform->Position();
    const float distance = glm::distance(from, target);
    if (mStopDist < 0 || (mStopDist > 0 && distance <= mStopDist))
        return;

    const Vec2 heading = Normalized(target - from);
    Vec2 next = target - heading * mStopDist;
    if (mLinear) {
        const Vec2 stepped = from + heading * mSpeed * Time::Delta();
        const float left = glm::distance(stepped, target);
        if (left <= distance && left >= mStopDist)
            next = stepped;
    } else {
        next = Lerp(from, next, mSpeed * Time::Delta());
    }
    GetTransform().SetPosition({next, position.z});
}

}  // namespace Morvane
