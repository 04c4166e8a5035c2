#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "platform/Log.h"

namespace {

/// The rows with a border of one empty texel, so that a character never blends with what a page held before.
std::vector<std::uint8_t> Framed(Int2 size, std::span<const std::uint8_t> distances) {
    const int width = size.x + 2;
    std::vector<std::uint8_t> framed(static_cast<size_t>(width * (size.y + 2)), 0);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(distances.begin() + y * size.x, size.x, framed.begin() + (y + 1) * width + 1);
    return framed;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

std::optional<Int2> GlyphAtlas::Reserve(Page& page, Int2 size) const {
    if (page.next.x + size.x + 1 > SIZE.x) {
        page.next = {1, page.next.y + page.rowHeight + 1};
        page.rowHeight = 0;
    }
    if (page.next.y + size.y + 1 > SIZE.y)
        return std::nullopt;
    const Int2 origin = page.next;
    page.next.x += size.x + 1;
    page.rowHeight = std::max(page.rowHeight, size.y);
    return origin;
}

int GlyphAtlas::PageCount() const {
    return static_cast<int>(std::ranges::count_if(mPages, [](const Page& page) { return page.picture != nullptr; }));
}

// Nothing is drawn from a page but the one being filled once a frame has passed, as what is drawn moves to that one.
void GlyphAtlas::LetOlderPagesGo() {
    if (mFrame == Time::Frame())
        return;
    mFrame = Time::Frame();
    for (int index = 0; index < std::ssize(mPages); ++index)
        if (index != mCurrent && mPages[index].picture)
            mPages[index] = {nullptr, {1, 1}, 0, ++mFillings, -1};
}

// The page drawn from the longest ago, emptied, unless it served in this very frame: what this frame has drawn has to
// stay where it is until the frame is shown.
GlyphAtlas::Page* GlyphAtlas::PageToFill() {
    const auto oldest = std::ranges::min_element(mPages, {}, &Page::lastDrawnFrame);
    if (oldest->lastDrawnFrame != Time::Frame()) {
        std::shared_ptr<Texture> picture = oldest->picture;
        if (!picture)
            picture = std::make_shared<Texture>(SIZE, Texture::Format::Red);
        *oldest = {std::move(picture), {1, 1}, 0, ++mFillings, -1};
        ++mEmptyings;
        mCurrent = static_cast<int>(oldest - mPages.begin());
        return &*oldest;
    }
    if (mPages.size() == MOST_PAGES)
        return nullptr;
    mCurrent = static_cast<int>(mPages.size());
    mPages.emplace_back().filling = ++mFillings;
    return &mPages.back();
}

GlyphAtlas::Place GlyphAtlas::Add(Int2 size, std::span<const std::uint8_t> distances) {
    LetOlderPagesGo();
    Page* page = &mPages[mCurrent];
    std::optional<Int2> origin = size.x + 2 <= SIZE.x && size.y + 2 <= SIZE.y ? Reserve(*page, size) : std::nullopt;
    if (!origin && size.x + 2 <= SIZE.x && size.y + 2 <= SIZE.y && (page = PageToFill()))
        origin = Reserve(*page, size);
    if (!origin) {
        Log::Warning("The glyph atlas is full: a character is left out");
        return {};
    }
    page->picture->Write({*origin - 1, size + 2}, Framed(size, distances));
    return {mCurrent, page->filling, {Vec2(*origin) / Vec2(SIZE), Vec2(*origin + size) / Vec2(SIZE)}};
}

const Texture* GlyphAtlas::Use(const Place& place) {
    LetOlderPagesGo();
    if (place.page < 0 || place.page >= PageCount() || mPages[place.page].filling != place.filling)
        return nullptr;
    // What is drawn gathers on the page that is being filled, so that the older ones fall out of use.
    Page& page = mPages[place.page];
    if (place.page != mCurrent && page.lastDrawnFrame != Time::Frame())
        return nullptr;
    page.lastDrawnFrame = Time::Frame();
    return page.picture.get();
}
