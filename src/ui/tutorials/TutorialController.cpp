/*
 * Runs the first level's lesson as three states that follow the finger: waiting, holding and
 * aiming. Each frame it first looks for a move made, which ends the lesson, and otherwise picks
 * the state from the touch. OnStart records where the spotlight rests, and the states move it away
 * from there and back. The file also starts and ends the hint button's tutorial, pairing it with a
 * lock on the level's controls under one priority, `LOCK`.
 */
#include "ui/tutorials/TutorialController.h"

#include "core/GameManager.h"
#include "engine/input/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/graphics/Image.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "level/input/JumpLineDisplay.h"
#include "level/input/TouchController.h"
#include "platform/Platform.h"
#include "presentation/screen/ScreenTools.h"
#include "ui/SetShown.h"
#include "ui/localization/Strings.h"
#include "ui/tutorials/PowerTutorialController.h"
#include "ui/widgets/HighLightControler.h"

REGISTER_COMPONENT(TutorialController);

namespace {

using namespace Localization;

constexpr const char* COMPLETED_KEY = "TutorialCompleted";
// Taking and lifting the lock must name the same priority.
constexpr auto LOCK = LevelManager::eDisabledControlPriority::tutoSkipper;

// The spotlight, in canvas units; around a drag, in units of the screen's density.
constexpr Vec2 WANTED_SIZE{400, 400};
constexpr Vec2 RESTING_SIZE{300, 300};
constexpr float SIZE_AROUND_DRAG = 200;
constexpr float REFERENCE_WIDTH = 1080;

void Place(UiRect& rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 position) {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetAnchoredPosition(position);
}

// While it learns, a hand has to rest before it slides, and sees the jump's line without delay.
void SetControlsForLearning(bool learning) {
    TouchController* touch = TouchController::sInstance;
    if (!touch)
        return;
    touch->mForceLongPress = learning;
    if (JumpLineDisplay* line = touch->mLinePreview)
        learning ? line->RemoveAppearDelay() : line->ResetAppearDelay();
}

bool HasMovedOn() {
    const auto level = LevelManager::currentLevel();
    // A missing level does not count as a move, so the lesson goes on until there is one to ask.
    return !LevelManager::CurrentLevelIsVeryFirst() || (level && level->mMoveCount > 0);
}

}  // namespace

void TutorialController::Describe(Fields& fields) {
    TutorialOverlay::Describe(fields);
    FIELD(mMainParent);
    FIELD(mPowerTutorialController);
    FIELD(mTutoPanelRect);
    FIELD(mTouchSlideImage);
    FIELD(mSlideAnimOffset);
    FIELD(mReturnSpeed);
    OPERATION(ObjEndSkipperTutorial);
}

void TutorialController::SetObjectActive(bool active) {
    if (sInstance)
        SetShown(sInstance->mMainParent, active);
}

void TutorialController::OnStart() {
    const bool teaches = LevelManager::CurrentLevelIsVeryFirst() && !GameManager::IsAutomatedCapture();
    // Without a lesson this hides the root for the hint button's overlay as well, which switches
    // it on again when it is needed.
    SetObjectActive(teaches);
    if (!teaches)
        return;
    mCompleted = false;
    Appear();
    mHighlightRect = &UiRect::Of(mCircleHighLight->GetObject());
    // The resting place must be read before SetInitialState, which puts the tap image there, and
    // before any touch moves the spotlight.
    mStartPosition = mHighlightRect->AnchoredPosition();
    mStartAnchorMin = mHighlightRect->AnchorMin();
    mStartAnchorMax = mHighlightRect->AnchorMax();
    SetInitialState();
    mCircleHighLight->WantedSize(WANTED_SIZE);
    SetControlsForLearning(true);
}

void TutorialController::OnFrame() {
    if (!mIsActive)
        return;
    if (HasMovedOn())  // With the keyboard, or by skipping the level.
        return SetTutorialComplete();
    if (TouchController::sInstance)
        CheckTouch(*TouchController::sInstance);
    // Only while waiting; a held finger keeps the light where SetSlideState put it.
    if (mState == State::Initial)
        EaseSpotlightHome();
}

void TutorialController::CheckTouch(const TouchController& touch) {
    if (!touch.TouchHasStarted()) {
        // Entered once per release, while the other two states are set again in each frame of a
        // touch.
        if (mState != State::Initial)
            SetInitialState();
    } else if (touch.direction() == GridDirection::none) {
        // A finger is down but has no direction yet. The place where it went down is used, so the
        // light does not follow small movements.
        SetSlideState(touch.TouchStart());
    } else {
        SetReleaseState();
    }
}

