/*
 * Shows a panel with a title, a text and, if asked, a medal. `OnCreate` leaves the panel active
 * but scaled to nothing, and `Show` has the animator bring it up. `Hide` brings the HUD back and
 * plays the panel out; the base class reaches it through `GiveWayToLevel` before play goes on.
 */
#include "screens/results/EndLevelDialogUI.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Text.h"
#include "presentation/audio/AudioManager.h"
#include "screens/hud/HUD.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(EndLevelDialogUI);

namespace {

// In seconds.
constexpr float MEDAL_DELAY = 0.4f;
constexpr float PUNCH_DELAY = 0.5f;

}  // namespace

void EndLevelDialogUI::Describe(Fields& fields) {
    EndLevelButtons::Describe(fields);
    FIELD(mDialogRoot);
    FIELD(mTitleText);
    FIELD(mContentText);
    FIELD(mPanelAnimator);
    FIELD(mMedalAnimator);
    FIELD(mMedalImage);
    FIELD(mAnimSpeed);
}

void EndLevelDialogUI::OnCreate() {
    sInstance = this;
    // A running animator could write the scale itself and undo the zero set below. `Play` switches
    // it on when it is first needed.
    if (mPanelAnimator)
        mPanelAnimator->SetEnabled(false);
    if (mDialogRoot)
        mDialogRoot->GetTransform().SetLocalScale(Vec3{0});
    SetShown(mDialogRoot, true);
    BindButtons([this] { Retry(); }, [this] { Next(); });
}

void EndLevelDialogUI::Show(bool showMedal, const std::string& titleText, const std::string& contentText, bool) {
    HUD::ShowHUD(false);
    SetShown(mMedalImage, false);
    if (mTitleText)
        mTitleText->SetText(titleText);
    if (mContentText)
        mContentText->SetText(contentText);
    Play("Show");
    if (showMedal)
        StartRoutine(AwardMedal());
    SetButtonsOn(true);
}

// Counted from `Show`, the medal appears at 0.4 seconds, and the sounds and the bounce follow at
// 0.9.
Routine EndLevelDialogUI::AwardMedal() {
    co_await Seconds(MEDAL_DELAY);
    SetShown(mMedalImage, true);
    if (mMedalAnimator)
        mMedalAnimator->Play("MedalAppear");
    co_await Seconds(PUNCH_DELAY);
    AudioManager::PlaySound("UI_medal_punch");
    AudioManager::PlaySound("UI_medal_stinger");
    Play("Bounce");
}

void EndLevelDialogUI::Hide() {
    HUD::ShowHUD(true);
    // A medal still on its way would otherwise play `Bounce` over the `Hide` state below.
    StopAllRoutines();
    Play("Hide");
}

void EndLevelDialogUI::Play(std::string_view state) {
    if (!mPanelAnimator)
        return;
    mPanelAnimator->SetEnabled(true);
    mPanelAnimator->SetSpeed(mAnimSpeed);
    mPanelAnimator->Play(state);
}

void EndLevelDialogUI::Retry() {
    // On true the way out has already begun, and a second ad break must not be asked for.
    if (!ExitIfCannotContinue())
        RetryAfterAdBreak();
}

void EndLevelDialogUI::Next() {
    if (HasEnergy())
        LoadNextAfterAdBreak();
    else
        OfferEnergy();
}
