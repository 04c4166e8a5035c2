/*
 * Lays elements out in a row and slides them with a drag or towards a focused index. Measure works
 * out sizes and limits and puts the row at its start; Advance shifts it and keeps mCurrentOffset
 * equal to the distance scrolled since. While no drag is going on, OnFrame closes the gap between
 * that offset and the one mFocusToIndex calls for.
 */
#include "ui/pickers/HorizontalListView.h"

#include "engine/input/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiRect.h"

REGISTER_COMPONENT(HorizontalListView);

namespace {

constexpr float TALL_SPACING_SHARE = 0.25f;  // of the width that an element leaves free

void SetFlatScale(UiRect& element, float scale) {
    Transform& transform = element.GetTransform();
    transform.SetLocalScale({scale, scale, transform.LocalScale().z});
}

}  // namespace

void HorizontalListView::Describe(Fields& fields) {
    FIELD(mSensibility);
    FIELD(mAutoScrollSpeed);
    FIELD(mHorizontalScaleFacor);
    FIELD(mHorizontalSelectedScaleFacor);
    FIELD(mHorizontalSpacing);
}

void HorizontalListView::SetData(const std::vector<UiRect*>& elements) {
    mChildList.clear();
    for (UiRect* element : elements) {
        if (element)
            Adopt(*element);
    }
    Measure();
}

void HorizontalListView::Add(UiRect& element) {
    Adopt(element);
    Measure();
}

void HorizontalListView::Adopt(UiRect& element) {
    mChildList.emplace_back(&element);
    if (!element.GetObject().Parent())
        element.GetObject().SetParent(&GetObject());
}

void HorizontalListView::Clear(bool deleteObject) {
    for (UiRect* element : std::exchange(mChildList, {})) {
        if (deleteObject && element)
            element->GetObject().Destroy();
    }
}

void HorizontalListView::Arrange() {
    // Measuring puts the row back to offset 0, so it is done only for a new size; OnFrame then
    // glides to the focused element again.
    if (!mChildList.empty() && GetRect().Size() != mContainerSize)
        Measure();
}

void HorizontalListView::Measure() {
    std::erase(mChildList, nullptr);
    mSpacing = mCurrentOffset = 0;
    if (mChildList.empty())
        return;

    mContainerSize = GetRect().Size();
    const bool isWide = mContainerSize.x > mContainerSize.y;
    const float scale = isWide ? mHorizontalScaleFacor : 1;
    mItemWidth = mChildList.front()->Size().x * scale;
    // In a tall view 400 wide, an element of 200 leaves 200 free, so the spacing is 50 and the
    // pitch 250.
    mSpacing = isWide ? mHorizontalSpacing : std::max((mContainerSize.x - mItemWidth) * TALL_SPACING_SHARE, 0.0f);
    mMaxFocusIndex = static_cast<float>(GetCount() - 1);
    mMaxOffset = Pitch() * mMaxFocusIndex;

    Vec2 position{(mContainerSize.x + (isWide ? mSpacing : 0)) / 2, -mContainerSize.y / 2};
    for (UiRect* element : mChildList) {
        element->SetAnchors({0, 1}, {0, 1});
        element->SetAnchoredPosition(position);
        SetFlatScale(*element, scale);
        position.x += Pitch();
    }
}

void HorizontalListView::Advance(float amount) {
    mCurrentOffset += amount;
    for (UiRect* element : mChildList) {
        if (!element)
            continue;
        const Vec2 position = element->AnchoredPosition() - Vec2{amount, 0};
        element->SetAnchoredPosition(position);
        if (!Screen::IsPortrait()) {
            // 0 for an element at the centre, which gets the selected scale, and 1 for one an item
            // width away.
            const float offCentre = InverseLerp(0, mItemWidth, std::abs(mContainerSize.x / 2 - position.x));
            SetFlatScale(*element, Lerp(mHorizontalSelectedScaleFacor, mHorizontalScaleFacor, offCentre));
        }
    }
}

void HorizontalListView::Scroll(float delta) {
    // A zero delta leaves the last direction in place for OnDragEnd.
    if (delta != 0)
        mLastInput = -delta;
    if (!mChildList.empty())
        Advance(-delta);
}

void HorizontalListView::FocusTo(int index, bool smoothScroll) {
    if (index < 0)
        return;
    mFocusToIndex = std::min(static_cast<float>(index), mMaxFocusIndex);
    if (!smoothScroll)
        Advance(mFocusToIndex * Pitch() - mCurrentOffset);
}

void HorizontalListView::OnDrag(const PointerEvent& event) {
    Scroll(event.delta.x / Canvas::Scale() * mSensibility);
    mIsDragging = true;
}

void HorizontalListView::OnDragEnd(const PointerEvent&) {
    mIsDragging = false;
    // With five elements at a pitch of 250, an offset of 300 is position 1.2; it goes on to 2
    // after a drag to the left and back to 1 after one to the right. A single element has no range
    // to divide by.
    const float position = mMaxOffset > 0 ? mCurrentOffset / mMaxOffset * mMaxFocusIndex : 0;
    mFocusToIndex = std::clamp(mLastInput > 0 ? std::ceil(position) : std::floor(position), 0.0f, mMaxFocusIndex);
}

void HorizontalListView::OnFrame() {
    // Covers a share of what is left: at speed 10 a frame of 0.02 seconds closes a fifth of the
    // gap. The clamp keeps a frame longer than 0.1 seconds from overshooting.
    if (!mIsDragging && !mChildList.empty())
        Advance((mFocusToIndex * Pitch() - mCurrentOffset) * Clamp01(mAutoScrollSpeed * Time::Delta()));
}
