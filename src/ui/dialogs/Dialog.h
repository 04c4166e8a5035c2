#pragma once

#include <string>

#include "engine/widgets/Widget.h"

class Animator;

/// Base of the pop-up dialogs. It shows and hides itself through its animator's states "Show", "ShowNoFade", "Hide" and
/// "HideInstant", and nothing in it answers the pointer unless it is shown.
class Dialog : public Widget {
public:
    /// Brings it in front of its siblings. Nothing when it is shown already.
    virtual void Show();
    virtual void CloseOnBackAction() { Close(); }

    /// Nothing when it is not shown. `isForced` tells an override to leave out what usually follows a close.
    virtual void Close(bool instant, bool playAudio, bool isForced);

    /// When the object is created.
    virtual void CustomAwake();

    void Close() { Close(false, true, false); }
    void ForceClose() { Close(false, true, true); }
    void ReplayShow();  ///< Pops an open dialog again.
    bool IsShown() const { return mShown; }

    /// Where an offer was opened from, for the report of its buy button.
    void SetOpenSource(std::string source) { mOpenSource = std::move(source); }
    void TriggerBuyGameBtnAnalytic();

    void Describe(Fields& fields) override;
    void OnCreate() final { CustomAwake(); }
    void HandDown(Inherited& inherited) const override { inherited.interactable &= mShown; }

    bool mDestroyAfterClose = false;
    bool mCanBeClosedByBackAction = false;

protected:
    void Play(std::string_view state);

    Ref<SceneObject> mDialogRoot;  ///< Scaled to nothing while closed; its own object unless set.
    Ref<Animator> mAnimator;       ///< That of its own object unless set.
    float mAnimSpeed = 1;
    bool mShown = false;

private:
    Routine DelayedDestroy(float delay);

    std::string mOpenSource;
    RoutineHandle mDestruction;
};
