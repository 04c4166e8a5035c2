#pragma once

#include "engine/widgets/controls/Control.h"

class Button final : public Control {
public:
    /// A file's "onClick".
    Event<>& Clicked() { return mClicked; }

    /// As if the player had pressed it: nothing happens unless it takes input.
    void Click();

    void Describe(Fields& fields) override;
    void OnClick(const PointerEvent&) override { Click(); }

private:
    Event<> mClicked;
};
