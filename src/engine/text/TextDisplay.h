#pragma once

#include "engine/text/TextBlock.h"

class Fields;

/// What a `Text` of the interface and a `WorldText` can both do. `GetComponent<TextDisplay>()` finds either.
///
/// In a file: "text", "font", the members of `TextFormat` and those of `TextPaint`.
class TextDisplay {
public:
    const std::string& GetText() const { return mBlock.text; }
    void SetText(std::string_view text);
    void SetFont(std::shared_ptr<Font> font);  ///< None is the default font.
    const std::shared_ptr<Font>& GetFont() const { return mBlock.font; }

    const TextFormat& Format() const { return mBlock.format; }
    void SetMarkup(bool markup);

    TextPaint& Paint() { return mBlock.paint; }
    const TextPaint& Paint() const { return mBlock.paint; }

    int Page() const { return mBlock.page; }  ///< Of a paged text, counted from 1.
    void SetPage(int page) { mBlock.page = page; }
    int PageCount() { return Layout().PageCount(); }

    /// The text as it stands in its box. Vertices changed through this stay so until `LayoutCount` goes up.
    TextLayout& Layout() { return mBlock.LayOutIn(Box()); }
    int LayoutCount();
    void ResetLayout() { mBlock.Invalidate(); }

protected:
    ~TextDisplay() = default;

    virtual Rect Box() = 0;
    virtual void OnContentChanged() {}  ///< It may need another amount of room now.

    void DescribeText(Fields& fields);

    TextBlock mBlock;
};
