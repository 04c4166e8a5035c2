/*
 * Reads a held mouse button as a drag and turns its release into a move on the grid. Each frame
 * GetInput either begins or shows the drag, requests the move on release, or hides the cross.
 * ComputeDirection is the one place where a drag gets its meaning, and it leaves the step or jump
 * choice in mWillJump for RequestMove to read. The thresholds it uses are worked out again from
 * their creation values whenever the screen's size changes. Derived controllers replace GetInput
 * and reuse the same drag steps.
 */
#include "level/input/MouseController.h"

#include "core/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/Image.h"
#include "level/camera/CameraRotate.h"
#include "level/input/TouchDisplay.h"
#include "level/movement/GridMovementManager.h"
#include "presentation/math/PlaneGeometry.h"
#include "presentation/screen/ScreenTools.h"

REGISTER_COMPONENT(MouseController);

namespace {

constexpr float TABLET_INCHES = 7;
constexpr float TABLET_ENLARGEMENT = 1.1f;

// Counter-clockwise from the screen's right, with the camera unturned.
constexpr std::array QUADRANTS{GridDirection::right, GridDirection::forward, GridDirection::left,
                               GridDirection::backward};

// The controls grow with this, so a screen that is only turned or widened leaves them as they are.
float ShorterSide(Vec2 screen) {
    return std::min(screen.x, screen.y);
}

bool ShowsController() {
    // Without a game manager the controls are shown.
    return !GameManager::sInstance || GameManager::sInstance->mShowController;
}

}  // namespace

void MouseController::Describe(Fields& fields) {
    FIELD(mMovementManager);
    FIELD(mMinMoveDist);
    FIELD(mMinJumDist);
    FIELD(mGhostLerpDistModifier);
    FIELD(mTouchCanvas);
    FIELD(mTouchDisplayTransform);
    FIELD(mTouchDisplayCross);
    FIELD(mCrossColor);
    FIELD(mInDisplay);
    FIELD(mOutDisplay);
    FIELD(mScalerAnimator);
    FIELD(mCircleInsentive);
    FIELD(mInsentiveAppearSpeed);
    FIELD(mInsentiveDissappearSpeed);
    FIELD(mInsentiveMaxAlpha);
    FIELD(mInsentiveDelayAppear);
}

void MouseController::OnCreate() {
    // Taken before OnStart first sizes the controls, which overwrites these fields.
    mStartMinMoveDist = mMinMoveDist;
    mStartMinJumDist = mMinJumDist;
    mStartGhostLerpDistModifier = mGhostLerpDistModifier;
    const GameManager* game = GameManager::sInstance;
    mStartScreenSide = ShorterSide(game ? Vec2(game->mScreenSizeWidth, game->mScreenSizeHeight) : Vec2(Screen::Size()));
    if (mTouchDisplayTransform)
        mTouchControllerStartScale = mTouchDisplayTransform->LocalScale();
    if (mTouchCanvas)
        mTouchCanvasStartScale = mTouchCanvas->LocalScale();
}

void MouseController::OnStart() {
    // Sizing precedes Init, so a derived class finds the thresholds already in pixels.
    AdaptControllerSize();
    Init();
}

void MouseController::OnFrame() {
    if (mSizedForScreen != Screen::Size())
        AdaptControllerSize();
    // Turns the cross with the camera, by the same angle that ComputeDirection takes off the drag.
    if (mTouchDisplayTransform)
        mTouchDisplayTransform->SetLocalEulerAngles({0, 0, CameraRotate::mTargetY});
    GetInput();
}

void MouseController::Enable(bool) {
    ShowIncentive(true);
    SetEnabled(true);
}

void MouseController::Disable(bool) {
    ShowIncentive(false);
    SetEnabled(false);
}

void MouseController::AdaptControllerSize() {
    mSizedForScreen = Screen::Size();
    const float density = DpiTool::getDensityFactor();
    const bool isTablet = ScreenTool::DeviceDiagonalSizeInInches() >= TABLET_INCHES;
    // With a starting side of 1080, a side of 1440 gives 1.33 on a phone and 1.47 on a tablet.
    const float size = ShorterSide(Screen::Size()) / mStartScreenSide * (isTablet ? TABLET_ENLARGEMENT : 1);

    // Follows the density alone, unlike the two thresholds below, which also grow with the screen.
    mGhostLerpDistModifier = mStartGhostLerpDistModifier * density;
    mMinMoveDist = mStartMinMoveDist * density * size;
    mMinJumDist = mStartMinJumDist * density * size;

    // The cross is laid out in the thresholds' units, so its rings end where a step turns into a jump.
    if (mTouchCanvas)
        mTouchCanvas->SetLocalScale(mTouchCanvasStartScale * density / Canvas::Scale());
    if (mTouchDisplayTransform)
        mTouchDisplayTransform->SetLocalScale(mTouchControllerStartScale * size);
}

Vec2 MouseController::GetMainGameViewSize() {
    return {std::max(Screen::Width(), Screen::Height()), std::min(Screen::Width(), Screen::Height())};
}

