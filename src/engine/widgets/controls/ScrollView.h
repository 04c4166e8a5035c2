#pragma once

#include "engine/scene/Event.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/input/PointerEvent.h"

/// Moves a "content" rectangle inside its parent, the viewport, by dragging, flinging and the wheel. Put a `Clip` on
/// the viewport to hide the rest. While it is disabled the content stays where it is.
///
/// In a file also: "horizontal", "vertical", "elastic", "friction", "onDragBegin", "onDragEnd", and a "thumb" whose
/// anchors show in its parent which part of the height is in view.
class ScrollView final : public Widget, public DragHandler {
public:
    UiRect* Content() const { return mContent; }
    Vec2 ViewportSize() const;

    Vec2 Velocity() const { return mVelocity; }  ///< Of the content, in canvas units a second.
    void SetVelocity(Vec2 velocity) { mVelocity = velocity; }
    void StopMovement() { mVelocity = {}; }

    /// (0, 0) when the content's bottom left is in view, (1, 1) when its top right is; 0 where all of it is.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalNormalizedPosition(float position);

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnAfterFrame() override;
    bool CatchesPointer() const override { return true; }

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    /// The anchored positions that the content can rest at.
    Rect Range() const;
    Vec2 Axes() const { return Vec2(mHorizontal, mVertical); }
    void MoveTo(Vec2 position);
    void Coast(float seconds);
    void ShowThumb();

    Ref<UiRect> mContent;
    Ref<UiRect> mThumb;
    bool mHorizontal = false;
    bool mVertical = true;
    bool mElastic = true;    // it can be pulled past its ends, and springs back
    float mFriction = 2.5f;  // the speed falls to 1/e of itself this many times a second
    Event<> mDragBegan;
    Event<> mDragEnded;

    Vec2 mVelocity{};
    bool mIsDragging = false;
    Vec2 mPulledTo{};      // where the finger alone would have put the content
    Vec2 mLastPosition{};  // of the content, a frame of the drag ago
};
