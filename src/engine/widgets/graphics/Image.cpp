/*
 * Draws a texture, a sprite or a rounded box through the painter. Draw settles the rectangle and
 * the cut for a partial fill, then DrawWhole picks the kind of picture, so each kind can be filled
 * in the same ways. The cuts are half planes handed to the painter before the shapes they apply
 * to.
 */
#include "engine/widgets/graphics/Image.h"

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/graphics/Painter.h"

REGISTER_COMPONENT(Image);

namespace {

constexpr Color LIP_TINT{0.76f, 0.72f, 0.80f};
constexpr float GLOSS_ALPHA = 0.22f;
constexpr float GLOSS_INSET = 0.11f;  // these three are shares of the box's shorter side
constexpr float GLOSS_DROP = 0.07f;
constexpr float GLOSS_HEIGHT = 0.32f;

/// The side that a hand pointing `turns` round from twelve o'clock has already swept.
HalfPlane SweptSide(Vec2 centre, float turns, float direction) {
    // The normal points into the kept side. A quarter turn clockwise gives (0, 1), the upper side,
    // which with the right half leaves the upper right quarter.
    const float angle = 2 * PI * turns;
    return {centre, {-std::cos(angle) * direction, std::sin(angle)}};
}

HalfPlane FilledSide(Rect rect, FillFrom from, float fill) {
    // A rectangle 200 wide filled 0.25 from the right keeps its last 50 units.
    const Vec2 reach = rect.Size() * fill;
    switch (from) {
        case FillFrom::Right: return {rect.max - reach, {1, 0}};
        case FillFrom::Bottom: return {rect.min + reach, {0, -1}};
        case FillFrom::Top: return {rect.max - reach, {0, 1}};
        default: return {rect.min + reach, {-1, 0}};
    }
}

}  // namespace

void Image::Describe(Fields& fields) {
    fields.Field("sprite", mSprite);
    fields.Field("color", mColor);
    fields.Field("alpha", mColor.a);
    fields.Field("stretch", mStretch);
    PROPERTY("fill", Fill, SetFill);
    fields.Field("fillFrom", mFillFrom);
    fields.Field("radius", mRadius);
    fields.Field("stroke", mStroke);
    fields.Field("blur", mBlur);
    fields.Field("lip", mLip);
    fields.Field("lipColor", mLipColor);
    fields.Field("gloss", mGloss);
    fields.Field("blocksPointer", mBlocksPointer);
}

void Image::Draw(Painter& painter) {
    if (mFill <= 0 || mColor.a <= 0)
        return;
    const Rect rect = PictureRect();
    if (mFill >= 1) {
        DrawWhole(painter, rect);
    } else if (mFillFrom == FillFrom::Clockwise || mFillFrom == FillFrom::CounterClockwise) {
        DrawSwept(painter, rect);
    } else {
        painter.KeepOnly({FilledSide(rect, mFillFrom, mFill)});
        DrawWhole(painter, rect);
    }
}

Rect Image::PictureRect() const {
    const Rect rect = GetRect().FittedRect();
    // Only a plain sprite keeps its proportions; a texture, a box, a bordered sprite or a
    // stretched one takes the whole rectangle.
    if (!mSprite || mTexture || mStretch || mSprite->Border() != Vec4{})
        return rect;
    const Vec2 scale = rect.Size() / mSprite->Size();
    // The smaller scale fits both ways: a 64 by 64 sprite in 300 by 100 becomes 100 by 100,
    // centred.
    const Vec2 half = mSprite->Size() * std::min(scale.x, scale.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

// A half at a time, because the painter cuts only convex shapes.
void Image::DrawSwept(Painter& painter, Rect rect) const {
    const float direction = mFillFrom == FillFrom::Clockwise ? 1 : -1;
    const HalfPlane firstHalf{rect.Center(), {direction, 0}};
    const HalfPlane secondHalf{rect.Center(), {-direction, 0}};
    if (mFill > 0.5f) {
        painter.KeepOnly({firstHalf});
        DrawWhole(painter, rect);
    }
    // This replaces the first cut. At 0.75 clockwise the right half is already drawn whole, and
    // the second half adds its lower quarter.
    painter.KeepOnly({mFill > 0.5f ? secondHalf : firstHalf, SweptSide(rect.Center(), mFill, direction)});
    DrawWhole(painter, rect);
}

// A texture goes before a sprite, and a sprite before the box.
void Image::DrawWhole(Painter& painter, Rect rect) const {
    if (mTexture)
        painter.Picture(rect, *mTexture, {{0, 0}, {1, 1}}, mColor);
    else if (!mSprite)
        DrawBox(painter, rect);
    else if (mSprite->Border() != Vec4{})
        DrawSlices(painter, rect);
    else
        painter.Picture(rect, *mSprite->Region().texture, mSprite->Region().uv, mColor);
}

void Image::DrawBox(Painter& painter, Rect rect) const {
    if (mLip > 0) {
        // Either way the lip follows the alpha of the box, so both fade together.
        const Color lip = mLipColor ? mLipColor->WithAlpha(mLipColor->a * mColor.a) : mColor * LIP_TINT;
        // Above the bottom corners the sides are straight and the box spans its full width, so the
        // lip need not go higher.
        const float hiddenFrom = rect.min.y + std::min(mRadius, rect.Size().y / 2);  // the box covers the rest
        painter.Box({rect.min - Vec2{0, mLip}, rect.max - Vec2{0, mLip}}, {lip, mRadius, mStroke, mBlur}, hiddenFrom);
    }
    painter.Box(rect, {mColor, mRadius, mStroke, mBlur});
    if (mGloss) {
        const float side = std::min(rect.Size().x, rect.Size().y);
        // Keeps the sheen clear of the round corners: a 100 by 40 box of radius 20 gets max(4.4,
        // 8) = 8 units on each side.
        const float inset = std::max(side * GLOSS_INSET, std::min(mRadius, side / 2) * 0.4f);
        const float top = rect.max.y - side * GLOSS_DROP;
        painter.Box({{rect.min.x + inset, top - side * GLOSS_HEIGHT}, {rect.max.x - inset, top}},
                    {WHITE.WithAlpha(GLOSS_ALPHA * mColor.a), mRadius});
    }
}

void Image::DrawSlices(Painter& painter, Rect rect) const {
    const Vec4 border = mSprite->Border();
    const Vec2 low{border[0], border[1]};
    const Vec2 high{border[2], border[3]};
    // The floor of 1 avoids dividing by zero where a pair of borders is 0.
    const Vec2 room = rect.Size() / glm::max(low + high, 1.0f);
    // Borders of 20 and 20 in a width of 30 give 0.75, so each corner is 15 wide; a larger
    // rectangle never enlarges them.
    const float scale = std::min({room.x, room.y, 1.0f});  // corners shrink rather than overlap

    const auto& [texture, uv, isAlone] = mSprite->Region();
    const Vec2 uvPerUnit = uv.Size() / mSprite->Size();
    const std::array cuts{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // The full borders, without `scale`, so a shrunken corner still shows its entire picture.
    const std::array uvCuts{uv.min, uv.min + low * uvPerUnit, uv.max - high * uvPerUnit, uv.max};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const auto slice = [&](const auto& at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            painter.Picture(slice(cuts), *texture, slice(uvCuts), mColor);
        }
    }
}
