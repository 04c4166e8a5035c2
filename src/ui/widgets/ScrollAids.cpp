/*
 * Two helpers that ask for a high frame rate while their scroll view moves. One puts the view at
 * its top when it starts; the other does so each time it is enabled, then pushes the content up
 * until the end and counts touches on the way.
 */
#include "ui/widgets/ScrollAids.h"

#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/controls/ScrollView.h"
#include "presentation/screen/BatterySaverManager.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(ScrollStartFromTop);
REGISTER_COMPONENT(AutoScrollContent);

namespace {

constexpr int EASTER_EGG_TOUCHES = 20;
constexpr float HIGH_FPS_TIME = 0.25f;  // seconds

// Canvas units a second, above which a view counts as moving.
constexpr float LIST_MOVING_SPEED = 0.3f;
constexpr float CREDITS_MOVING_SPEED = 0.1f;

// Only vertical speed counts, in either direction. The request is brief and made again in each
// moving frame, so nothing here has to withdraw it.
void KeepSmooth(const ScrollView* view, float movingSpeed) {
    if (view && std::abs(view->Velocity().y) > movingSpeed)
        BatterySaverManager::SetHighFps(HIGH_FPS_TIME);
}

}  // namespace

void ScrollStartFromTop::Describe(Fields& fields) {
    FIELD(mScrollRect);
}

void ScrollStartFromTop::OnStart() {
    if (!mScrollRect)
        mScrollRect = GetComponent<ScrollView>();
    if (mScrollRect)
        mScrollRect->SetNormalizedPosition({1, 1});
}

void ScrollStartFromTop::OnFrame() {
    KeepSmooth(mScrollRect, LIST_MOVING_SPEED);
}

void AutoScrollContent::Describe(Fields& fields) {
    FIELD(mAutoScroll);
    FIELD(mScrollSpeed);
    FIELD(mScrollRect);
    FIELD(mStopOnScreenTouch);
    FIELD(mEasterEgg);
}

void AutoScrollContent::OnEnable() {
    if (mScrollRect)
        mScrollRect->SetVerticalNormalizedPosition(1);
    UiRect::Of(GetObject()).SetAnchoredPosition({0, 0});
}

void AutoScrollContent::OnFrame() {
    KeepSmooth(mScrollRect, CREDITS_MOVING_SPEED);
    const bool isHeld = mStopOnScreenTouch && !Input::Touches().empty();
    // Only the change from no touch to some touch counts, so a finger held for many frames counts
    // once. With mStopOnScreenTouch off, no touch is counted.
    if (isHeld && !mTouch)
        CountTouch();
    mTouch = isHeld;

    // The position runs from 1 at the top to 0 at the bottom, where the roll stops.
    if (!isHeld && mAutoScroll && mScrollRect && mScrollRect->NormalizedPosition().y > 0) {
        UiRect& content = UiRect::Of(GetObject());
        content.SetAnchoredPosition(content.AnchoredPosition() + Vec2{0, mScrollSpeed * Time::Delta()});
    }
}

void AutoScrollContent::CountTouch() {
    // Equality shows the object once, at the twentieth touch. The count goes on when the component
    // is disabled and enabled again.
    if (++mTouchCount == EASTER_EGG_TOUCHES)
        SetShown(mEasterEgg, true);
}
