/*
 * Narrows the inherited clip to its overlap with the object's own screen rectangle, so nested
 * clips can only shrink it.
 */
#include "engine/widgets/Clip.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/UiRect.h"

REGISTER_COMPONENT(Clip);

void Clip::HandDown(Inherited& inherited) const {
    const Rect own = GetRect().ScreenRect();
    const Rect outer = inherited.clip.value_or(own);
    inherited.clip = {glm::max(own.min, outer.min), glm::min(own.max, outer.max)};
}
