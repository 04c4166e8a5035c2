#include "presentation/motion/EasyCameraShake.h"

#include "engine/math/Random.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"

namespace Morvane {

REGISTER_COMPONENT(EasyCameraShake);

void EasyCameraShake::Describe(Fields& fields) {
    FIELD(mShakerGroupName);
    FIELD(mShakeTransform);
    FIELD(mShakeDuration);
    FIELD(mShakeAmount);
    FIELD(mUseShakeCurve);
    FIELD(mShakeCurve);
    OPERATION_WITH(bool, Shake);
    OPERATION_WITH(std::string, ShakeGroup);
    OPERATION(StopShake);
}

void EasyCameraShake::OnCreate() {
    CAMERA_SHAKE.emplace_back(this);
}

void EasyCameraShake::OnDestroy() {
    std::erase(CAMERA_SHAKE, this);
}

Transform& EasyCameraShake::Shaken() const {
    return mShakeTransform ? *mShakeTransform : GetTransform();
}

void EasyCameraShake::SetupOriginalPos() {
    if (!mIsShaking)
        mOriginalPos = Shaken().LocalPosition();
}

void EasyCameraShake::Shake(float amount, float duration, bool infinite) {
    SetupOriginalPos();
    mCurShakeAmount = amount;
    mCurShakeDuration = mCurMaxShakeDuration = duration;
    mCurIsInfinite = infinite;
    mIsShaking = true;
}

void EasyCameraShake::StopShake() {
    mIsShaking = false;
    Shaken().SetLocalPosition(mOriginalPos);
}

void EasyCameraShake::OnFrame() {
    if (!mIsShaking)
        return;
    const bool followsCurve = mUseShakeCurve && !mCurIsInfinite && mCurMaxShakeDuration > 0;
    const float strength = followsCurve ? mShakeCurve.Evaluate(1 - mCurShakeDuration / mCurMaxShakeDuration) : 1;
    Shaken().SetLocalPosition(mOriginalPos + CosmeticRandom().InsideUnitSphere() * strength * mCurShakeAmount);

    if (mCurIsInfinite)
        return;
    mCurShakeDuration -= Time::Delta();
    if (mCurShakeDuration <= 0)
        StopShake();
}

std::vector<EasyCameraShake*> EasyCameraShake::GetCamShakeForGroup(std::string_view groupName) {
    std::vector<EasyCameraShake*> group;
    for (EasyCameraShake* shake : CAMERA_SHAKE)
        if (shake && shake->mShakerGroupName == groupName)
            group.push_back(shake);
    return group;
}

void EasyCameraShake::ShakeGroup(std::string_view groupName) {
    for (EasyCameraShake* shake : GetCamShakeForGroup(groupName))
        shake->Shake(false);
}

void EasyCameraShake::ShakeGroup(std::string_view groupName, float amount, float duration, bool infinite) {
    for (EasyCameraShake* shake : GetCamShakeForGroup(groupName))
        shake->Shake(amount, duration, infinite);
}

void EasyCameraShake::StopShakeGroup(std::string_view groupName) {
    for (EasyCameraShake* shake : GetCamShakeForGroup(groupName))
        shake->StopShake();
}

}  // namespace Morvane
