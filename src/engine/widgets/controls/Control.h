#pragma once

#include "engine/scene/Event.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/input/PointerEvent.h"

/// A widget that can be pressed anywhere in its rectangle. It gives under the finger and springs back, and turns grey
/// when it is not interactable; neither touches its transform or its colours. In a file: "interactable", "give".
class Control : public Widget, public PressHandler {
public:
    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable) { mInteractable = interactable; }

    /// It is live and interactable, and nothing above it says otherwise.
    bool TakesInput() const;

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void HandDown(Inherited& inherited) const override;
    bool CatchesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    /// 1 when held down, 0 at rest, a little below as it springs back.
    float Depth() const;

    bool mInteractable = true;
    float mGive = 0.07f;  // the share of its size that it loses when held; 0 for a backdrop, which never changes
    bool mIsHeld = false;
    std::optional<double> mReleaseTime;
};
