/*
 * Places a circle and animates its size. The placing calls set its position and press action, the
 * sizing calls set the two ends of the animation, and OnFrame moves between them while mOpening
 * counts down.
 */
#include "ui/widgets/HighLightControler.h"

#include "engine/render/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/controls/Button.h"

REGISTER_COMPONENT(HighLightControler);

namespace {

// A length under 0.00001 counts as zero, since 0.00001 squared is 1e-10.
bool IsClosed(Vec2 size) {
    return SquaredLength(size) < 1e-10f;
}

}  // namespace

void HighLightControler::Describe(Fields& fields) {
    FIELD(mOpeningDuration);
    FIELD(mCircleButton);
    FIELD(mSize);
    OPERATION(Open);
    OPERATION(Close);
}

void HighLightControler::OnCreate() {
    mDestSize = mSize;
    mStartPosition = GetTransform().Position();
}

void HighLightControler::SetAnchorPos(Vec2 pos, bool animate, Action highlightClick) {
    // Without this OnFrame would move the circle back to the last world point.
    mWorldSpacePos = false;
    GetTransform().SetPosition({pos, 0});
    Arm(animate, std::move(highlightClick));
}

void HighLightControler::SetWorldPos(Vec2 pos, bool animate, Action circleClick) {
    mWorldSpacePos = true;
    mWorldPos = {pos, 0};
    FollowWorldPoint();
    Arm(animate, std::move(circleClick));
}

void HighLightControler::Arm(bool animate, Action click) {
    if (animate)
        StartAnim();
    if (!mCircleButton)
        return;
    // Earlier listeners go first, so that a new target does not also run the action of the last
    // one.
    mCircleButton->Clicked().RemoveAll();
    if (click)
        mCircleButton->Clicked().Add(this, std::move(click));
}

void HighLightControler::FollowWorldPoint() {
    if (const Camera* camera = Camera::Main())
        GetTransform().SetPosition({Vec2{camera->WorldToScreen(mWorldPos)}, 0});
}

void HighLightControler::ResetPosition() {
    GetTransform().SetPosition(mStartPosition);
}

void HighLightControler::OnFrame() {
    if (mWorldSpacePos)
        FollowWorldPoint();
    if (mOpening > 0) {
        // Stopping at exactly 0 makes the last step land on mDestSize. With 0.05 of 0.2 seconds
        // left, progress is 0.15 / 0.2 = 0.75.
        mOpening = std::max(mOpening - Time::Delta(), 0.0f);
        SetSize(Lerp(mStartSize, mDestSize, Progress(mOpeningDuration - mOpening, mOpeningDuration)));
    }
}

void HighLightControler::WantedSize(Vec2 size) {
    mSize = mDestSize = size;
}

void HighLightControler::ChangeSize(Vec2 newSize) {
    mSize = newSize;
    Animate(UiRect::Of(GetObject()).Size(), newSize);
}

void HighLightControler::SetSize(Vec2 size) {
    UiRect::Of(GetObject()).SetSize(size);
}

void HighLightControler::Open() {
    // After Open the start size is zero, so a second Open does nothing; Close sets it to mSize,
    // which lets Open work again.
    if (!IsClosed(mStartSize))
        Animate({0, 0}, mSize);
}

void HighLightControler::Close() {
    // A destination of zero means that the circle is closed or already closing.
    if (!IsClosed(mDestSize))
        Animate(mSize, {0, 0});
}

void HighLightControler::Show() {
    GetObject().SetActive(true);
}

void HighLightControler::Animate(Vec2 from, Vec2 to) {
    mStartSize = from;
    mDestSize = to;
    StartAnim();
}
