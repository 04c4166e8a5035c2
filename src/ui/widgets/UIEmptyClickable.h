#pragma once

#include <functional>

#include "engine/widgets/Widget.h"
#include "engine/widgets/input/PointerEvent.h"

/// An unseen rectangle that runs an action when it is clicked.
class UIEmptyClickable : public Widget, public PressHandler {
public:
    void SetListener(std::function<void()> action) { mAction = std::move(action); }

    bool CatchesPointer() const override { return true; }
    void OnClick(const PointerEvent& event) override;

private:
    std::function<void()> mAction;
};
