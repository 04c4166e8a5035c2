#pragma once

#include <memory>

#include "engine/math/Geometry.h"
#include "engine/render/gpu/Texture.h"

/// Where a picture lies on a texture.
struct TextureRegion {
    std::shared_ptr<const Texture> texture;
    Rect uv{{0, 0}, {1, 1}};
    bool isAlone = false;  ///< The texture holds nothing else.
};

/// Packs small pictures on shared textures, so that many of them are one draw call. Room is never given back.
class SpriteAtlas {
public:
    static SpriteAtlas& Shared();

    /// Pixels rasterised for each that a sprite asks for, from 0.25 to 1: fewer where the screen can never show them
    /// all. Pages are smaller to match. Sprites rasterised before keep their pictures.
    void SetSharpness(float share);
    float Sharpness() const { return mSharpness; }

    /// Takes straight alpha. A large picture gets a texture of its own.
    TextureRegion Add(const Bitmap& bitmap);

    /// A texture that holds this picture and nothing else. Takes straight alpha.
    static std::shared_ptr<Texture> TextureOf(const Bitmap& bitmap);

private:
    struct Shelf {
        std::shared_ptr<Texture> page;
        Int2 next{};  // where its free part starts
        int height = 0;
    };

    static constexpr int LARGEST_PAGE_SIDE = 2048;  // texels

    Shelf& ShelfFor(Int2 size);

    std::vector<Shelf> mShelves;
    float mSharpness = 1;
    int mPageSide = LARGEST_PAGE_SIDE;
};
