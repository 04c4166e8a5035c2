/*
 * Keeps a picture in OpenGL storage of fixed size, with smaller levels when asked for. The first
 * Bind, whether for drawing or for writing, allocates the storage and blanks it, so parts that are
 * never written read as zero. Writing from bytes fills the first level alone; writing a bitmap
 * also halves it on the processor for each further level. Each write goes through WriteLevel,
 * which needs the texture bound on the active unit.
 */
#include "engine/render/gpu/Texture.h"

#include <algorithm>
#include <cassert>

#include <GLES3/gl3.h>

namespace {

// Textures are filled in the middle of drawing, so that happens on a unit which no shader reads.
constexpr int WRITING_UNIT = 15;
// 65536 pixels: a texture 1024 wide is blanked 64 rows at a time.
constexpr int BLANK_BAND_PIXELS = 1 << 16;

// Averages blocks of 2 by 2 pixels. An odd last row or column is dropped, so a width of 5 gives 2.
Bitmap Halved(const Bitmap& full) {
    Bitmap half(full.size / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const auto at = [&](int dx, int dy) { return glm::ivec4(full.At(2 * x + dx, 2 * y + dy)); };
            // Summed as integers, since four bytes can exceed 255. Adding 2 rounds to nearest: 1,
            // 2, 2 and 2 make 7, and 9 / 4 is 2 where 7 / 4 would be 1.
            half.At(x, y) = (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4;
        }
    }
    return half;
}

}  // namespace

Texture::Texture(Int2 size, Format format, int levels) : mSize(size), mFormat(format), mLevels(levels) {}

void Texture::Write(PixelRect rect, std::span<const std::uint8_t> bytes) {
    assert(std::ssize(bytes) >= rect.size.x * rect.size.y * (mFormat == Format::Rgba ? 4 : 1));
    Bind(WRITING_UNIT);
    WriteLevel(0, rect, bytes.data());
}

void Texture::Write(Int2 origin, const Bitmap& bitmap) {
    assert(mFormat == Format::Rgba);
    Bind(WRITING_UNIT);
    WriteLevel(0, {origin, bitmap.size}, bitmap.pixels.data());
    Bitmap smaller;
    for (int level = 1; level < mLevels; ++level) {
        smaller = Halved(level == 1 ? bitmap : smaller);
        // The place shrinks with the picture: a 32-pixel square at 64 goes to 16 on level 2, 8
        // pixels wide. An origin that does not halve evenly is rounded down and would drift from
        // its pixels.
        WriteLevel(level, {origin >> level, smaller.size}, smaller.pixels.data());
    }
}

void Texture::Bind(int unit) const {
    // Asked before Get creates the name; otherwise the storage would never be allocated.
    const bool isNew = !mName.Exists();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, mName.Get());
    if (isNew)
        Allocate();
}

void Texture::Allocate() const {
    // This storage is immutable: its size, format and levels cannot change later, only its pixels.
    glTexStorage2D(GL_TEXTURE_2D, mLevels, mFormat == Format::Rgba ? GL_RGBA8 : GL_R8, mSize.x, mSize.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mLevels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Cleared a band of rows at a time: a whole blank page would cost as much memory again, if only for a moment.
    const int bandHeight = std::clamp(BLANK_BAND_PIXELS / mSize.x, 1, mSize.y);
    // Made once and reused for the smaller levels, which are no wider. It has four bytes a pixel,
    // more than enough for a Red texture too.
    const Bitmap blank(Int2(mSize.x, bandHeight));
    for (int level = 0; level < mLevels; ++level) {
        // A side stops at 1 while the other goes on halving: 8 by 2 has levels 4 by 1, 2 by 1 and
        // 1 by 1.
        const Int2 size = glm::max(mSize >> level, 1);
        for (int y = 0; y < size.y; y += bandHeight)
            WriteLevel(level, {{0, y}, {size.x, std::min(bandHeight, size.y - y)}}, blank.pixels.data());
    }
}

void Texture::WriteLevel(int level, PixelRect rect, const void* bytes) const {
    // Rows are packed without gaps. By default OpenGL expects each to start at a multiple of 4
    // bytes, which would skew a Red picture 5 pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, rect.origin.x, rect.origin.y, rect.size.x, rect.size.y,
                    mFormat == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, bytes);
}
