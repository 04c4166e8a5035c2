/*
 * Measures how long nobody has touched the game in demo mode and acts on it. In a frame without
 * input, UpdatedemoMode first asks IsTimerRunning whether the time counts, then compares the idle
 * time with the trailer delay on the start screen, or with the return delay anywhere else. Input
 * restarts the clock, and so do the trailer, the return and a switch of mode. All of this state is
 * static, so it lasts across scenes until ResetProcessState clears it.
 */
#include "devtools/DemoMode.h"

#include "core/GameManager.h"
#include "core/scenes/LevelFader.h"
#include "core/scenes/SceneNames.h"
#include "core/settings/PersistentSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Log.h"
#include "screens/menu/MainMenuUI.h"
#include "services/sharing/PlayVideo.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/tutorials/DialogSystemManager.h"

namespace {

void ShowCountdown(float remaining) {
    if (!DemoMode::sObjectToUpdateWithText)
        return;
    SceneObject& countdown = DemoMode::sObjectToUpdateWithText->GetObject();
    // Done only on the change from hidden to shown, so the text is moved to the end of its
    // siblings once and not in each frame.
    if (!countdown.IsActive()) {
        countdown.SetActive(true);
        countdown.SetAsLastSibling();
    }
    // The cast drops the fraction, so 29.8 seconds left are shown as 29.
    if (Text* text = countdown.GetComponentInChildren<Text>())
        text->SetText(
            LocalizationManager::Format(Localization::Strings::demo_inactive_warning, static_cast<int>(remaining)));
}

// Where the menu is alive, it is cleared of dialogs and restarts the demo itself. From another
// scene the save is reset here and the menu loaded by a fade.
void ReturnToStart() {
    Log::Info(" DemoMode: Inactivty delay reached !");
    Log::Info("=> go back to Main Menu");
    if (MainMenuUI* menu = MainMenuUI::sInstance) {
        if (Dialogs::sInstance)
            Dialogs::sInstance->CloseAllDialogs();
        if (DialogSystemManager::sInstance)
            DialogSystemManager::sInstance->Close();
        menu->RestartDemoMode();
        return;
    }
    GameManager::ResetSavegame();
    MainMenuUI::sRegionSelected.clear();
    if (LevelFader::sInstance)
        LevelFader::sInstance->fadeToLevel(SceneNames::MENU, false, nullptr);
}

}  // namespace

// A save is written under the name of the mode that is on by then, so the one in memory has to change with the mode.
void DemoMode::SetEnabled(bool enabled) {
    if (!GameManager::sInstance || enabled == GameManager::IsDemoMode())
        return;
    // Has to come before the flag flips, or the old mode's progress would go into the new mode's
    // save.
    GameManager::SaveUserData(true, false);
    GameManager::sInstance->mDemoMode = enabled;
    if (enabled)
        GameManager::IncreaseUserDemoCounter();
    GameManager::ResetSavegameInMemory(true);
    ResetTimeInactivity();
    if (Scenes::ActiveName() == SceneNames::LEVELS)
        LeaveTheLevel();
}

// The level under way was started with the other save, whose win it would record, and its HUD has registered no
// countdown. The settings panel is left on the way, so it saves.
void DemoMode::LeaveTheLevel() {
    PersistentSettings::SaveSettings();
    MainMenuUI::sRegionSelected.clear();
    if (LevelFader::sInstance)
        LevelFader::sInstance->fadeToLevel(SceneNames::MENU, true, nullptr);
}

void DemoMode::ResetProcessState() {
    sEnableInactivityRestart = true;
    sMaxInactivityReturnToMenu = USUAL_INACTIVITY_DELAY;
    sMaxInactivityAcctractVideoM = USUAL_TRAILER_DELAY;
    sObjectToUpdateWithText = nullptr;
    // NEVER makes the next frame that counts start the clock afresh.
    sLastTimeInputDetected = NEVER;
    sWasPlayingVideo = sWasNotInDemoMode = false;
}

void DemoMode::ResetTimeInactivity() {
    sLastTimeInputDetected = Time::Now();
}

// Two flags remember that the clock was suspended. The first frame after that restarts it, so time
// spent outside demo mode or in a video is not taken for idleness.
bool DemoMode::IsTimerRunning() {
    if (!GameManager::IsDemoMode()) {
        sWasNotInDemoMode = true;
        return false;
    }
    if (std::exchange(sWasNotInDemoMode, false))
        ResetTimeInactivity();
    if (PlayVideo::sVideoPlaying) {
        sWasPlayingVideo = true;
        return false;
    }
    // NEVER is -1, a time before the clock began, so measuring from it would give an idle time
    // that nobody spent.
    if (std::exchange(sWasPlayingVideo, false) || sLastTimeInputDetected == NEVER)
        ResetTimeInactivity();
    return true;
}

void DemoMode::UpdatedemoMode() {
    if (!IsTimerRunning())
        return;
    const float idle = Time::Since(sLastTimeInputDetected);
    if (MainMenuUI::sInstance && MainMenuUI::sInstance->ShowsStartScreen()) {
        if (idle > sMaxInactivityAcctractVideoM) {
            PlayVideo::PlayTrailerVideo();
            // Otherwise the idle time would still be over the limit, and the trailer could be
            // asked for again in the next frame.
            ResetTimeInactivity();
        }
        return;
    }

    // With the usual 60 seconds: after 25 idle, 35 remain, more than half, and the text stays
    // hidden. After 40, 20 remain and are shown. After 61, -1 remains and the game returns.
    const float remaining = sMaxInactivityReturnToMenu - idle;
    // With the return switched off this branch is always taken, so there is neither a countdown
    // nor a return.
    if (!sEnableInactivityRestart || remaining > sMaxInactivityReturnToMenu / 2) {
        SetShown(sObjectToUpdateWithText, false);
    } else if (remaining >= 0) {
        ShowCountdown(remaining);
    } else {
        ReturnToStart();
        // Keeps the return from being repeated in each frame while the fade is still running.
        ResetTimeInactivity();
    }
}
