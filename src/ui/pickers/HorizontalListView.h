#pragma once

#include <vector>

#include "engine/widgets/Widget.h"
#include "engine/widgets/input/PointerEvent.h"

/// A carousel of equally wide elements, which glides on to the next one in the direction of a drag. The elements stay
/// their caller's. Lengths are canvas units.
class HorizontalListView : public Widget, public DragHandler {
public:
    // An element without a parent is put under the view.
    void SetData(const std::vector<UiRect*>& elements);
    void Add(UiRect& element);

    void Clear(bool deleteObject);
    int GetCount() const { return static_cast<int>(mChildList.size()); }

    void FocusTo(int index, bool smoothScroll);  ///< Nothing below 0; the last element at most.
    void Scroll(float delta);                    ///< The elements move this far to the right.

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void Arrange() override;
    bool CatchesPointer() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    void Adopt(UiRect& element);
    void Measure();
    void Advance(float amount);
    float Pitch() const { return mItemWidth + mSpacing; }

    float mSensibility = 1;
    float mAutoScrollSpeed = 10;  // a second
    // For a wide view only.
    float mHorizontalScaleFacor = 0.6f;
    float mHorizontalSelectedScaleFacor = 0.6f;
    float mHorizontalSpacing = 0;

    std::vector<Ref<UiRect>> mChildList;
    Vec2 mContainerSize{};
    float mItemWidth = 0;
    float mSpacing = 0;
    float mCurrentOffset = 0;
    float mMaxOffset = -1;
    float mLastInput = 0;
    float mFocusToIndex = 0;
    float mMaxFocusIndex = 0;
    bool mIsDragging = false;
};
