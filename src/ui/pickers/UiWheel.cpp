/*
 * Shows an endless wheel of values on a few rows, which get new content as they go round. OnEnable
 * resets the index, Arrange then builds the rows once, and drags, coasting and snapping all move
 * them through Scroll and Turn. After a drag OnFrame lets the speed run down, then snaps the rows
 * into line. mCurrentIndex is the value on the highest row; the selected one is a row below it
 * when the wheel rests.
 */
#include "ui/pickers/UiWheel.h"

#include "engine/math/EasingEquations.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiRect.h"
#include "platform/Log.h"
#include "ui/pickers/WheelAdapter.h"

REGISTER_COMPONENT(UiWheel);

namespace {

constexpr float VISIBLE_ROWS = 3;
constexpr float TOP_SPEED = 30;
constexpr float SNAP_SPEED_SQUARED = 5;

float YOf(const WheelItem& row) {
    return row.rectTransform().AnchoredPosition().y;
}

}  // namespace

void UiWheel::Describe(Fields& fields) {
    FIELD(mAdapter);
    FIELD(mWheelHeight);
    FIELD(mDeceleration);
    FIELD(mFocusDuration);
    OPERATION(StopWheel);
    OPERATION(LogSleectedIndex);
}

void UiWheel::OnEnable() {
    // Starts at the last value, so that the second row, the selected one, shows the first: with
    // five values the rows begin 4, 0, 1.
    mCurrentIndex = mMaxIndex = mAdapter ? mAdapter->GetCount() - 1 : -1;
    mItemToFocusOn = nullptr;
    mLayoutDone = false;
    Log::Debug("Set dirty");
}

int UiWheel::Wrapped(int index) const {
    // At least 1, as an empty adapter would otherwise mean a division by zero. The second
    // remainder brings negatives back: of five values, -1 becomes 4.
    const int count = std::max(mMaxIndex + 1, 1);
    return (index % count + count) % count;
}

void UiWheel::Arrange() {
    if (!mAdapter || std::exchange(mLayoutDone, true))
        return;
    Log::Debug("Set layout horizontal");
    Log::Debug("Set layout vertical");
    mItemHeight = GetRect().Size().y / VISIBLE_ROWS;
    mItemList.resize(std::max(mWheelHeight, 0) + 1);
    for (int row = 0; Ref<WheelItem> & item : mItemList) {
        item = mAdapter->GetView(Wrapped(row + mCurrentIndex), item, GetObject());
        if (item) {
            UiRect& rect = item->rectTransform();
            rect.SetAnchor(Anchor::FillTop);
            rect.SetHeight(mItemHeight);
            rect.SetAnchoredPosition({0, -row * mItemHeight});
        }
        ++row;
    }
}

// In steps so short that only one row goes round in each, which keeps the values in their order.
void UiWheel::Scroll(float delta) {
    // A height of 0 would keep the loop below from ever ending for a negative delta.
    if (!mAdapter || mItemHeight <= 0)
        return;
    const float halfRow = mItemHeight / 2;
    // With rows 100 high, a move of -120 is done as -50, -50 and -20.
    for (delta = std::min(delta, halfRow); delta < -halfRow; delta += halfRow)
        Turn(-halfRow);
    Turn(delta);
}

void UiWheel::Turn(float delta) {
    const int rows = static_cast<int>(mItemList.size());
    const float top = mItemHeight;
    const float bottom = -mItemHeight * mWheelHeight;
    for (WheelItem* item : mItemList) {
        if (!item)
            continue;
        float y = YOf(*item) + delta;
        // With a height of 100 and mWheelHeight 3, the four rows keep between -300 and 100: one
        // that reaches 120 goes to -280 and takes the value after the lowest row's.
        if (y >= top) {
            mAdapter->GetView(Wrapped(rows + mCurrentIndex), item, GetObject());
            mCurrentIndex = Wrapped(mCurrentIndex + 1);
            y += bottom - top;
        } else if (y < bottom) {
            // Here the index moves first, since the row takes the value before the highest one's.
            mCurrentIndex = Wrapped(mCurrentIndex - 1);
            mAdapter->GetView(mCurrentIndex, item, GetObject());
            y += top - bottom;
        }
        item->rectTransform().SetAnchoredPosition({0, y});
    }
}

void UiWheel::OnDragBegin(const PointerEvent&) {
    StopWheel();
    mDraging = true;
    mItemToFocusOn = nullptr;
}

void UiWheel::OnDrag(const PointerEvent& event) {
    const float delta = event.delta.y / Canvas::Scale();
    Scroll(delta);
    // A distance per frame, with which OnFrame coasts on after the drag.
    mSpeed = std::clamp(delta, -TOP_SPEED, TOP_SPEED);
}

void UiWheel::OnDragEnd(const PointerEvent&) {
    mDraging = false;
    mShouldFocus = true;
}

void UiWheel::OnFrame() {
    if (mDraging)
        return;
    // Squared to cover both directions: a speed of 3 or -3 coasts on, 2 is left to the snap.
    if (mSpeed * mSpeed > SNAP_SPEED_SQUARED) {
        mSpeed = MoveTowards(mSpeed, 0, mDeceleration * Time::Delta());
        Scroll(mSpeed);
        return;
    }
    if (std::exchange(mShouldFocus, false))
        StartSnap();
    if (mItemToFocusOn)
        ContinueSnap();
}

void UiWheel::StartSnap() {
    mItemToFocusOn = GetFirstVisibleItem();
    if (!mItemToFocusOn)
        return;
    mFocusPreviousPosY = mFocusYStart = YOf(*mItemToFocusOn);
    // The highest row goes to the nearer line: with a height of 100, from 60 up to 100 and from 40
    // back to 0.
    mFocusTarget = mFocusYStart > mItemHeight / 2 ? mItemHeight : 0;
    mFocusStartTime = Time::Now();
}

void UiWheel::ContinueSnap() {
    const float ratio = Progress(Time::Since(mFocusStartTime), mFocusDuration);
    const float y = EasingEquations::EaseOutBack(mFocusYStart, mFocusTarget, ratio);
    // Scrolls by the change in the curve and not to a position, since the row may go round to the
    // bottom on the way.
    Scroll(y - std::exchange(mFocusPreviousPosY, y));
    if (ratio >= 1) {
        mItemToFocusOn = nullptr;
        StopWheel();
    }
}

WheelItem* UiWheel::GetFirstVisibleItem() const {
    WheelItem* highest = nullptr;
    for (WheelItem* item : mItemList) {
        if (item && (!highest || YOf(*item) > YOf(*highest)))
            highest = item;
    }
    return highest;
}

int UiWheel::GetItemPosition(const WheelItem& item) const {
    const auto isBelow = [&](const WheelItem* other) { return other && YOf(*other) < YOf(item); };
    return static_cast<int>(std::ranges::count_if(mItemList, isBelow));
}

int UiWheel::GetSelectedIndex() const {
    const WheelItem* first = GetFirstVisibleItem();
    // The same half-row limit as in StartSnap, so this is the value that a snap from here settles
    // on.
    return Wrapped(mCurrentIndex + (first && YOf(*first) > mItemHeight / 2 ? 2 : 1));
}

void UiWheel::LogSleectedIndex() const {
    Log::Info("Selected index : {}", GetSelectedIndex());
}
