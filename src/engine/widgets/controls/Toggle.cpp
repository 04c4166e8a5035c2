/*
 * Keeps the state apart from its picture: switching changes mIsOn at once, and later frames move
 * mShown towards it. Switching one on in a group also switches the others off by the same loud or
 * quiet setter.
 */
#include "engine/widgets/controls/Toggle.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/UiRect.h"

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

namespace {

constexpr float SWITCH_TIME = 0.12f;  // seconds

}  // namespace

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Field("on", mIsOn);
    fields.Field("onChanged", mChanged);
    fields.Field("group", mGroup);
    fields.Field("mark", mMark);
    fields.Field("knob", mKnob);
    OPERATION_WITH(bool, SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == mIsOn)
        return;
    Switch(on, &Toggle::SetOn);
    // Sent last, when the others in the group are already off.
    mChanged.Send(on);
}

void Toggle::SetOnQuietly(bool on) {
    Switch(on, &Toggle::SetOnQuietly);
}

void Toggle::Switch(bool on, void (Toggle::*setOther)(bool)) {
    mIsOn = on;
    // Switching off stops here, which keeps the calls between toggles one level deep.
    if (!on || !mGroup)
        return;
    for (Toggle* other : mGroup->GetObject().GetComponentsInChildren<Toggle>(SceneObject::Search::All)) {
        if (other != this && other->mGroup == mGroup)
            (other->*setOther)(false);
    }
}

void Toggle::OnEnable() {
    // Jumps to the current state without playing the movement.
    Show(mIsOn);
}

void Toggle::OnFrame() {
    if (const float target = mIsOn; mShown != target)
        Show(MoveTowards(mShown, target, Time::UnscaledDelta() / SWITCH_TIME));
}

void Toggle::Show(float amount) {
    mShown = amount;
    const float eased = glm::smoothstep(0.0f, 1.0f, amount);
    if (mMark)
        mMark->SetAlpha(eased);
    if (mKnob)
        mKnob->SetAnchors({eased, 0.5f}, {eased, 0.5f});
}
