#include "engine/render/sprites/SpriteAtlas.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr float LEAST_SHARPNESS = 0.25f;
constexpr float SHARED_SHARE_OF_PAGE = 0.3125f;  // a larger picture gets a texture of its own
constexpr int LEVELS = 3;
constexpr int GUTTER = 1 << (LEVELS - 1);  // one pixel of the smallest level

Int2 RoundedUp(Int2 size, int step) {
    return (size + step - 1) / step * step;
}

/// The picture with its alpha multiplied in, `margin` from the corner of a larger one that repeats its edges.
Bitmap Prepared(const Bitmap& bitmap, Int2 size, int margin) {
    Bitmap prepared(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Int2 from = glm::clamp(Int2(x, y) - margin, Int2(0), bitmap.size - 1);
            const glm::ivec4 pixel = bitmap.At(from.x, from.y);
            prepared.At(x, y) = Pixel((Int3(pixel) * pixel.a + 127) / 255, pixel.a);
        }
    }
    return prepared;
}

}  // namespace

SpriteAtlas& SpriteAtlas::Shared() {
    static SpriteAtlas sAtlas;
    return sAtlas;
}

void SpriteAtlas::SetSharpness(float share) {
    mSharpness = std::clamp(share, LEAST_SHARPNESS, 1.0f);
    mShelves.clear();  // what was rasterised before keeps its pages
    // The power of two nearest to the largest side at this sharpness, so that about as many pages are made.
    mPageSide = LARGEST_PAGE_SIDE;
    while (mPageSide / 2 >= LARGEST_PAGE_SIDE * mSharpness / std::numbers::sqrt2_v<float>)
        mPageSide /= 2;
}

TextureRegion SpriteAtlas::Add(const Bitmap& bitmap) {
    if (std::max(bitmap.size.x, bitmap.size.y) > mPageSide * SHARED_SHARE_OF_PAGE)
        return {TextureOf(bitmap), {{0, 0}, {1, 1}}, true};

    const Int2 size = RoundedUp(bitmap.size + 2 * GUTTER, GUTTER);
    Shelf& shelf = ShelfFor(size);
    shelf.page->Write(shelf.next, Prepared(bitmap, size, GUTTER));
    const Vec2 corner = shelf.next + GUTTER;
    shelf.next.x += size.x;
    const auto side = static_cast<float>(mPageSide);
    return {shelf.page, {corner / side, (corner + Vec2(bitmap.size)) / side}};
}

std::shared_ptr<Texture> SpriteAtlas::TextureOf(const Bitmap& bitmap) {
    auto texture = std::make_shared<Texture>(bitmap.size);
    texture->Write({0, 0}, Prepared(bitmap, bitmap.size, 0));
    return texture;
}

SpriteAtlas::Shelf& SpriteAtlas::ShelfFor(Int2 size) {
    constexpr int HEIGHT_STEP = 32;  // pictures of nearly the same height share a shelf
    const int height = RoundedUp(size, HEIGHT_STEP).y;
    for (Shelf& shelf : mShelves) {
        if (shelf.height >= height && shelf.height <= 2 * height && shelf.next.x + size.x <= mPageSide)
            return shelf;
    }
    const int top = mShelves.empty() ? mPageSide : mShelves.back().next.y + mShelves.back().height;
    if (top + height <= mPageSide)
        return mShelves.emplace_back(Shelf{mShelves.back().page, {0, top}, height});
    auto page = std::make_shared<Texture>(Int2(mPageSide), Texture::Format::Rgba, LEVELS);
    return mShelves.emplace_back(Shelf{std::move(page), {0, 0}, height});
}
