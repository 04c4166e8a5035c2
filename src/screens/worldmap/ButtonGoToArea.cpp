/*
 * Shows one area of the world map as locked, unlocked, new or current, and sends its clicks to
 * GlobalMapDialog. RefreshVisuals derives the look from the save data and keeps the picture
 * transparent while its reveal is pending. TriggerFirstTimeAppear plays that reveal; called on an
 * inactive object it only keeps the request, and OnEnable makes it again.
 */
#include "screens/worldmap/ButtonGoToArea.h"

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "presentation/audio/AudioManager.h"
#include "screens/worldmap/GlobalMapDialog.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(ButtonGoToArea);

void ButtonGoToArea::Describe(Fields& fields) {
    FIELD(mAreaId);
    FIELD(mBtns);
    FIELD(mImage);
    FIELD(mLock);
    FIELD(mLockDisplay);
    FIELD(mPercentText);
    FIELD(mUnvisitedAreaDisplay);
    FIELD(mCurrentLocationDisplay);
}

void ButtonGoToArea::OnStart() {
    for (Button* button : mBtns) {
        button->Clicked().Add(this, [this] {
            if (GlobalMapDialog::sInstance)
                GlobalMapDialog::sInstance->GoToArea(mAreaId);
        });
    }
}

// The refresh comes first, while mWaitingForFirstDisplay is still set, so the picture is
// transparent when the reveal begins; TriggerFirstTimeAppear then clears the flag.
void ButtonGoToArea::OnEnable() {
    RefreshVisuals();
    if (mWaitingForFirstDisplay)
        TriggerFirstTimeAppear(mFirstTimeShowDelay);
}

bool ButtonGoToArea::IsWaitingInSave() const {
    const UserData_Global* save = GameManager::GetUserdata();
    return save && save->GetAreaWaitingToAppearOnMap(mAreaId);
}

bool ButtonGoToArea::IsNew() const {
    const UserData_Global* save = GameManager::GetUserdata();
    return save && GameManager::IsAreaUnlocked(mAreaId) && !save->GetAreaHasAlreadyBeenVisited(mAreaId);
}

void ButtonGoToArea::RefreshVisuals() {
    const UserData_Global* save = GameManager::GetUserdata();
    const bool unlocked = save && GameManager::IsAreaUnlocked(mAreaId);
    for (Button* button : mBtns)
        button->SetInteractable(unlocked);
    if (mImage)
        mImage->SetAlpha(unlocked && !mWaitingForFirstDisplay && !IsWaitingInSave() ? 1 : 0);
    // The cast drops the fraction, so 66.9 reads "66%".
    if (mPercentText && unlocked)
        mPercentText->SetText(std::to_string(static_cast<int>(GameManager::GetAreaUnlockedPercentage(mAreaId))) + "%");
    SetShown(mPercentText, unlocked);
    SetShown(mLock, !unlocked);
    SetShown(mLockDisplay, !unlocked);
    SetShown(mUnvisitedAreaDisplay, IsNew());
    // `unlocked` is true only with a save, which is what allows the dereference here.
    SetShown(mCurrentLocationDisplay, unlocked && save->mCurrentAreaId == mAreaId);
}

// One reveal can pass through here three times: a delay of 0.5 on an inactive piece is stored,
// taken up by OnEnable and waited out in AppearLater, which calls again with 0 to play the sound
// and the animation.
void ButtonGoToArea::TriggerFirstTimeAppear(float delay) {
    mWaitingForFirstDisplay = !GetObject().IsActiveInScene();
    mFirstTimeShowDelay = delay;
    if (mWaitingForFirstDisplay)
        return;
    if (delay > 0) {
        StartRoutine(AppearLater(delay));
        return;
    }
    AudioManager::PlaySound("MapFragAppear");
    if (auto* animator = GetComponent<Animator>()) {
        animator->SetEnabled(true);
        animator->Play("AppearFirstTime");
    }
}

Routine ButtonGoToArea::AppearLater(float delay) {
    co_await Seconds(delay);
    TriggerFirstTimeAppear(0);
}
