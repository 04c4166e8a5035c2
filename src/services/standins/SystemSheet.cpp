/*
 * Stops time and mutes the keys while the component is enabled, and undoes both when it is
 * disabled.
 */
#include "services/standins/SystemSheet.h"

#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(SystemSheet);

void SystemSheet::Describe(Fields& fields) {
    fields.Field("onBack", mOnBack);
}

void SystemSheet::OnEnable() {
    // Kept because the scale need not have been 1 before.
    mTimeScaleBefore = Time::Scale();
    Time::SetScale(0);
    Input::MuteKeys(true);
}

void SystemSheet::OnFrame() {
    const auto isBack = [](const InputEvent& event) {
        const auto* key = std::get_if<KeyEvent>(&event);
        return key && key->key == Key::Escape && key->down && !key->repeat;
    };
    // However many presses a frame holds, onBack is sent once, and a held key does not repeat it.
    if (std::ranges::any_of(Input::Events(), isBack))
        mOnBack.Send();
}

void SystemSheet::OnDisable() {
    Time::SetScale(mTimeScaleBefore);
    Input::MuteKeys(false);
}
