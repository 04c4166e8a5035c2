#pragma once

#include <vector>

#include "engine/widgets/Widget.h"
#include "engine/widgets/input/PointerEvent.h"

class WheelAdapter;
class WheelItem;

/// An endless vertical picker, three rows high, whose middle row is the choice. A few rows go round and round; after
/// a fling it snaps to the nearest. A row's y is that of its top edge below the wheel's.
class UiWheel : public Widget, public PressHandler, public DragHandler {
public:
    int GetSelectedIndex() const;
    int GetItemPosition(const WheelItem& item) const;  ///< How many rows lie below it.
    WheelItem* GetFirstVisibleItem() const;            ///< Null before the first layout.

    void Scroll(float delta);  ///< Canvas units upwards, and at most half a row that way.
    void StopWheel() { mSpeed = 0; }
    void LogSleectedIndex() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;
    void Arrange() override;
    bool CatchesPointer() const override { return true; }

    void OnPointerDown(const PointerEvent&) override { StopWheel(); }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    int Wrapped(int index) const;
    void Turn(float delta);
    void StartSnap();
    void ContinueSnap();

    Ref<WheelAdapter> mAdapter;
    int mWheelHeight = 3;      // rows below the top one
    float mDeceleration = 10;  // of the speed, a second
    float mFocusDuration = 0.5f;

    std::vector<Ref<WheelItem>> mItemList;
    bool mLayoutDone = false;
    int mCurrentIndex = 0;  // the value of the highest row
    int mMaxIndex = 0;
    float mItemHeight = 0;
    float mSpeed = 0;  // canvas units a frame
    bool mDraging = false;

    bool mShouldFocus = false;
    Ref<WheelItem> mItemToFocusOn;
    double mFocusStartTime = 0;
    float mFocusYStart = 0;
    float mFocusTarget = 0;
    float mFocusPreviousPosY = 0;
};
