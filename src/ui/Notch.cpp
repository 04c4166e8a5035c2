#include "ui/Notch.h"

#include "engine/input/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiRect.h"

void MoveBelowNotch(SceneObject* panel) {
    const float gap = static_cast<float>(Screen::Height()) - Screen::SafeArea().max.y;
    if (!panel || gap <= 0)
        return;
    // In the canvas's units, since one that has never been shown does not have its scale yet.
    UiRect& rect = UiRect::Of(*panel);
    rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, gap / Canvas::Scale()));
}
