/*
 * Hands the glyph quads of its text block to the painter one by one, and asks for a new layout
 * when the content changes, because the preferred size is measured from that same block.
 */
#include "engine/widgets/graphics/Text.h"

#include "engine/render/materials/Material.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/graphics/Painter.h"

REGISTER_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    DescribeText(fields);
    fields.Field("color", Paint().color);
    fields.Field("alpha", Paint().color.a);
    fields.Field("material", mMaterial);
    fields.Field("blocksPointer", mBlocksPointer);
}

void Text::Draw(Painter& painter) {
    for (const GlyphQuad& quad : mBlock.Quads(GetRect().FittedRect(), mMaterial.get()))
        painter.Character(quad);
}

Rect Text::Box() {
    return GetRect().LocalRect();
}

void Text::OnContentChanged() {
    Widgets::InvalidateLayout();
}
