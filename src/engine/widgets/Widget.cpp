/*
 * Looks the rectangle up on first use and remembers it.
 */
#include "engine/widgets/Widget.h"

#include "engine/widgets/UiRect.h"

UiRect& Widget::GetRect() const {
    if (!mRect)
        mRect = &UiRect::Of(GetObject());
    return *mRect;
}
