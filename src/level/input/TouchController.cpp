/*
 * Follows one finger, or the mouse, from its press to its release and previews the landing while
 * it is held. GetInput picks the touch that starts a drag, then passes that touch alone to
 * HoldFinger, HoldMouse or Release until it ends. Release and a cancelled touch both go through
 * EndDrag, which undoes what the drag switched on, while Disable drops the drag by its own shorter
 * path. The base class supplies the geometry, the cross and the move request.
 */
#include "level/input/TouchController.h"

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/input/Pointers.h"
#include "level/camera/CameraFollow.h"
#include "level/input/JumpLineDisplay.h"
#include "level/player/Player.h"
#include "presentation/screen/BatterySaverManager.h"
#include "presentation/screen/ScreenTools.h"
#include "ui/tutorials/TutorialController.h"

REGISTER_COMPONENT(TouchController);

namespace {

constexpr float PLAYER_MIDDLE_HEIGHT = 0.33f;
constexpr float SECONDS_SMOOTH_AFTER_DRAG = 0.6f;
constexpr float ON_PLAYER_INCHES = 0.375f;
constexpr float PREVIEW_CATCH_UP = 0.5f;  // The share of the way in each frame.
constexpr float LOW_ON_SCREEN = 1 / 3.f;  // Of its height, from the bottom.

void AskCameraToFollow(CameraFollow::eCamTargetType target) {
    if (CameraFollow::sInstance)
        CameraFollow::sInstance->SetFollowStyle(target, false);
}

}  // namespace

void TouchController::Describe(Fields& fields) {
    MouseController::Describe(fields);
    FIELD(mDeadZonePercentage);
    FIELD(mLongPressDelay);
    FIELD(mZoomController);
    FIELD(mPosHintImg);
    DescribePreview(fields);
}

void TouchController::OnCreate() {
    sInstance = this;
    MouseController::OnCreate();
}

void TouchController::Init() {
    // Looked up once here, as the base class calls Init a single time from OnStart.
    if (mPlayerGhost)
        mPlayerGhostRenderer = mPlayerGhost->GetObject().GetComponentInChildren<MeshRenderer>();
    if (mCellGhost)
        mCellGhostRenderer = mCellGhost->GetObject().GetComponentInChildren<MeshRenderer>();
    ShowGhostRenderers(false);
    // Full transparency is also what makes CRHintAppear wait before its first fade.
    if (mPosHintImg)
        mPosHintImg->SetAlpha(0);
}

void TouchController::OnFrame() {
    // The base reads the input first, so the preview moves after this frame's drag has been
    // handled.
    MouseController::OnFrame();
    if (mPlayerGhost) {
        // Halves the remaining distance each frame: 8 units off becomes 4, then 2, then 1.
        mPreviewPosition = Lerp(mPreviewPosition, mPreviewTargetPosition, PREVIEW_CATCH_UP);
        mPlayerGhost->SetPosition(mPreviewPosition);
    }
}

// A lock drops the drag on the spot. The frame rate and the camera are left to whoever locked.
void TouchController::Disable(bool disableUI) {
    // A finger that stays down cannot resume the drag afterwards, because a new one needs a touch
    // that has just begun.
    mInputStarted = false;
    mCurrentDirection = Direction::none;
    DisableDisplay();
    ShowGhostRenderers(false);
    mGhostVisible = false;  // So that the next drag shows its ghost and its line again.
    if (mLinePreview)
        mLinePreview->Dissapear(true, 0);
    MouseController::Disable(disableUI);
}

bool TouchController::UiIsClicked() const {
    return Pointers::IsOverUi();
}

void TouchController::GetInput() {
    mWillJump = false;
    // The frame that starts a drag does no more than that. Its cross and preview come with the
    // next one.
    if (!mInputStarted) {
        const auto starter =
            std::ranges::find_if(Input::Touches(), [this](const Touch& each) { return CanStartDrag(each); });
        if (starter != Input::Touches().end())
            StartDrag(*starter);
        return;
    }

    // Matched by finger, so other touches are ignored while a drag lasts.
    const auto touch = std::ranges::find(Input::Touches(), mDragFinger, &Touch::finger);
    // A touch that vanished or was cancelled ends the drag without a move.
    if (touch == Input::Touches().end() || touch->phase == TouchPhase::Canceled)
        EndDrag();
    else if (touch->phase == TouchPhase::Ended)
        Release(touch->position);
    else if (touch->IsMouse())
        HoldMouse(touch->position);
    else
        HoldFinger(touch->position);
}

// A palm rests on the edges of a phone, and nothing rests on a mouse: its drags count there too, only unshown.
bool TouchController::CanStartDrag(const Touch& touch) const {
    return touch.phase == TouchPhase::Began && !Pointers::IsOverUi(touch.finger) &&
           (touch.IsMouse() || !IsInDeadZone(touch.position));
}

bool TouchController::IsInDeadZone(Vec2 position) const {
    // The margin comes from the width for all four edges. With a share of 0.1, a width of 1000 and
    // a canvas scale of 1 it is 100 pixels.
    const float margin = mDeadZonePercentage * Screen::Width() * Canvas::Scale();
    // The distance to the nearer edge on each axis: at x = 950 of 1000 it is 50, which lies inside
    // a margin of 100.
    const Vec2 fromEdge = glm::min(position, Vec2(Screen::Size()) - position);
    return fromEdge.x < margin || fromEdge.y < margin;
}

