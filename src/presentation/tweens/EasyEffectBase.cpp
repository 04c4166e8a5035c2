#include "presentation/tweens/EasyEffectBase.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"

namespace Morvane {

void EasyEffectBase::Describe(Fields& fields) {
    FIELD(mStartEffectOnEnable);
    FIELD(mResetOnEnable);
    FIELD(mLoop);
    FIELD(mPingPong);
    FIELD(mIterationsPerSecond);
    FIELD(mEffectName);
    FIELD(mStartOffset);
    OPERATION_WITH(bool, StartEffect);
    OPERATION_WITH(bool, StopEffect);
}

// A screen may reset an effect whose object has never been active, and so has had no OnCreate.
void EasyEffectBase::Prepare() {
    if (std::exchange(mPrepared, true))
        return;
    Setup();
    InitEffect();
}

void EasyEffectBase::OnEnable() {
    mEffectEnabled |= mStartEffectOnEnable;
    if (mResetOnEnable)
        Reset();
}

void EasyEffectBase::StartEffect(bool reset) {
    if (reset)
        Reset();
    mEffectEnabled = true;
}

void EasyEffectBase::StopEffect(bool reset) {
    if (reset)
        Reset();
    mEffectEnabled = false;
}

void EasyEffectBase::SetRunning(bool running) {
    if (!running && IsEnabled())
        StopEffect(true);
    SetEnabled(running);
}

void EasyEffectBase::StopAllEffects(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (auto* effect = dynamic_cast<EasyEffectBase*>(component.get()))
            effect->StopEffect(false);
}

void EasyEffectBase::Reset() {
    Prepare();
    mCurValue = mStartOffset;
    mMult = 1;
    ResetEffect();
}

void EasyEffectBase::OnFrame() {
    // A frame without time would read as having come back to 0, and stop or turn an effect that has only just begun.
    if (!mEffectEnabled || Time::Delta() == 0)
        return;
    mCurValue += Time::Delta() * mMult * mIterationsPerSecond;
    if (mCurValue >= 1)
        TurnAtEnd();
    else if (mCurValue <= 0 && mMult != 0)
        TurnAtStart();
    UpdateEffect(mCurValue);
}

void EasyEffectBase::TurnAtEnd() {
    mCurValue = mLoop && !mPingPong ? mCurValue - 1 : 1;
    if (mLoop)
        mMult = mPingPong ? -1 : 1;
    else
        mEffectEnabled = false;
}

void EasyEffectBase::TurnAtStart() {
    if (mLoop) {
        mCurValue = mPingPong ? -mCurValue : 1 - mCurValue;
        mMult = mPingPong ? 1 : -1;
    } else {
        mCurValue = 0;
        mEffectEnabled = false;
    }
}

}  // namespace Morvane
