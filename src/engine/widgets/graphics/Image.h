#pragma once

#include <memory>

#include "engine/widgets/graphics/Graphic.h"

class Sprite;
class Texture;

/// Where a partly filled image begins. The last two sweep round from twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// A sprite, or without one a rounded box. It blocks the pointer unless told otherwise.
///
/// A sprite with a border is drawn in nine slices; any other keeps its shape inside the rectangle, unless it may
/// "stretch". In a file the members have their names without the `m`: "sprite", "color", "radius", "fill" and so on.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const std::shared_ptr<Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { mSprite = std::move(sprite); }

    /// Shows this, stretched, in place of any sprite: what a camera drew, or a capture.
    void SetTexture(std::shared_ptr<const Texture> texture) { mTexture = std::move(texture); }

    Color GetColor() const override { return mColor; }
    void SetColor(Color color) override { mColor = color; }

    float Fill() const { return mFill; }  ///< The share that shows, 0..1.
    void SetFill(float fill) { mFill = fill > 0 ? Clamp01(fill) : 0; }

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    void DrawSwept(Painter& painter, Rect rect) const;
    void DrawWhole(Painter& painter, Rect rect) const;
    void DrawBox(Painter& painter, Rect rect) const;
    void DrawSlices(Painter& painter, Rect rect) const;
    Rect PictureRect() const;

    std::shared_ptr<Sprite> mSprite;
    std::shared_ptr<const Texture> mTexture;
    Color mColor = WHITE;
    bool mStretch = false;
    float mFill = 1;
    FillFrom mFillFrom = FillFrom::Left;

    // The box, in canvas units.
    float mRadius = 0;               // anything large makes a pill or a disc
    float mStroke = 0;               // above 0, only a rim of this width
    float mBlur = 0;                 // softens the edge, for a shadow or a glow
    float mLip = 0;                  // a darker edge that shows this far below the rectangle
    std::optional<Color> mLipColor;  // a shade of the colour unless given
    bool mGloss = false;             // a sheen across the top
};
