/*
 * Listens to the control from the start, and on each use plays a sound and, if asked, animates the
 * scale from OnFrame. The component is enabled only while that animation runs.
 */
#include "ui/widgets/ButtonSound.h"

#include "engine/math/EasingEquations.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/controls/Control.h"
#include "presentation/audio/AudioManager.h"

REGISTER_COMPONENT(ButtonSound);

namespace {

constexpr float POP_START_SCALE = 0.8f;

}  // namespace

void ButtonSound::Describe(Fields& fields) {
    FIELD(mSoundOverrideName);
    FIELD(mEnableClickAnim);
    FIELD(mDuration);
}

void ButtonSound::OnStart() {
    // The resting scale is read once, before any pop, so a click in the middle of a pop cannot
    // make the object shrink for good.
    mStartScale = GetTransform().LocalScale();
    if (Control* control = GetComponent<Control>())
        control->Used().Add(this, [this] { Play(); });
    SetEnabled(false);
}

void ButtonSound::Play() {
    AudioManager::PlaySound(mSoundOverrideName.empty() ? DEFAULT_SOUND : mSoundOverrideName);
    mClickStartTime = Time::Now();
    SetEnabled(mEnableClickAnim);
}

void ButtonSound::OnFrame() {
    const float ratio = Progress(Time::Since(mClickStartTime), mDuration);
    GetTransform().SetLocalScale(mStartScale * EasingEquations::EaseOutElastic(POP_START_SCALE, 1, ratio));
    SetEnabled(ratio < 1);
}
