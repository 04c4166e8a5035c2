/*
 * Keeps the spotlight on the hint button while the overlay is active. Show and Complete handle the
 * overlay, the light and the canvas that lifts the button, but not the lock on the level's
 * controls. That belongs to TutorialController, so a running tutorial has to be ended through
 * EndSkipperTutorial.
 */
#include "ui/tutorials/PowerTutorialController.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiRect.h"
#include "ui/localization/Strings.h"
#include "ui/tutorials/TutorialController.h"
#include "ui/widgets/HighLightControler.h"

REGISTER_COMPONENT(PowerTutorialController);

namespace {

constexpr Vec2 SPOTLIGHT_SIZE{200, 200};

}  // namespace

void PowerTutorialController::Describe(Fields& fields) {
    TutorialOverlay::Describe(fields);
    FIELD(mPowerButtonTransform);
    FIELD(mGraphicsRaycasterSkip);
}

bool PowerTutorialController::IsButtonShown() const {
    return mPowerButtonTransform && mPowerButtonTransform->GetObject().IsActiveInScene();
}

Vec2 PowerTutorialController::ButtonPlace() const {
    // Does not check for a missing button; both callers ask IsButtonShown first.
    return mPowerButtonTransform->ScreenRect().Center();
}

void PowerTutorialController::Show() {
    // Can return without showing anything, so the caller has to look at `mIsActive` before it
    // locks the controls.
    if (mIsActive || !IsButtonShown())
        return;
    // The root holds both overlays and is switched off at the start of a level without the lesson,
    // so it has to come back first.
    TutorialController::SetObjectActive(true);
    Appear();
    Say(Localization::Strings::hint_use_level_hint);
    mCircleHighLight->WantedSize(SPOTLIGHT_SIZE);
    mCircleHighLight->SetAnchorPos(ButtonPlace(), true, {});
    if (mGraphicsRaycasterSkip)
        mGraphicsRaycasterSkip->SetEnabled(true);
}

void PowerTutorialController::Complete() {
    if (!mIsActive)
        return;
    Disappear();
    mCircleHighLight->Hide();
    if (mGraphicsRaycasterSkip)
        mGraphicsRaycasterSkip->SetEnabled(false);
}

void PowerTutorialController::OnFrame() {
    if (!mIsActive)
        return;
    if (IsButtonShown())
        mCircleHighLight->SetAnchorPos(ButtonPlace(), false, {});  // The window may change its shape.
    else
        TutorialController::EndSkipperTutorial();  // Nothing else would lift the lock.
}
