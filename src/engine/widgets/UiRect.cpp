/*
 * Turns anchors, size, margin and pivot into a place for the object's transform. `FitInto` does
 * the sums for a given parent rectangle, and `Refresh` runs it with the parent's current one, so
 * `LocalRect` climbs the tree and is right even between layout passes. Changes to anchors, pivot
 * and size go through `Change`, which marks the layout stale and refits an active object. The
 * transform may also be moved directly, so each fit first reads the position back from it.
 */
#include "engine/widgets/UiRect.h"

#include "engine/math/Align.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/Widgets.h"

REGISTER_COMPONENT(UiRect);

namespace {

Rect SpanOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Fill: return {{0, 0}, {1, 1}};
        case Anchor::FillBottom: return {{0, 0}, {1, 0}};
        case Anchor::FillMiddle: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::FillTop: return {{0, 1}, {1, 1}};
        case Anchor::FillLeft: return {{0, 0}, {0, 1}};
        case Anchor::FillCenter: return {{0.5f, 0}, {0.5f, 1}};
        case Anchor::FillRight: return {{1, 0}, {1, 1}};
        default: break;
    }
    const Vec2 point = PointOf(static_cast<Align>(anchor));  // the first nine are in the same order
    return {point, point};
}

}  // namespace

// A file's four numbers run left, top, right, bottom, so [1, 2, 3, 4] gives low (1, 4) and high
// (3, 2).
void ReadValue(const DataValue& data, Insets& insets) {
    if (data.IsArray() && data.Size() == 4) {
        const Vec4 edges = data.As<Vec4>();
        insets = {{edges[0], edges[3]}, {edges[2], edges[1]}};
    } else {
        insets.low = insets.high = data.As<Vec2>();
    }
}

UiRect& UiRect::Of(SceneObject& object) {
    UiRect* rect = object.GetComponent<UiRect>();
    return rect ? *rect : object.AddComponent<UiRect>();
}

void UiRect::Describe(Fields& fields) {
    // This comes before the other fields because `SetAnchor` also sets the pivot, which a "pivot"
    // in the file must be able to replace.
    if (const DataValue* anchor = fields.Take("anchor"))
        SetAnchor(anchor->As<Anchor>());
    else if (fields.Take("size"))
        SetAnchor(Anchor::Center);
    fields.Property(
        "anchorMin", [this] { return mAnchorMin; }, [this](Vec2 min) { SetAnchors(min, mAnchorMax); });
    fields.Property(
        "anchorMax", [this] { return mAnchorMax; }, [this](Vec2 max) { SetAnchors(mAnchorMin, max); });
    PROPERTY("pivot", Pivot, SetPivot);
    PROPERTY("at", AnchoredPosition, SetAnchoredPosition);
    fields.Property(
        "size", [this] { return mSize; }, [this](Vec2 size) { SetSize(size); });
    fields.Field("margin", mMargin);
    fields.Field("flex", mFlex);
    fields.Field("loose", mLoose);
}

// Equal values return early. Without that, a layout that sets the same size in each round would
// keep marking itself stale.
template <class T>
void UiRect::Change(T& member, const T& value) {
    if (member == value)
        return;
    member = value;
    Widgets::InvalidateLayout();
    if (GetObject().IsActiveInScene())
        Refresh();
}

void UiRect::SetAnchor(Anchor anchor) {
    const Rect span = SpanOf(anchor);
    SetAnchors(span.min, span.max);
    SetPivot(span.Center());
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    Change(mAnchorMin, min);
    Change(mAnchorMax, max);
}

void UiRect::SetPivot(Vec2 pivot) {
    Change(mPivot, pivot);
}

void UiRect::SetSize(Vec2 size) {
    Change(mSize, size);
}

// While the transform is where we put it, the stored position is returned exactly, since
// subtracting the anchor point again could round differently. Once something else has moved the
// transform, the difference counts.
Vec2 UiRect::AnchoredPosition() const {
    const Vec2 local{GetTransform().LocalPosition()};
    return local == mAnchorPoint + mPosition ? mPosition : local - mAnchorPoint;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    mPosition = position;
    MoveTransform();
}

void UiRect::MoveTransform() {
    Transform& transform = GetTransform();
    const Vec3 position{mAnchorPoint + mPosition, transform.LocalPosition().z};
    if (position != transform.LocalPosition())
        transform.SetLocalPosition(position);
}

void UiRect::PlaceAt(Rect rect) {
    const Rect parent = ParentRect();
    SetAnchors({0, 1}, {0, 1});
    // Rounding in a caller's sums must not count as a change, or a layout would never settle.
    SetSize(glm::mix(rect.Size(), mSize, glm::lessThan(glm::abs(rect.Size() - mSize), Vec2{0.01f})));
    // The offset is from the parent's top left to the pivot, y up. With a parent from (-50, -50)
    // to (50, 50), a 40 x 40 rectangle at (-50, 10) and a centred pivot, it is (-30, 30) - (-50,
    // 50) = (20, -20).
    SetAnchoredPosition(rect.min + rect.Size() * mPivot - Vec2{parent.min.x, parent.max.y});
}

// Each axis is settled by itself. With a parent from -100 to 100, anchors 0 and 1 and margins 10
// and 20, the span is -90 to 80, the fitted size 170 and, for a pivot of 0.5, the anchor point -5.
void UiRect::FitInto(Rect parent) {
    Rect span{parent.min + parent.Size() * mAnchorMin, parent.min + parent.Size() * mAnchorMax};
    for (int axis = 0; axis < 2; ++axis) {
        const bool stretches = mAnchorMin[axis] != mAnchorMax[axis];
        if (stretches) {
            span.min[axis] += mMargin.low[axis];
            span.max[axis] -= mMargin.high[axis];
        }
        mFittedSize[axis] = stretches ? span.Size()[axis] : mSize[axis];
    }
    // Must be read before the anchor point changes, because it is measured from the old one. This
    // is how a direct move of the transform survives a new fit.
    mPosition = AnchoredPosition();
    mAnchorPoint = span.min + span.Size() * mPivot;
    MoveTransform();
}

Rect UiRect::LocalRect() {
    Refresh();
    return FittedRect();
}

Rect UiRect::ParentRect() {
    const SceneObject* parent = GetObject().Parent();
    UiRect* above = parent ? parent->GetComponentInParents<UiRect>() : nullptr;
    return above ? above->LocalRect() : Rect{};
}

Rect UiRect::ScreenRect() {
    // Starts inside out, so that the first corner sets both ends.
    Rect around{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const Vec2 corner : LocalRect().Corners()) {
        const Vec2 point{GetTransform().TransformPoint({corner, 0})};
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}

Vec2 UiRect::ScreenToLocal(Vec2 point) const {
    return Vec2{GetTransform().InverseTransformPoint({point, 0})};
}
