/*
 * Turns the running value of the base class into a rotation, scale or position of the object's
 * transform. Curve results are worked out afresh from the value and, where used, a stored base, so
 * errors do not build up from frame to frame. The plain spin is the exception, as it adds to the
 * current rotation.
 */
#include "presentation/tweens/TransformEffects.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"

namespace Morvane {

REGISTER_COMPONENT(EasyEffectRotate);
REGISTER_COMPONENT(EasyEffectScale);
REGISTER_COMPONENT(EasyEffectTranslate);

namespace {

Vec3 Evaluate(const Curve& x, const Curve& y, const Curve& z, float at) {
    return {x.Evaluate(at), y.Evaluate(at), z.Evaluate(at)};
}

}  // namespace

void TransformEffect::Describe(Fields& fields) {
    EasyEffectBase::Describe(fields);
    FIELD(mMultiplicator);
}

void EasyEffectRotate::Describe(Fields& fields) {
    TransformEffect::Describe(fields);
    FIELD(mUseAdvancedSettings);
    FIELD(mRotateSpeed);
    FIELD(mLocalRotX);
    FIELD(mLocalRotY);
    FIELD(mLocalRotZ);
}

void EasyEffectRotate::UpdateEffect(float ratioValue) {
    // The plain spin ignores both the value and the multiplier. The value still ends it when not
    // looping: 90 degrees a second at 0.5 iterations a second turns about 180.
    if (mUseAdvancedSettings)
        mTrans->SetLocalEulerAngles(mBaseRot +
                                    Evaluate(mLocalRotX, mLocalRotY, mLocalRotZ, ratioValue) * mMultiplicator);
    else
        mTrans->Rotate(mRotateSpeed * Time::Delta());
}

void EasyEffectScale::Describe(Fields& fields) {
    TransformEffect::Describe(fields);
    FIELD(mUseSeparateAxis);
    FIELD(mLocalScale);
    FIELD(mLocalScaleX);
    FIELD(mLocalScaleY);
    FIELD(mLocalScaleZ);
    FIELD(mUseCurveAsBaseScaleMultiplier);
}

void EasyEffectScale::InitEffect() {
    // The base has to be read first, since the update on the next line overwrites the scale.
    mBaseScale = mTrans->LocalScale();
    UpdateEffect(0);
}

void EasyEffectScale::UpdateEffect(float ratioValue) {
    Vec3 scale = mUseSeparateAxis ? Evaluate(mLocalScaleX, mLocalScaleY, mLocalScaleZ, ratioValue)
                                  : Vec3(mLocalScale.Evaluate(ratioValue));
    // With a base of 2, a curve value of 1.5 gives 3; without this step the curve is the scale
    // itself and gives 1.5.
    if (mUseCurveAsBaseScaleMultiplier)
        scale *= mBaseScale;
    mTrans->SetLocalScale(scale * mMultiplicator);
}

void EasyEffectTranslate::Describe(Fields& fields) {
    TransformEffect::Describe(fields);
    FIELD(mUseCurveX);
    FIELD(mUseCurveY);
    FIELD(mUseCurveZ);
    FIELD(mLocalPosX);
    FIELD(mLocalPosY);
    FIELD(mLocalPosZ);
}

void EasyEffectTranslate::UpdateEffect(float ratioValue) {
    // The flags become 1 or 0, so an axis not in use gets no offset and is held at its base
    // position.
    const Vec3 axesInUse(mUseCurveX, mUseCurveY, mUseCurveZ);
    const Vec3 offset = Evaluate(mLocalPosX, mLocalPosY, mLocalPosZ, ratioValue) * axesInUse;
    mTrans->SetLocalPosition(mBasePos + offset * mMultiplicator);
}

}  // namespace Morvane
