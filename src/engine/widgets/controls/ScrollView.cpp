/*
 * Moves the content by its anchored position, which pointer and wheel events and a per-frame step
 * change in turn. A drag places the content directly while the frame step measures its speed;
 * after release the frame step spends that speed, slows it and pulls the content back inside its
 * range. The wheel only adds speed. Range() supplies the limits and reads laid-out rectangles, so
 * the frame step and the normalized setter lay out first.
 */
#include "engine/widgets/controls/ScrollView.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/Widgets.h"

REGISTER_COMPONENT(ScrollView);

namespace {

// Lengths are canvas units; rates are e-foldings a second.
constexpr float LONGEST_PULL = 260;
constexpr float SPRING_RATE = 13;
constexpr float OVERSHOOT_FRICTION = 30;
constexpr float SPEED_TRACKING_RATE = 25;
constexpr float RESTING_SPEED = 4;
constexpr float RESTING_GAP = 0.25f;
constexpr float WHEEL_STEP = 220;

// The share of a quantity left after `seconds`. Being exponential, two half steps multiply to one
// whole step, so the frame rate hardly matters: a rate of 13 leaves about 0.8 after 1/60 s.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// The further past the end, the less the content follows.
Vec2 RubberBand(Vec2 beyond) {
    // Starts at half the finger's travel and nears LONGEST_PULL without reaching it: 520 units
    // beyond give 520 * 260 / 1040 = 130.
    return beyond * LONGEST_PULL / (glm::abs(beyond) + 2 * LONGEST_PULL);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Field("content", mContent);
    fields.Field("thumb", mThumb);
    fields.Field("horizontal", mHorizontal);
    fields.Field("vertical", mVertical);
    fields.Field("elastic", mElastic);
    fields.Field("friction", mFriction);
    fields.Field("onDragBegin", mDragBegan);
    fields.Field("onDragEnd", mDragEnded);
}

Vec2 ScrollView::ViewportSize() const {
    return (mContent ? mContent->ParentRect() : GetRect().LocalRect()).Size();
}

Rect ScrollView::Range() const {
    const Rect view = mContent->ParentRect();
    const Rect own = mContent->LocalRect();
    // The part of the local position that anchoring adds; taking it off turns limits in the
    // parent's space into anchored positions.
    const Vec2 home = Vec2{mContent->GetTransform().LocalPosition()} - mContent->AnchoredPosition();

    // A content smaller than the view rests where its pivot puts it.
    const Vec2 spare = glm::max(view.Size() - own.Size(), 0.0f);
    const Vec2 min = own.min - spare * mContent->Pivot();
    const Vec2 highest = view.min - min - home;
    // The lower limit is never above the upper, as std::clamp needs. A view 400 high and a content
    // 1000 high give a span of 600; a content that fits gives a single point.
    return {highest - glm::max(own.Size() - view.Size(), 0.0f), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!mContent)
        return {};
    const Rect range = Range();
    const Vec2 position = mContent->AnchoredPosition();
    // The ends are swapped because the content sits highest when its bottom is in view, so
    // range.max maps to 0.
    return {InverseLerp(range.max.x, range.min.x, position.x), InverseLerp(range.max.y, range.min.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!mContent)
        return;
    Widgets::LayOut();
    const Rect range = Range();
    MoveTo(range.max - range.Size() * position);
    StopMovement();
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollView::MoveTo(Vec2 position) {
    // An axis that is switched off keeps its present position. The content must exist.
    mContent->SetAnchoredPosition(glm::mix(mContent->AnchoredPosition(), position, glm::bvec2(mHorizontal, mVertical)));
}

void ScrollView::OnDisable() {
    StopMovement();
    OnDragEnd({});
}

void ScrollView::OnDragBegin(const PointerEvent&) {
    if (!mContent)
        return;
    mIsDragging = true;
    mPulledTo = mLastPosition = mContent->AnchoredPosition();
    mDragBegan.Send();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!mIsDragging || !mContent)
        return;
    // Gathers the unresisted position, so that the resistance is worked out afresh from the whole
    // pull and not applied twice.
    mPulledTo += GetRect().ScreenToLocal(event.position) - GetRect().ScreenToLocal(event.position - event.delta);
    const Rect range = Range();
    const Vec2 within = glm::clamp(mPulledTo, range.min, range.max);
    // Without elasticity the excess is dropped at once, so a finger that turns back moves the
    // content immediately.
    if (!mElastic)
        mPulledTo = within;
    MoveTo(within + RubberBand(mPulledTo - within));
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    // The exchange lets a drag end only once, even if the view is disabled in the middle of it.
    if (std::exchange(mIsDragging, false))
        mDragEnded.Send();
}

void ScrollView::OnWheel(float notches) {
    // A fling of this speed comes to rest one step further on.
    const Vec2 direction = mVertical ? Vec2{0, -1} : Vec2{1, 0};
    mVelocity += direction * notches * WHEEL_STEP * mFriction;
}

void ScrollView::OnAfterFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!mContent || seconds <= 0)
        return;
    Widgets::LayOut();
    if (mIsDragging) {
        const Vec2 position = mContent->AnchoredPosition();
        const Vec2 speed = (position - std::exchange(mLastPosition, position)) / seconds;
        // Smooths the speed over several frames, so one uneven frame does not decide the fling; a
        // finger held still lets it fade.
        mVelocity = Lerp(speed, mVelocity, Decay(SPEED_TRACKING_RATE, seconds));
    } else {
        Coast(seconds);
    }
    ShowThumb();
}

// Runs with no speed too, so a content left outside by a change of layout is brought back.
void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    mVelocity *= Axes();
    Vec2 position = mContent->AnchoredPosition() + mVelocity * seconds;
    for (int axis = 0; axis < 2; ++axis) {
        const float within = std::clamp(position[axis], range.min[axis], range.max[axis]);
        const float beyond = position[axis] - within;
        const bool springs = mElastic && std::abs(beyond) > RESTING_GAP;
        position[axis] = within + (springs ? beyond * Decay(SPRING_RATE, seconds) : 0);
        mVelocity[axis] *= Decay(beyond == 0 ? mFriction : OVERSHOOT_FRICTION, seconds);
        // Inside the range `beyond` is exactly 0, as the clamp returns its input unchanged.
        if (std::abs(mVelocity[axis]) < RESTING_SPEED || (beyond != 0 && !mElastic))
            mVelocity[axis] = 0;
    }
    MoveTo(position);
}

void ScrollView::ShowThumb() {
    if (!mThumb)
        return;
    const float share = Progress(ViewportSize().y, mContent->Size().y);
    // With 0.4 of the height in view, the top position puts the anchors at 0.6 and 1.
    const float bottom = NormalizedPosition().y * (1 - share);
    mThumb->GetObject().SetActive(share < 1);
    mThumb->SetAnchors({mThumb->AnchorMin().x, bottom}, {mThumb->AnchorMax().x, bottom + share});
}
