#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/render/sprites/SpriteAtlas.h"

/// A picture written as SVG and rasterised when it is first drawn. Its `<svg>` tag says all there is to set:
///
///     width="200" height="120"    its size, in the units of a canvas
///     data-pivot="0.5 0"          the point that sits on its object in a scene; the middle by default
///     data-border="40 50 40 40"   left, bottom, right, top: what nine-slice drawing does not stretch
///     data-density="2"            pixels rasterised for a unit; 1 by default
class Sprite : public Asset {
public:
    static constexpr std::string_view EXTENSIONS[] = {".svg"};
    static std::shared_ptr<Sprite> FromFile(const std::filesystem::path& file);

    /// Throws `std::invalid_argument` when the tag makes no sense.
    explicit Sprite(std::string svg);
    ~Sprite() override;
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    /// Lets the sprites that hold a texture of their own (too large for the atlas, or read whole by a shader) give it
    /// back when they have not been drawn since that frame of `Rendering::FramesDrawn`. They are rasterised again when
    /// next drawn. Not while drawing.
    static void LetGoOfOwnTexturesNotDrawnSince(std::uint64_t frame);

    /// Plain white, on the same texture as the other small sprites.
    static const Sprite& Solid();

    Vec2 Size() const { return mSize; }
    Vec2 Pivot() const { return mPivot; }
    Vec4 Border() const { return mBorder; }

    // Only while drawing.
    const TextureRegion& Region() const;
    const std::shared_ptr<Texture>& WholeTexture() const;  ///< For a shader that reads it from 0 to 1.

private:
    Bitmap Rasterise() const;
    void ListAsHoldingItsOwn() const;

    std::string mSvg;
    Vec2 mSize{};
    Vec2 mPivot{};
    Vec4 mBorder{};
    Int2 mPixels{};
    mutable std::optional<TextureRegion> mRegion;
    mutable std::shared_ptr<Texture> mWholeTexture;
    mutable std::uint64_t mDrawnInFrame = 0;
    mutable bool mIsListed = false;  // among those that hold a texture of their own
};
