#pragma once

#include "engine/math/Math.h"
#include "ui/tutorials/TutorialOverlay.h"

class Canvas;
class UiRect;

/// Points a player who is stuck to the hint button, and covers everything else. `TutorialController` starts and ends
/// it.
class PowerTutorialController final : public TutorialOverlay {
public:
    static inline Ref<PowerTutorialController> sInstance;

    bool IsButtonShown() const;
    void Show();
    void Complete();

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }
    void OnFrame() override;

private:
    Vec2 ButtonPlace() const;

    Ref<UiRect> mPowerButtonTransform;
    Ref<Canvas> mGraphicsRaycasterSkip;  // lifts the button over the shade
};
