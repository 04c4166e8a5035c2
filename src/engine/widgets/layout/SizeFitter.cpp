/*
 * Sets the width, the height or both to the first size that a widget on the same object prefers,
 * within the bounds; when none has a preference, the rectangle stays as it is.
 */
#include "engine/widgets/layout/SizeFitter.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/UiRect.h"

REGISTER_COMPONENT(SizeFitter);

void SizeFitter::Describe(Fields& fields) {
    fields.Field("width", mWidth);
    fields.Field("height", mHeight);
    fields.Field("min", mMin);
    fields.Field("max", mMax);
}

void SizeFitter::Arrange() {
    UiRect& rect = GetRect();
    // A fitted width is measured against its upper bound, since the current width is only the
    // result of the last fitting.
    const std::optional<Vec2> wanted = ContentSize(mWidth ? mMax.x : rect.FittedRect().Size().x);
    if (!wanted)
        return;
    const Vec2 size = glm::clamp(*wanted, mMin, mMax);
    if (mWidth)
        rect.SetWidth(size.x);
    if (mHeight)
        rect.SetHeight(size.y);
}

std::optional<Vec2> SizeFitter::ContentSize(float width) const {
    for (const auto& component : GetObject().Components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (const std::optional<Vec2> size = widget ? widget->PreferredSize(width) : std::nullopt)
            return size;
    }
    return std::nullopt;
}