MouseController::Direction MouseController::ComputeDirection(Vec2 releasePosition) {
    const float length = glm::distance(mStartPosition, releasePosition);
    // Leaves mWillJump untouched for a short drag, which is why GetInput clears it first.
    if (length < mMinMoveDist)
        return Direction::none;
    // A drag of exactly mMinJumDist is still a step, and UpdateDisplay draws the line at the same
    // place.
    mWillJump = length > mMinJumDist;
    const float angle = GeometryHelper::AngleBetweenVector2(mStartPosition, releasePosition) - CameraRotate::mTargetY;
    // The 45 centres each quarter on its arrow. An angle of 80 gives 125, so index 1, forward.
    // With the camera turned by 90 the same drag gives -10, then 35, so index 0, right.
    return QUADRANTS[static_cast<int>(Repeat(angle + 45, 360) / 90)];
}

Vec2 MouseController::DragFor(Direction direction, bool jump) const {
    // Thresholds of 40 and 120 give 80 for a step, midway between them, and 160 for a jump, clear
    // of the upper one.
    const float length = jump ? mMinJumDist + mMinMoveDist : (mMinMoveDist + mMinJumDist) / 2;
    const Int3 step = StepOf(direction);
    // The grid's x and z become the screen's x and y, then turn with the camera, which undoes the
    // subtraction in ComputeDirection.
    return GeometryHelper::Rotate(Vec2(step.x, step.z) * length, CameraRotate::mTargetY);
}

void MouseController::GetInput() {
    mWillJump = false;
    const Vec2 position = Input::MousePosition();
    if (Input::IsHeld(MouseButton::Left)) {
        if (!mInputStarted)
            BeginDrag(position);
        // Runs on the first frame too, so the cross appears as soon as the button goes down.
        ShowDrag(position);
    } else if (std::exchange(mInputStarted, false) && Input::WasReleased(MouseButton::Left)) {
        RequestMove(ComputeDirection(position));
    } else {
        DisableDisplay();
    }
}

void MouseController::BeginDrag(Vec2 position) {
    mStartPosition = position;
    mInputStarted = true;
    if (mTouchDisplayTransform)
        mTouchDisplayTransform->SetPosition({position, 0});
}

MouseController::Direction MouseController::ShowDrag(Vec2 position) {
    const Direction direction = ComputeDirection(position);
    UpdateDisplay(direction, SquaredLength(position - mStartPosition));
    return direction;
}

void MouseController::RequestMove(Direction direction) {
    if (direction == Direction::none || !mMovementManager)
        return;
    // Reads the mWillJump of the latest ComputeDirection, so nothing may reset it between the two.
    // The move has to be set before MoveOnGrid carries it out.
    mMovementManager->SetNextDirection(direction, mWillJump ? 2 : 1, true);
    mMovementManager->MoveOnGrid();
}

void MouseController::UpdateDisplay(Direction direction, float sqrDist) {
    if (!mInDisplay || !mOutDisplay)
        return;
    AppearDissapearAnm(true);
    for (Image* image : mTouchDisplayCross)
        if (image)
            image->SetColor(mCrossColor);

    // Compares squares, which spares a root. The inner display shows a step and the outer one a
    // jump, with the other cleared.
    const bool isJump = sqrDist > mMinJumDist * mMinJumDist;
    mInDisplay->DisplayDir(isJump ? Direction::none : direction);
    mOutDisplay->DisplayDir(isJump ? direction : Direction::none);
}

void MouseController::DisableDisplay() {
    AppearDissapearAnm(false);
}

void MouseController::AppearDissapearAnm(bool appear) {
    // Called every frame, so only a change of state passes. Otherwise the trigger would fire and
    // the fade would restart each frame. While the controls are not shown the state stays as it
    // was.
    if (!ShowsController() || std::exchange(mIsAnmShowing, appear) == appear)
        return;
    if (mScalerAnimator)
        mScalerAnimator->SetTrigger(appear ? "show" : "hide");
    ShowIncentive(!appear);
}

void MouseController::ShowIncentive(bool show) {
    // Stops the fade in progress, or two of them would move the same opacity in opposite
    // directions.
    mInsentiveCr.Stop();
    // Hiding is allowed even when the controls are not shown, so a circle left over still fades
    // away.
    if (mCircleInsentive && (!show || ShowsController()))
        mInsentiveCr =
            StartRoutine(show ? FadeIncentiveIn() : FadeImage(mCircleInsentive, 0, mInsentiveDissappearSpeed));
}

Routine MouseController::FadeIncentiveIn() {
    // Only a fully faded circle waits. One caught halfway out comes back at once.
    if (mCircleInsentive->GetColor().a == 0)
        co_await Seconds(mInsentiveDelayAppear);
    Routine fade = FadeImage(mCircleInsentive, mInsentiveMaxAlpha, mInsentiveAppearSpeed);
    co_await fade;
}

Routine MouseController::FadeImage(Ref<Image> image, float alpha, float speed) {
    // The exact comparison holds because MoveTowards lands on its target instead of passing it.
    // From 0 to 0.66 at 4 a second takes about 0.17 seconds.
    while (image && image->GetColor().a != alpha) {
        image->SetAlpha(MoveTowards(image->GetColor().a, alpha, speed * Time::Delta()));
        co_await NextFrame();
    }
}
