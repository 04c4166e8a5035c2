/*
 * Copies this widget's size to the target whenever Arrange is called, one axis at a time.
 */
#include "ui/widgets/TargetAutoSizeFitter.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/UiRect.h"

REGISTER_COMPONENT(TargetAutoSizeFitter);

void TargetAutoSizeFitter::Describe(Fields& fields) {
    FIELD(mTargetRectTransform);
    FIELD(mAutoWidth);
    FIELD(mAutoHeight);
}

void TargetAutoSizeFitter::Arrange() {
    if (!mTargetRectTransform)
        return;
    const Vec2 size = GetRect().Size();
    // An axis that is switched off keeps whatever size the target has.
    if (mAutoWidth)
        mTargetRectTransform->SetWidth(size.x);
    if (mAutoHeight)
        mTargetRectTransform->SetHeight(size.y);
}
