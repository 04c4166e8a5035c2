#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/widgets/input/PointerEvent.h"

/// Tells of a press on its object as it happens, where a button waits for the release.
class PressAndHold : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnDisable() override { Release(); }

private:
    void Release();

    Event<> mOnPress;
    Event<float> mOnHold;  // Each frame, with the share of `mHoldTime` that has passed.
    Event<> mOnRelease;
    float mHoldTime = 1;  // Seconds.

    std::optional<double> mPressTime;
};
