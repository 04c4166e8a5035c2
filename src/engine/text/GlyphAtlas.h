#pragma once

#include <memory>

#include "engine/math/Geometry.h"
#include "engine/render/gpu/Texture.h"

/// One texture with the characters of all fonts. A texel holds the distance to the character's edge, which lies at
/// 0.5, so the same picture is sharp at every size and can be drawn fatter for bold text and outlines.
class GlyphAtlas {
public:
    /// Texels. About 30 characters fill a row of the 10: every character of every language the game speaks fills 6.
    static constexpr Int2 SIZE{2048, 1024};
    static constexpr int TEXELS_PER_EM = 72;
    static constexpr int REACH = 14;  ///< Texels from the edge at which the distance reads 0 outside and 1 inside.

    static GlyphAtlas& Shared();

    /// Only while drawing. Takes tightly packed rows, the bottom one first, and gives their texture coordinates:
    /// those of an empty place once the atlas is full.
    Rect Add(Int2 size, std::span<const std::uint8_t> distances);

    const std::shared_ptr<Texture>& Picture() const { return mPicture; }

private:
    std::shared_ptr<Texture> mPicture = std::make_shared<Texture>(SIZE, Texture::Format::Red);
    Int2 mNext{1, 1};
    int mRowHeight = 0;
};
