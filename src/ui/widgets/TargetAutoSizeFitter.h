#pragma once

#include "engine/widgets/Widget.h"

/// Gives another rectangle its own width, its own height or both.
class TargetAutoSizeFitter : public Widget {
public:
    void Describe(Fields& fields) override;
    void Arrange() override;

private:
    Ref<UiRect> mTargetRectTransform;
    bool mAutoWidth = false;
    bool mAutoHeight = false;
};
