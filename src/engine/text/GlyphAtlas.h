#pragma once

#include <memory>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/gpu/Texture.h"

/// Textures with the characters of all fonts. A texel holds the distance to the character's edge, which lies at 0.5,
/// so the same picture is sharp at every size and can be drawn fatter for bold text and outlines.
///
/// There is one page at first. When the pages are full, one on which nothing has been drawn in this frame is emptied,
/// and what is still shown on it comes back as it is drawn; a further page is made only when every page has served
/// in this frame. A character drawn from an older page moves to the one being filled, and the older pages are let go
/// in the next frame. So no character is ever left out, and the atlas holds one page but in a frame that fills it.
class GlyphAtlas {
public:
    /// Texels. About 30 characters fill a row of the 10: every character of every language the game speaks fills 6.
    static constexpr Int2 SIZE{2048, 1024};
    static constexpr int TEXELS_PER_EM = 72;
    static constexpr int REACH = 14;  ///< Texels from the edge at which the distance reads 0 outside and 1 inside.
    static constexpr int MOST_PAGES = 4;

    /// A character's place, good for as long as its page keeps the filling that it was written in.
    struct Place {
        int page = -1;
        int filling = -1;
        Rect uv;
    };

    static GlyphAtlas& Shared();

    /// Only while drawing. Takes tightly packed rows, the bottom one first, and gives their place; one that is never
    /// good when a single frame has drawn more characters than all the pages hold.
    Place Add(Int2 size, std::span<const std::uint8_t> distances);

    /// The page of that place, for drawing in this frame; null when the character has to be added again: its place
    /// is no longer good, or it lies on an older page.
    const Texture* Use(const Place& place);

    const std::shared_ptr<Texture>& Picture() const { return mPages[mCurrent].picture; }  ///< The page being filled.
    int PageCount() const;                                                                ///< That are held.
    int EmptyingCount() const { return mEmptyings; }  ///< Pages emptied for others since the start.

private:
    struct Page {
        std::shared_ptr<Texture> picture = std::make_shared<Texture>(SIZE, Texture::Format::Red);
        Int2 next{1, 1};
        int rowHeight = 0;
        int filling = 0;
        int64_t lastDrawnFrame = -1;
    };

    std::optional<Int2> Reserve(Page& page, Int2 size) const;
    Page* PageToFill();
    void LetOlderPagesGo();

    std::vector<Page> mPages = std::vector<Page>(1);
    int mCurrent = 0;
    int mFillings = 0;
    int mEmptyings = 0;
    int64_t mFrame = -1;  // of the last call
};
