/*
 * Adds to `Control` a single event, sent for the clicks that get through its check.
 */
#pragma once

#include "engine/widgets/controls/Control.h"

class Button final : public Control {
public:
    /// A file's "onClick".
    Event<>& Clicked() { return mClicked; }

    void Describe(Fields& fields) override;

private:
    void Act() override { mClicked.Send(); }

    Event<> mClicked;
};
