/*
 * Takes the home, retry and next buttons from a click through an ad break to a level or the map.
 * `BindButtons` hooks them up switched off, and the derived dialog turns them on when it is ready.
 * `AfterAdBreak` turns them off again and hands the chosen step to the ads as a callback. The
 * derived class supplies `GiveWayToLevel`, which clears the screen before play goes on.
 */
#include "screens/results/EndLevelButtons.h"

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "level/flow/ModeTimeAttack.h"
#include "presentation/audio/AudioManager.h"
#include "screens/hud/HUD.h"
#include "services/ads/AdsManager.h"
#include "ui/dialogs/Dialogs.h"

void EndLevelButtons::Describe(Fields& fields) {
    FIELD(mHomeButton);
    FIELD(mRetryButton);
    FIELD(mNextButton);
}

bool EndLevelButtons::HasEnergy() {
    const UserData_Global* save = GameManager::GetUserdata();
    // Without a save there is no energy to count, so the player isn't held back.
    return !save || save->GetUserEnergy() > 0;
}

void EndLevelButtons::OfferEnergy() {
    if (Dialogs::sInstance)
        Dialogs::sInstance->ShowEnergyRefillDialog();
}

void EndLevelButtons::BindButtons(std::function<void()> retry, std::function<void()> next) {
    const auto bind = [this](Button* button, std::function<void()> action) {
        if (button)
            button->Clicked().Add(this, std::move(action));
    };
    bind(mHomeButton, [this] { Exit(); });
    bind(mRetryButton, std::move(retry));
    bind(mNextButton, std::move(next));
    SetButtonsOn(false);
}

void EndLevelButtons::SetButtonsOn(bool on) {
    for (Button* button : {mHomeButton.Get(), mRetryButton.Get(), mNextButton.Get()})
        if (button)
            button->SetInteractable(on);
}

void EndLevelButtons::AfterAdBreak(Step continuation) {
    SetButtonsOn(false);
    // The callback may come when the dialog or the level is gone, so it holds a `Ref` and does
    // nothing unless both are there. This is why the steps can use the level manager unchecked.
    const auto goOn = [dialog = Ref<EndLevelButtons>(this), continuation] {
        if (dialog && LevelManager::instance())
            std::invoke(continuation, *dialog);
    };
    AdsManager::StaticShowOrPrepareInterstitial(goOn, false);
}

void EndLevelButtons::Exit() {
    AfterAdBreak(&EndLevelButtons::_Exit);
}

bool EndLevelButtons::ExitIfCannotContinue() {
    if (HasEnergy())
        return false;
    Exit();
    return true;
}

void EndLevelButtons::RetryAfterAdBreak() {
    AfterAdBreak(&EndLevelButtons::_Retry);
}

void EndLevelButtons::LoadNextAfterAdBreak() {
    AudioManager::PlaySound("UI_great_touch");
    AfterAdBreak(&EndLevelButtons::_LoadNext);
}

void EndLevelButtons::_Exit() {
    // Asked only so that the map finds the player on the next level.
    if (const LevelDefData* definition = LevelManager::currentLevelDefData())
        GameManager::GoToNextLevel(definition);
    HUD::BackToMainMenu();
}

void EndLevelButtons::_Retry() {
    ResumePlay();
    LevelManager::instance()->ReloadCurrentLevel();
}

void EndLevelButtons::_LoadNext() {
    // The dialog gives way only if there is a next level. Otherwise `OnNoNextLevel` runs before
    // the exit, so that a dialog can still leave word for the map.
    if (LevelManager::instance()->LoadNextLevel(true, false, true)) {
        ResumePlay();
    } else {
        OnNoNextLevel();
        _Exit();
    }
}

// A retry and a next level both come through here, so the time attack's clock starts anew for
// either.
void EndLevelButtons::ResumePlay() {
    GiveWayToLevel();
    if (ModeTimeAttack::sInstance)
        ModeTimeAttack::sInstance->ResetTimer();
}
