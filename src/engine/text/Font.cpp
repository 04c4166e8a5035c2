/*
 * Measures characters and draws their distance pictures with FreeType. `Read` opens the face and
 * must come before any glyph is asked for. `GlyphOf` measures a character once and keeps the
 * result; `UvOf` renders it when it is first drawn, and again when the atlas no longer has it.
 * Both go through `Face::Load`, so the quad and the picture show the same emboldened outline.
 */
#include "engine/text/Font.h"

#include <filesystem>

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftoutln.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/text/GlyphAtlas.h"

namespace {

constexpr const char* SYSTEM_FONTS = "/usr/share/fonts/truetype";
constexpr float TEXELS_PER_EM = GlyphAtlas::TEXELS_PER_EM;
constexpr float STEPS_PER_TEXEL = 64;  // FreeType counts in 26.6 fixed point

float ToEms(FT_Pos steps) {
    return static_cast<float>(steps) / STEPS_PER_TEXEL / TEXELS_PER_EM;
}

/// The texels that FreeType will cover with the distances of this outline.
Rect QuadAround(const FT_Outline& outline) {
    // A blank such as the space has no points; its empty quad makes `HasInk` false, and `UvOf`
    // then renders nothing.
    if (outline.n_points == 0)
        return {};
    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    // Rounds outwards to whole texels before adding the reach: a box from 100 to 200 steps is 1.56
    // to 3.13 texels and becomes 1 to 4.
    const Vec2 min = glm::floor(Vec2(box.xMin, box.yMin) / STEPS_PER_TEXEL) - float{GlyphAtlas::REACH};
    const Vec2 max = glm::ceil(Vec2(box.xMax, box.yMax) / STEPS_PER_TEXEL) + float{GlyphAtlas::REACH};
    return {min / TEXELS_PER_EM, max / TEXELS_PER_EM};
}

std::vector<std::uint8_t> RowsFromBottom(const FT_Bitmap& bitmap) {
    std::vector<std::uint8_t> rows;
    // The bitmap starts with its top row. `pitch` is the distance between rows and can exceed
    // `width`, so the padding is left out.
    for (int y = static_cast<int>(bitmap.rows) - 1; y >= 0; --y)
        rows.insert(rows.end(), bitmap.buffer + y * bitmap.pitch, bitmap.buffer + y * bitmap.pitch + bitmap.width);
    return rows;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Pos embolden = 0;

    // Closes the face along with the library.
    ~Face() { FT_Done_FreeType(library); }

    /// Null when the face is damaged there.
    FT_GlyphSlot Load(unsigned index) const {
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
            return nullptr;
        FT_Outline& outline = face->glyph->outline;
        FT_Outline_Embolden(&outline, embolden);
        // Emboldening grows the outline to the right and upwards; moving it back by half spreads
        // the growth evenly around the original.
        FT_Outline_Translate(&outline, -embolden / 2, -embolden / 2);
        return face->glyph;
    }
};

Font::Font() : mFace(std::make_unique<Face>()) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
    return Resources::Load<Font>("Fonts/Default");
}

std::filesystem::path Font::File() const {
    return std::filesystem::path(SYSTEM_FONTS) / mFile;
}

void Font::Describe(Fields& fields) {
    fields.Field("file", mFile);
    fields.Field("embolden", mEmbolden);
    fields.Field("sprites", mSprites);
}

void Font::Read(const DataValue& data) {
    Asset::Read(data);
    const std::filesystem::path path = File();
    // Each call needs the one before it, and the first nonzero result, FreeType's sign of an
    // error, ends the chain.
    if (FT_Init_FreeType(&mFace->library) || FT_New_Face(mFace->library, path.c_str(), 0, &mFace->face) ||
        FT_Set_Pixel_Sizes(mFace->face, 0, GlyphAtlas::TEXELS_PER_EM))
        data.Fail("cannot read the font " + path.string());

    const FT_Int reach = GlyphAtlas::REACH;
    // The spread must equal the margin that `QuadAround` adds, or picture and quad would differ in
    // size.
    FT_Property_Set(mFace->library, "bsdf", "spread", &reach);
    mFace->embolden = std::lround(mEmbolden * TEXELS_PER_EM * STEPS_PER_TEXEL);
    if (const FT_GlyphSlot capital = mFace->Load(FT_Get_Char_Index(mFace->face, 'H')))
        mCapHeight = ToEms(capital->metrics.horiBearingY);
}

const Glyph& Font::GlyphOf(char32_t code) const {
    // An entry stays where it is when the map grows, so the returned reference remains good. A
    // glyph that fails to load is kept too, with no advance and no ink.
    const auto [entry, isNew] = mGlyphs.try_emplace(code);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.index = FT_Get_Char_Index(mFace->face, code);
        glyph.isMissing = glyph.index == 0;
        if (const FT_GlyphSlot slot = mFace->Load(glyph.index)) {
            glyph.advance = ToEms(slot->advance.x);
            glyph.quad = QuadAround(slot->outline);
        }
    }
    return glyph;
}

const Sprite* Font::InlineSprite(size_t index) const {
    return index < mSprites.size() ? mSprites[index].get() : nullptr;
}

Font::Picture Font::UvOf(const Glyph& glyph) const {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    if (!glyph.HasInk())
        return {atlas.Picture().get(), {}};
    if (const Texture* page = glyph.place ? atlas.Use(*glyph.place) : nullptr)
        return {page, glyph.place->uv};

    // Distances are taken from a bitmap: taken from the outline they are slow, and wrong where contours overlap.
    glyph.place.emplace();
    const FT_GlyphSlot slot = mFace->Load(glyph.index);
    // Zero means success, so the distances are made only from a finished bitmap. That bitmap
    // belongs to the face and is overwritten by the next load, hence the copy. On failure the
    // empty place set above remains for the lines below.
    if (slot && !FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) && !FT_Render_Glyph(slot, FT_RENDER_MODE_SDF))
        glyph.place = atlas.Add(Int2(slot->bitmap.width, slot->bitmap.rows), RowsFromBottom(slot->bitmap));
    const Texture* page = atlas.Use(*glyph.place);
    return {page ? page : atlas.Picture().get(), glyph.place->uv};
}
