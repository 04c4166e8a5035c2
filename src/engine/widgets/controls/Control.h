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

    bool IsHeld() const { return mIsHeld; }

    /// It is live and interactable, and nothing above it says otherwise.
    bool TakesInput() const;

    /// As if the player had clicked it: nothing happens unless it takes input.
    void Click();

    /// Sent for each click that counts, before the control acts. It is for feedback, which so outlasts the clearing
    /// of a button's listeners.
    Event<>& Used() { return mUsed; }

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void HandDown(Inherited& inherited) const override;
    bool CatchesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent&) override { Click(); }

protected:
    virtual void Act() {}

private:
    /// 1 when held down, 0 at rest, a little below as it springs back.
    float Depth() const;

    bool mInteractable = true;
    float mGive = 0.07f;  // the share of its size that it loses when held; 0 for a backdrop, which never changes
    Event<> mUsed;
    bool mIsHeld = false;
    std::optional<double> mReleaseTime;
};