void TouchController::StartDrag(const Touch& touch) {
    // Stays high for as long as the drag is held, until EndDrag lowers it again.
    BatterySaverManager::SetHighFps(BatterySaverManager::UNTIL_FURTHER_NOTICE);
    BeginDrag(touch.position);
    mDragFinger = touch.finger;
    mCurrentLongPressDelay = 0;
    // For a mouse the camera turns to the ghost later, in HoldMouse, once the press has lasted
    // long enough.
    if (!touch.IsMouse())
        AskCameraToFollow(CameraFollow::eCamTargetType::PlayerGhost);
}

bool TouchController::WaitsForLongPress() {
    if (!IsPressTooShort())
        return false;
    // Unscaled, so slowed game time does not lengthen the wait. With a delay of 0.5 and frames of
    // 0.25 seconds, two frames wait and the third acts.
    mCurrentLongPressDelay += Time::UnscaledDelta();
    return true;
}

void TouchController::HoldFinger(Vec2 position) {
    // A finger shows nothing until the wait is over, neither cross nor preview.
    if (WaitsForLongPress())
        return;
    mCurrentDirection = ShowDrag(position);
    UpdatePlayerGhost(mCurrentDirection, SquaredLength(position - mStartPosition));
}

void TouchController::HoldMouse(Vec2 position) {
    // Judged by where the drag began, so a drag may run into the edge and stay visible.
    if (IsInDeadZone(mStartPosition))
        return;
    // Ahead of the wait, so a mouse gets its cross at once and only the preview is held back.
    const Direction shown = ShowDrag(position);
    if (WaitsForLongPress())
        return;
    const float squaredLength = SquaredLength(position - mStartPosition);
    mCurrentDirection = shown;
    UpdatePlayerGhost(shown, squaredLength);
    AskCameraToFollow(CameraFollow::eCamTargetType::PlayerGhost);
    if (mUseSecondaryLinePreview)
        UpdateSecondaryLine(position, squaredLength);
}

void TouchController::Release(Vec2 position) {
    const Direction chosen = ComputeDirection(position);
    // Read before EndDrag, which sets the held time back to zero and would make every forced long
    // press look too short.
    const bool isTooShort = IsPressTooShort();
    EndDrag();
    if (chosen == Direction::none)
        return;
    // Both still need mStartPosition, which EndDrag leaves alone. They also count a drag that was
    // let go too early to move.
    ManageHintTuto();
    ManageJumpAnalytics();
    if (isTooShort)
        return;
    // mWillJump still holds what ComputeDirection found above.
    RequestMove(chosen);
    TutorialController::SetTutorialComplete();
}

void TouchController::EndDrag() {
    // The frame rate stays up a little longer, so the move that follows a release starts smoothly.
    BatterySaverManager::SetLowFps(SECONDS_SMOOTH_AFTER_DRAG, true);
    mInputStarted = false;
    mCurrentDirection = Direction::none;
    mCurrentLongPressDelay = 0;
    DisableDisplay();
    UpdatePlayerGhost(Direction::none, 0);
    UpdateSecondaryLine(mStartPosition, 0);
    AskCameraToFollow(CameraFollow::eCamTargetType::Player);
}

// A player who has learnt to drag low on the screen needs no more reminding.
void TouchController::ManageHintTuto() {
    // Drags made during an unfinished tutorial do not count.
    if (TutorialController::TutorialIsActive() && !TutorialController::mCompleted)
        return;
    UserData_Global* save = GameManager::GetUserdata();
    // The save is marked on the drag that reaches the needed number. With 3 needed, the first two
    // leave it false and the third sets it, after which counting stops. On a screen 1920 high, a
    // drag counts if it began below 640.
    if (save && !save->mHasCompletedDragPosTuto && mStartPosition.y < Screen::Height() * LOW_ON_SCREEN)
        save->mHasCompletedDragPosTuto = ++mTouchInBottomScreen >= mTouchNeededToDisableHint;
}

void TouchController::ManageJumpAnalytics() const {
    if (!Player::sInstance)
        return;
    // Counted before the camera is checked, so the total grows even when the start cannot be
    // placed.
    ++sTotalJumpForAnalytics;
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    // Aims at the middle of the body, as the position alone would lie lower.
    const Vec2 player =
        camera->WorldToScreen(Player::sInstance->GetTransform().Position() + WORLD_UP * PLAYER_MIDDLE_HEIGHT);
    // Pixels over dots per inch give inches: at 400 dots an inch, the drag must begin within 150
    // pixels of the player.
    if (glm::distance(player, mStartPosition) / DpiTool::Dpi() < ON_PLAYER_INCHES)
        ++sJumpFromPlayerForAnalytics;
}

Routine TouchController::CRHintAppear() {
    // An image that is still partly visible fades back in without the delay.
    if (mPosHintImg && mPosHintImg->GetColor().a == 0)
        co_await Seconds(mHintDelayAppear);
    // Checked after the wait, since a tutorial may have begun in the meantime.
    if (TutorialController::TutorialIsActive() && !TutorialController::mCompleted)
        co_return;
    mHintDisplayed = true;
    Routine fade = FadeImage(mPosHintImg, mHintMaxAlpha, mHintAppearSpeed);
    co_await fade;
}

Routine TouchController::CRHintDissapear() {
    Routine fade = FadeImage(mPosHintImg, 0, mHintDissappearSpeed);
    co_await fade;
    // Cleared only after the fade, so the flag stays set while the picture is still on its way
    // out.
    mHintDisplayed = false;
}
