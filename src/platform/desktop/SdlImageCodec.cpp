/*
 * Converts between encoded images in memory and `Bitmap`, with SDL surfaces in between. Both
 * decoders read the bytes through a stream and hand the surface to `ToBitmap`, which brings it to
 * one pixel format and copies it row by row from the bottom up; the encoder copies the other way.
 * A failure in SDL gives an empty result.
 */
#include <algorithm>
#include <memory>

#include <SDL_image.h>

#include "platform/ImageCodec.h"

namespace {

// A `unique_ptr` does not call its deleter for null, so the result of a failed SDL call can be
// wrapped before it is checked.
struct Release {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Surface = std::unique_ptr<SDL_Surface, Release>;
using Stream = std::unique_ptr<SDL_RWops, Release>;

// The stream refers to the bytes without copying them, so they must outlive it.
Stream Reading(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

/// A surface keeps its top row first.
Pixel* RowFromBottom(const SDL_Surface& surface, int y) {
    // The pitch counts bytes and can be more than the row's pixels take, hence the step in `char`.
    // In a surface 3 high, `y` 0 is its row 2.
    return reinterpret_cast<Pixel*>(static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch);
}

std::optional<Bitmap> ToBitmap(const Surface& decoded) {
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba)
        return std::nullopt;
    Bitmap bitmap({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(RowFromBottom(*rgba, y), rgba->w, &bitmap.At(0, y));
    return bitmap;
}

}  // namespace

std::optional<Bitmap> ImageCodec::RasteriseSvg(std::string_view svg, glm::ivec2 size) {
    const Stream stream = Reading(svg);
    // The loader leaks when it is handed something else.
    if (!stream || !IMG_isSVG(stream.get()))
        return std::nullopt;
    return ToBitmap(Surface(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y)));
}

std::optional<Bitmap> ImageCodec::DecodePng(std::string_view bytes) {
    const Stream stream = Reading(bytes);
    return ToBitmap(Surface(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr));
}

std::optional<std::string> ImageCodec::EncodePng(const Bitmap& bitmap) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.size.x, bitmap.size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface || bitmap.pixels.empty())
        return std::nullopt;
    for (int y = 0; y < bitmap.size.y; ++y)
        std::copy_n(&bitmap.At(0, y), bitmap.size.x, RowFromBottom(*surface, y));

    // SDL has no stream that grows, so there is room for a picture that does not compress at all.
    constexpr std::size_t ROOM_FOR_HEADERS = 4096;
    // With pixels of 4 bytes, a 100x100 picture gets 10000 * 6 + 4096 = 64096 bytes.
    std::string bytes(bitmap.pixels.size() * (sizeof(Pixel) + 2) + ROOM_FOR_HEADERS, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    // The 0 leaves the stream open: its position is still needed as the file's length, and
    // `Release` closes it.
    if (!stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        return std::nullopt;
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}
