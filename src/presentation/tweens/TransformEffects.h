/*
 * Three effects share a transform and a multiplier, and differ in what they drive. The base class
 * calls Setup and then InitEffect once, in that order because InitEffect reads the transform, and
 * afterwards ResetEffect and UpdateEffect as the effect runs. The pose noted in InitEffect is not
 * refreshed later.
 */
#pragma once

#include "engine/animation/Curve.h"
#include "presentation/tweens/EasyEffectBase.h"

namespace Morvane {

/// An effect on the object's own transform.
class TransformEffect : public EasyEffectBase {
public:
    void Describe(Fields& fields) override;

protected:
    void Setup() override { mTrans = &GetTransform(); }

    Ref<Transform> mTrans;
    float mMultiplicator = 1;  ///< Scales the curves.
};

/// Spins at a steady speed or, with the advanced settings, swings along three curves.
class EasyEffectRotate : public TransformEffect {
public:
    void Describe(Fields& fields) override;

private:
    void UpdateEffect(float ratioValue) override;
    // Goes back to the noted rotation, not to the curves' start, so curves that do not begin at 0
    // make the object jump on the first update.
    void ResetEffect() override { mTrans->SetLocalEulerAngles(mBaseRot); }
    void InitEffect() override { mBaseRot = mTrans->LocalEulerAngles(); }

    bool mUseAdvancedSettings = false;
    Vec3 mRotateSpeed{};  // Degrees a second.
    Curve mLocalRotX, mLocalRotY, mLocalRotZ;
    Vec3 mBaseRot{};
};

// Resizes by one curve for all axes or one for each, either as the scale itself or as a factor of
// the first scale.
class EasyEffectScale : public TransformEffect {
public:
    void Describe(Fields& fields) override;

private:
    void UpdateEffect(float ratioValue) override;
    void ResetEffect() override { UpdateEffect(0); }
    void InitEffect() override;

    bool mUseSeparateAxis = false;
    Curve mLocalScale, mLocalScaleX, mLocalScaleY, mLocalScaleZ;
    bool mUseCurveAsBaseScaleMultiplier = false;
    Vec3 mBaseScale{1};
};

// Moves the object by up to three curves, read as offsets from its first local position.
class EasyEffectTranslate : public TransformEffect {
public:
    void Describe(Fields& fields) override;

private:
    void UpdateEffect(float ratioValue) override;
    void ResetEffect() override { mTrans->SetLocalPosition(mBasePos); }
    void InitEffect() override { mBasePos = mTrans->LocalPosition(); }

    bool mUseCurveX = true, mUseCurveY = true, mUseCurveZ = true;
    Curve mLocalPosX, mLocalPosY, mLocalPosZ;
    Vec3 mBasePos{};
};

}  // namespace Morvane
