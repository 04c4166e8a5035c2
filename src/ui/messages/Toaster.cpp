/*
 * Runs one toast at a time on the instance registered in OnCreate. Toast claims that instance by
 * setting mIsVisible, stores the options, lets Prepare set the text and click handlers, and starts
 * Run, which waits out the delay, plays the show state and hides a self-hiding toast after its
 * time. Timer, click and touch all end in Hide, which frees the instance for the next toast.
 */
#include "ui/messages/Toaster.h"

#include "core/Surviving.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(Toaster);

void Toaster::Describe(Fields& fields) {
    FIELD(mContentText);
    FIELD(mDialogAnimator);
    FIELD(mDialogRoot);
    FIELD(mClickCatcher);
    FIELD(mBackground);
    FIELD(mAnimSpeed);
    FIELD(mAutoCancelTime);
    FIELD(mAutoCancelLongTime);
}

void Toaster::OnCreate() {
    if (mDialogAnimator)
        mDialogAnimator->SetEnabled(false);
    // Zero scale keeps the dialog out of sight until Play first enables the animator.
    if (mDialogRoot)
        mDialogRoot->GetTransform().SetLocalScale(Vec3{0});
    BecomeSurvivingInstance(*this, sInstance);
}

void Toaster::Toast(const std::string& contentText, bool autoHide, bool blocking, bool useLongTime,
                    std::function<void()> clickAction, float delay) {
    if (!sInstance || sInstance->mIsVisible)
        return;
    Toaster& toaster = *sInstance;
    toaster.mIsVisible = true;
    toaster.mAutoHide = autoHide;
    toaster.mBlocking = blocking;
    toaster.mShowDelay = delay;
    toaster.mCurrentAutoCancelTime = useLongTime ? toaster.mAutoCancelLongTime : toaster.mAutoCancelTime;
    // Prepare reads mBlocking and mAutoHide, so both must be set by now.
    toaster.Prepare(contentText, std::move(clickAction));
    toaster.mShowing = toaster.StartRoutine(toaster.Run());
}

void Toaster::Prepare(const std::string& contentText, std::function<void()> clickAction) {
    if (mContentText)
        mContentText->SetText(contentText);

    // A toast that hides itself does not bar the way: with blocking and autoHide both true the
    // background stays hidden.
    const bool barsTheWay = mBlocking && !mAutoHide;
    SetShown(mBackground, barsTheWay);
    if (mBackground)
        mBackground->SetBlocksPointer(barsTheWay);

    if (!mClickCatcher)
        return;
    mClickCatcher->Clicked().RemoveAll();
    if (clickAction)
        mClickCatcher->Clicked().Add(this, std::move(clickAction));
    // Added even without an action, so that a click still hides the toast.
    mClickCatcher->Clicked().Add(this, [this] { Hide(); });
}

Routine Toaster::Run() {
    if (mShowDelay > 0)
        co_await Seconds(mShowDelay);
    Play("Show");
    if (mAutoHide) {
        co_await Seconds(mCurrentAutoCancelTime);
        Hide();
    }
}

void Toaster::OnFrame() {
    // Not the touch whose release asked for the toast, nor one on the toast, which is about to click it.
    const auto dismisses = [this](const Touch& touch) {
        return !touch.IsOver() && !(mClickCatcher && mClickCatcher->IsHeld());
    };
    if (mIsVisible && !mAutoHide && !mBlocking && std::ranges::any_of(Input::Touches(), dismisses))
        Hide();
}

void Toaster::Hide() {
    // Only the first call for a toast gets past here, so a click and the timer cannot both play
    // the hide state.
    if (!std::exchange(mIsVisible, false))
        return;
    mShowing.Stop();
    if (mBackground)
        mBackground->SetBlocksPointer(false);
    if (mClickCatcher)
        mClickCatcher->Clicked().RemoveAll();
    Play("Hide");
}

void Toaster::Play(std::string_view state) {
    if (!mDialogAnimator)
        return;
    mDialogAnimator->SetEnabled(true);
    mDialogAnimator->SetSpeed(mAnimSpeed);
    mDialogAnimator->Play(state);
}
