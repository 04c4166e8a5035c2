/*
 * Runs the life of a pop-up: closed at creation, shown and hidden by animator states, and
 * destroyed after closing if so flagged. Show and Close also enter it in and remove it from the
 * lists in Dialogs, which serve the back key and the closing of all dialogs.
 */
#include "ui/dialogs/Dialog.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/screen/BatterySaverManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(Dialog);

namespace {

// In seconds.
constexpr float HIGH_FPS_TIME = 1;
constexpr float DESTROY_DELAY = 1;
constexpr float INSTANT_DESTROY_DELAY = 0.2f;

}  // namespace

void Dialog::Describe(Fields& fields) {
    FIELD(mDialogRoot);
    FIELD(mAnimator);
    FIELD(mAnimSpeed);
    FIELD(mDestroyAfterClose);
    FIELD(mCanBeClosedByBackAction);
    OPERATION(Show);
    OPERATION(Close);
    OPERATION(ForceClose);
    OPERATION(CloseOnBackAction);
    OPERATION(TriggerBuyGameBtnAnalytic);
}

void Dialog::CustomAwake() {
    if (!mDialogRoot)
        mDialogRoot = &GetObject();
    if (!mAnimator)
        mAnimator = GetComponent<Animator>();
    mDialogRoot->GetTransform().SetLocalScale(Vec3{0});
    if (mAnimator)
        mAnimator->SetEnabled(false);
    // Show may have come before this setup, which has just scaled the root to nothing and stopped
    // the animator, so the animation is started here.
    if (mShown)  // while its object was still inactive
        Play("Show");
}

void Dialog::Show() {
    if (mShown)
        return;
    mShown = true;
    // A dialog reopened during the delay after its close must not be destroyed.
    mDestruction.Stop();
    GetObject().SetAsLastSibling();
    Play("Show");
    Dialogs::RegisterDialogOpen(*this);
}

void Dialog::Close(bool instant, bool playAudio, bool) {
    if (!mShown)
        return;
    mShown = false;
    Play(instant ? "HideInstant" : "Hide");
    // The delay leaves the hiding animation time to play before the object goes.
    if (mDestroyAfterClose)
        mDestruction = StartRoutine(DelayedDestroy(instant ? INSTANT_DESTROY_DELAY : DESTROY_DELAY));
    if (playAudio)
        AudioManager::PlaySound("UI_cancel");
    Dialogs::UnregisterDialogOpen(*this);
}

void Dialog::ReplayShow() {
    mShown = true;
    Play("ShowNoFade");
}

void Dialog::TriggerBuyGameBtnAnalytic() {
    AnalyticsHelper::BuyGameButtonClicked(mOpenSource);
}

void Dialog::Play(std::string_view state) {
    // Asked for before the animator check, so it applies to a dialog without one too.
    BatterySaverManager::SetHighFps(HIGH_FPS_TIME);
    if (!mAnimator)
        return;
    mAnimator->SetEnabled(true);
    mAnimator->SetSpeed(mAnimSpeed);
    mAnimator->Play(state);
}

Routine Dialog::DelayedDestroy(float delay) {
    co_await Seconds(delay);
    GetObject().Destroy();
}
