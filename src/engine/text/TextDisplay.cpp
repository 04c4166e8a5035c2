/*
 * Holds what the two kinds of text component share: the fields they describe and the setters of
 * their block. The setters change the block and then call OnContentChanged, but lay nothing out
 * themselves. The block finds the change by comparison when Layout is next called.
 */
#include "engine/text/TextDisplay.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/text/Font.h"

void TextDisplay::DescribeText(Fields& fields) {
    fields.Field("text", mBlock.text);
    fields.Field("font", mBlock.font);

    TextFormat& format = mBlock.format;
    fields.Field("size", format.size);
    fields.Field("shrink", format.shrink);
    fields.Field("align", format.align);
    fields.Field("lineHeight", format.lineHeight);
    fields.Field("wrap", format.wrap);
    fields.Field("bold", format.bold);
    fields.Field("markup", format.markup);
    fields.Field("paged", format.paged);

    TextPaint& paint = mBlock.paint;
    fields.Field("outline", paint.outline);
    fields.Field("outlineWidth", paint.outlineWidth);
    fields.Field("shadow", paint.shadow);
    fields.Field("shadowDrop", paint.shadowDrop);

    OPERATION_WITH(std::string, SetText);
}

void TextDisplay::SetText(std::string_view text) {
    // An equal text returns early, so the component is not told that its content changed.
    if (text == mBlock.text)
        return;
    mBlock.text = text;
    OnContentChanged();
}

void TextDisplay::SetFont(std::shared_ptr<Font> font) {
    mBlock.font = std::move(font);
    OnContentChanged();
}

void TextDisplay::SetMarkup(bool markup) {
    mBlock.format.markup = markup;
    OnContentChanged();
}

int TextDisplay::LayoutCount() {
    // Laid out first, so that a change still waiting is already in the count.
    Layout();
    return mBlock.LayoutCount();
}
