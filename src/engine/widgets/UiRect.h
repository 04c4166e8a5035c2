#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

class DataValue;

/// Where a rectangle hangs in its parent. Its pivot is the same place of its own.
// clang-format off
enum class Anchor {
    BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight,
    Fill,                                // stretched both ways
    FillBottom, FillMiddle, FillTop,     // stretched from left to right
    FillLeft, FillCenter, FillRight,     // stretched from bottom to top
};
// clang-format on

/// Room along the four edges. In a file: one number, [sides, top and bottom], or [left, top, right, bottom].
struct Insets {
    Vec2 low{};   ///< Left and bottom.
    Vec2 high{};  ///< Right and top.

    Vec2 Total() const { return low + high; }
    Rect Inside(Rect rect) const { return {rect.min + low, rect.max - high}; }
    bool operator==(const Insets&) const = default;
};

void ReadValue(const DataValue& data, Insets& insets);

/// The rectangle of an object under a `Canvas`, in canvas units, y up. It moves the object's transform, whose world
/// position is then the pivot's place in screen pixels; moving the transform moves the rectangle just as well.
///
/// Along an axis on which the two anchors meet it has its own `size`; along one on which they are apart it stretches
/// between them, less its `margin`. In a file: "anchor" (or "anchorMin", "anchorMax", "pivot"), "at", "size", "margin",
/// "flex", "loose". With no anchor it fills its parent, or is centred in it if it has a size.
class UiRect final : public Component {
public:
    /// The object's rectangle; one that fills its parent is added when it has none.
    static UiRect& Of(SceneObject& object);

    Vec2 AnchorMin() const { return mAnchorMin; }  ///< In the parent: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 AnchorMax() const { return mAnchorMax; }
    Vec2 Pivot() const { return mPivot; }
    void SetAnchor(Anchor anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    /// How far the pivot is from where the anchors alone would put it: a file's "at".
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() { return LocalRect().Size(); }
    void SetSize(Vec2 size);  ///< Has no effect along a stretched axis.
    void SetWidth(float width) { SetSize({width, mSize.y}); }
    void SetHeight(float height) { SetSize({mSize.x, height}); }

    /// Makes it cover `rect`, given in the parent's own space. It then hangs from the parent's top left.
    void PlaceAt(Rect rect);

    Rect LocalRect();   ///< Around the pivot.
    Rect ParentRect();  ///< The `LocalRect` of the nearest rectangle above.
    Rect ScreenRect();  ///< Pixels; the upright rectangle around it if it is turned.
    Vec2 ScreenToLocal(Vec2 point) const;

    // For a layout group above it.
    float Flex() const { return mFlex; }     ///< Its share of the room that is left; 0 keeps its own size.
    bool IsLoose() const { return mLoose; }  ///< The group leaves it alone.

    // For passes over the whole tree, which know that everything above is up to date.
    void FitInto(Rect parent);
    Rect FittedRect() const { return {-mFittedSize * mPivot, mFittedSize * (1.0f - mPivot)}; }

    void Describe(Fields& fields) override;
    void OnCreate() override { Refresh(); }

private:
    template <class T>
    void Change(T& member, const T& value);
    void Refresh() { FitInto(ParentRect()); }
    void MoveTransform();

    Vec2 mAnchorMin{0, 0};
    Vec2 mAnchorMax{1, 1};
    Vec2 mPivot{0.5f, 0.5f};
    Vec2 mSize{100, 100};
    Insets mMargin;
    float mFlex = 0;
    bool mLoose = false;

    Vec2 mFittedSize{};
    Vec2 mAnchorPoint{};  // in the parent's space
    Vec2 mPosition{};     // holds as long as the transform stays at mAnchorPoint + mPosition
};
