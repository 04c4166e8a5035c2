#include "engine/widgets/graphics/Text.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/graphics/Painter.h"

REGISTER_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    DescribeText(fields);
    fields.Field("blocksPointer", mBlocksPointer);
}

void Text::Draw(Painter& painter) {
    for (const GlyphQuad& quad : mBlock.Quads(GetRect().FittedRect()))
        painter.Character(quad);
}

Rect Text::Box() {
    return GetRect().LocalRect();
}

void Text::OnContentChanged() {
    Widgets::InvalidateLayout();
}
