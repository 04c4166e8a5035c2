#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerEvent.h"

/// Lets the logo give under a finger and wobble back.
class LogoFx : public Component, public PressHandler {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { mPushed = false; }

private:
    // Of `mCurValue`, a second.
    float mScaleDownSpeed = 1;
    float mScaleUpSpeed = 1;
    float mInitialPush = 0.2f;
    Curve mScale;

    float mCurValue = 1;  // 0 when it is pressed right down, 1 at rest
    bool mPushed = false;
};
