#pragma once

#include <memory>

#include "engine/math/Geometry.h"
#include "engine/render/gpu/Texture.h"

/// Where a picture lies on a texture.
struct TextureRegion {
    std::shared_ptr<const Texture> texture;
    Rect uv{{0, 0}, {1, 1}};
};

/// Packs small pictures on shared textures, so that many of them are one draw call. Room is never given back.
class SpriteAtlas {
public:
    static SpriteAtlas& Shared();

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

    Shelf& ShelfFor(Int2 size);

    std::vector<Shelf> mShelves;
};
