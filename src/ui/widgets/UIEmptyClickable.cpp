#include "ui/widgets/UIEmptyClickable.h"

#include "engine/scene/Describe.h"

REGISTER_COMPONENT(UIEmptyClickable);

void UIEmptyClickable::OnClick(const PointerEvent&) {
    if (const std::function<void()> action = mAction)  // a copy, as it may replace itself
        action();
}
