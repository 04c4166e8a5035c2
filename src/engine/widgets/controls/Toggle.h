#pragma once

#include "engine/widgets/controls/Control.h"

class CanvasGroup;
class ToggleGroup;

/// A switch, a check box, or with a group one of several choices.
/// In a file: "on", "onChanged", "group"; a "mark" that fades in when it is on; a "knob" that slides across its parent.
class Toggle final : public Control {
public:
    bool IsOn() const { return mIsOn; }
    void SetOn(bool on);         ///< Sends `Changed` if that is a change.
    void SetOnQuietly(bool on);  ///< Sends nothing.
    Event<bool>& Changed() { return mChanged; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void Act() override { SetOn(mGroup || !mIsOn); }
    void Switch(bool on, void (Toggle::*setOther)(bool));
    void Show(float amount);

    bool mIsOn = false;
    Event<bool> mChanged;
    Ref<ToggleGroup> mGroup;
    Ref<CanvasGroup> mMark;
    Ref<UiRect> mKnob;
    float mShown = 0;  // 0 is off, 1 is on
};

/// Stands above toggles of which one is on at a time. The player cannot switch that one off; code can.
class ToggleGroup final : public Component {};