void TutorialController::Enter(State state, std::string_view textKey) {
    mState = state;
    Say(textKey);
    SetShown(mTapImage, state == State::Initial);
    SetShown(mTouchSlideImage, state == State::Slide);
    // The shade lifts for the release, so the player sees the level while choosing where to jump.
    SetShaded(state != State::Release);
}

void TutorialController::SetInitialState() {
    Enter(State::Initial, Strings::tuto_move_0);
    mCircleHighLight->SetSize(RESTING_SIZE);
    // The tap image jumps back at once, whereas the spotlight glides there over the next frames.
    Place(UiRect::Of(mTapImage->GetObject()), mStartAnchorMin, mStartAnchorMax, mStartPosition);
}

void TutorialController::SetSlideState(Vec2 touchStart) {
    Enter(State::Slide, Strings::tuto_move_1);
    const Vec2 point = DpiTool::GetCanvasRelativePosition(touchStart, *mTutoPanelRect);
    UiRect& slide = UiRect::Of(mTouchSlideImage->GetObject());
    slide.SetAnchoredPosition(point + mSlideAnimOffset);
    // The point was measured for the slide image's anchors. The spotlight and the tap image take
    // over those anchors, or the same numbers would put them elsewhere.
    Place(*mHighlightRect, slide.AnchorMin(), slide.AnchorMax(), point);
    Place(UiRect::Of(mTapImage->GetObject()), slide.AnchorMin(), slide.AnchorMax(), point);

    const float scale = GameManager::sInstance ? GameManager::sInstance->mTouchControllerScale : 1;
    // Turns density units into canvas units for a canvas 1080 wide. At density 3 on a screen 2160
    // pixels wide this is 3 * 1080 / 2160 = 1.5, so with a scale of 1 the light measures 300.
    const float units = DpiTool::getDensityFactor() * REFERENCE_WIDTH / static_cast<float>(Screen::Width());
    mCircleHighLight->SetSize(Vec2(units * scale * SIZE_AROUND_DRAG));
}

void TutorialController::SetReleaseState() {
    Enter(State::Release, Strings::tuto_move_2);
}

void TutorialController::EaseSpotlightHome() {
    // At speed 5 a frame of 0.02 s covers 0.1 of the way that is left, so the light slows down as
    // it arrives. A frame of 0.5 s would give 2.5; the clamp makes that 1 and prevents
    // overshooting.
    const float share = Clamp01(mReturnSpeed * Time::Delta());
    UiRect& rect = *mHighlightRect;
    // The anchors have to travel together with the position, because SetSlideState changed both.
    Place(rect, Lerp(rect.AnchorMin(), mStartAnchorMin, share), Lerp(rect.AnchorMax(), mStartAnchorMax, share),
          Lerp(rect.AnchoredPosition(), mStartPosition, share));
}

void TutorialController::SetTutorialComplete() {
    // Also covers a scene without an instance, so `sInstance` can be used freely below.
    if (!TutorialIsActive())
        return;
    sInstance->SetReleaseState();
    sInstance->Disappear();
    mCompleted = true;
    GameManager::SetTutorialCompleted();
    ThePlatform().settings.SetInt(COMPLETED_KEY, 1);
    SetControlsForLearning(false);
}

void TutorialController::StartSkipperTutorial() {
    // While the first level's own lesson is running there is no hint tutorial, as the two would
    // share the screen.
    PowerTutorialController* hint =
        sInstance && !sInstance->mIsActive ? sInstance->mPowerTutorialController.Get() : nullptr;
    if (!hint || !LevelManager::instance())
        return;
    hint->Show();
    // Show does nothing while the button is hidden. Locking anyway would leave the player without
    // a tutorial to finish and without controls.
    if (hint->mIsActive)
        LevelManager::instance()->DisableControls(LOCK, false);
}

void TutorialController::EndSkipperTutorial() {
    PowerTutorialController* hint = sInstance ? sInstance->mPowerTutorialController.Get() : nullptr;
    if (!hint || !hint->mIsActive)  // Its priority would lift anybody else's lock as well.
        return;
    hint->Complete();
    if (LevelManager::instance())
        LevelManager::instance()->EnableControls(LOCK, 0);
}
