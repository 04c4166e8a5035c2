#pragma once

#include "engine/widgets/controls/Control.h"

/// A number chosen by dragging sideways. In a file: "min", "max", "value", "wholeNumbers", "onChanged"; a "handle" that
/// travels across its parent, and a "fill" whose right anchor follows it.
class Slider final : public Control, public DragHandler {
public:
    float Value() const { return mValue; }
    void SetValue(float value);         ///< Clamped to the range. Sends `Changed` if that is a change.
    void SetValueQuietly(float value);  ///< Sends nothing.
    Event<float>& Changed() { return mChanged; }

    void Describe(Fields& fields) override;
    void OnCreate() override { SetValueQuietly(mValue); }
    void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

private:
    void MoveTo(Vec2 screenPoint);

    float mMin = 0;
    float mMax = 1;
    float mValue = 0;
    bool mWholeNumbers = false;
    Event<float> mChanged;
    Ref<UiRect> mHandle;
    Ref<UiRect> mFill;
};
