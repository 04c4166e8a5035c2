#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Geometry.h"
#include "engine/text/GlyphAtlas.h"

class Sprite;

/// The shape of one character. Lengths are in ems, from the pen on the baseline.
struct Glyph {
    unsigned index = 0;  ///< In its face.
    float advance = 0;
    Rect quad;               ///< The ink and the reach of its distances around it; empty for a blank.
    bool isMissing = false;  ///< This is the face's shape for characters it does not have.
    mutable std::optional<GlyphAtlas::Place> place;

    bool HasInk() const { return quad.max.x > quad.min.x; }
};

/// A typeface and the sprites that can stand in its lines. As a resource:
///
///     { "file": "comfortaa/Comfortaa-Bold.ttf", "embolden": 0.02, "sprites": ["Sprites/UI/Star"] }
///
/// The file lies in the system's TrueType folder; `embolden` is in ems; `<sprite=N>` counts from 0.
class Font : public Asset {
public:
    Font();
    ~Font() override;

    /// "Fonts/Default", which a text uses unless it names another.
    static std::shared_ptr<Font> Default();

    std::filesystem::path File() const;

    bool Has(char32_t code) const { return !GlyphOf(code).isMissing; }
    const Glyph& GlyphOf(char32_t code) const;
    float CapHeight() const { return mCapHeight; }   ///< Ems
    const Sprite* InlineSprite(size_t index) const;  ///< Null when there is none.

    /// Where the glyph lies in the `GlyphAtlas`, good for this frame. Only while drawing.
    struct Picture {
        const Texture* page;
        Rect uv;
    };
    Picture UvOf(const Glyph& glyph) const;

    void Describe(Fields& fields) override;
    void Read(const DataValue& data) override;

private:
    struct Face;

    std::string mFile;
    float mEmbolden = 0;
    std::unique_ptr<Face> mFace;
    std::vector<std::shared_ptr<Sprite>> mSprites;
    float mCapHeight = 0;
    mutable std::unordered_map<char32_t, Glyph> mGlyphs;
};
