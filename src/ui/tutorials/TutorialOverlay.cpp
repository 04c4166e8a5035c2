/*
 * Switches the overlay on and off through two animators, one for the overlay and one for the
 * shade, and keeps mIsActive in step. Appear activates the object before playing on it, while
 * Disappear leaves it active so that the closing animation can run.
 */
#include "ui/tutorials/TutorialOverlay.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/localization/LocalizeText.h"
#include "ui/widgets/HighLightControler.h"

void TutorialOverlay::Describe(Fields& fields) {
    FIELD(mTextView);
    FIELD(mTapImage);
    FIELD(mCircleHighLight);
    FIELD(mBGAnimator);
    FIELD(mAnimator);
}

void TutorialOverlay::Appear() {
    mIsActive = true;
    mAnimator->GetObject().SetActive(true);
    mAnimator->Play("Appear");
    SetShaded(true);
    Widgets::LayOut();  // The spotlight is placed next.
}

void TutorialOverlay::Disappear() {
    mIsActive = false;
    mAnimator->Play("Disappear");
    SetShaded(false);
}

void TutorialOverlay::SetShaded(bool shaded) {
    const std::string_view state = shaded ? "Fade_in" : "Fade_out";
    // A state that is already current is not played again, so a repeated call does not restart the
    // fade.
    if (mBGAnimator->CurrentState() != state)
        mBGAnimator->Play(state);
}

void TutorialOverlay::Say(std::string_view key) {
    LocalizeText::DoLocalizeText(*mTextView, key);
}
