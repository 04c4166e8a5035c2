#include "engine/text/GlyphAtlas.h"

#include "platform/Log.h"

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

Rect GlyphAtlas::Add(Int2 size, std::span<const std::uint8_t> distances) {
    if (mNext.x + size.x > SIZE.x) {
        mNext = {1, mNext.y + mRowHeight + 1};
        mRowHeight = 0;
    }
    if (mNext.y + size.y > SIZE.y) {
        Log::Warning("The glyph atlas is full: a character is left out");
        return {};
    }
    const Int2 origin = mNext;
    mPicture->Write({origin, size}, distances);
    mNext.x += size.x + 1;
    mRowHeight = std::max(mRowHeight, size.y);
    return {Vec2(origin) / Vec2(SIZE), Vec2(origin + size) / Vec2(SIZE)};
}
