/*
 * Switches the menu between its screens by hiding everything and then showing what belongs to the
 * next one. The `Display` methods do this at once, and most `FadeTo` methods hand such a step to
 * `LevelFader`. `OnStart` begins with everything hidden and lets `ChooseLandingScreen` pick the
 * start screen or the map. The way to the map leads through `FadeTo3DLevelsSelect`, which may
 * launch a level instead. `sRegionSelected` is static, so it carries the choice of landing from
 * one menu to the next.
 */
#include "screens/menu/MainMenuUI.h"

#include "arcade/leaderboards/LeaderBoardsCore.h"
#include "arcade/sharing/ScoreScreenshot.h"
#include "core/GameManager.h"
#include "core/scenes/LevelFader.h"
#include "core/scenes/SceneLoading.h"
#include "core/userdata/UserData_Global.h"
#include "devtools/DemoMode.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "level/flow/LevelManager.h"
#include "level/world/WorldDataList.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "presentation/audio/AudioManager.h"
#include "screens/map/Levels.h"
#include "screens/map/MapDoor.h"
#include "screens/map/avatar/PlayerUI.h"
#include "screens/map/input/LevelClick.h"
#include "screens/worldmap/MapButtons.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/consent/GDPR_ConsentForm.h"
#include "services/consent/PrivacyPolicyAndTosConsent.h"
#include "services/notifications/NotificationHelper.h"
#include "services/sharing/LinkButtons.h"
#include "ui/Notch.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/Strings.h"
#include "ui/settings/SettingsUI.h"

REGISTER_COMPONENT(MainMenuUI);

namespace {

constexpr float CAMERA_Z = 400;

// The consent form waits for the age. While that is not set, the age dialog comes first and gets
// the form's check as its callback.
void AskAgeAndConsent() {
    if (PrivacyPolicyAndTosConsent::IsUserAgeSet())
        GDPR_ConsentForm::CheckAndShow();
    else if (Dialogs::sInstance)
        Dialogs::sInstance->CreateAndShowAgeSelectDialog(GDPR_ConsentForm::CheckAndShow);
}

}  // namespace

void MainMenuUI::Describe(Fields& fields) {
    FIELD(mMainMenu_Panel_StartGame);
    FIELD(mMainMenu_Panel_Settings);
    FIELD(mMainMenu_Panel_3DLevelsSelect);
    FIELD(mMainMenu_Container_3DLevelsSelect);
    FIELD(mMainMenu_3DScrollController);
    FIELD(mMainMenu_DemoInfo);
    FIELD(mMainMenu_Text_DemoInactivity);
    FIELD(mMainMenu_Panel_AffectedByNotch);
    FIELD(mLevels);
    FIELD(mGlobalMapButton);
    FIELD(mWebButton);
    OPERATION(ShowPrivacyDialogsAndStart);
    OPERATION(FadeToMainMenu);
    OPERATION(FadeToDisplaySettings);
    OPERATION(ShowGlobalMap);
    OPERATION(ArcadeButtonPressed);
    OPERATION(ShareAppLink);
    OPERATION(AskRestartDemoMode);
    OPERATION(DisplayDemoInfo);
}

void MainMenuUI::OnStart() {
    // Comes first because the landing screen may appear only behind a fade, and nothing else
    // should be seen until then.
    DisplayHideAll();
    AskAgeAndConsent();
    AudioManager::PlayMusic("MainMenu");
    ChooseLandingScreen();
    NotificationHelper::HandleNotifAnalytics();
    LeaderBoardsCore::MitigateLBCloudBugIfNeeded();
    MoveBelowNotch(mMainMenu_Panel_AffectedByNotch);
    SetUpWebButton();
}

void MainMenuUI::ChooseLandingScreen() {
    // This goes before the checks further down, so a player who comes back to the map isn't held
    // up by the demo mode, the version or open privacy settings.
    if (!sRegionSelected.empty() || LevelManager::IsArcade()) {
        FadeTo3DLevelsSelect(false);
        NotificationHelper::HandleNotificationIntent(false);
        return;
    }
    // On true no screen is chosen here, and the panels stay hidden as `OnStart` left them.
    if (NotificationHelper::HandleNotificationIntent(true))
        return;
    // `StartGame` stores the version. After an update the two differ, so the start screen comes up
    // again until its button has been pressed.
    const bool hasSeenStartScreen = ThePlatform().settings.GetString(VERSION_KEY) == ThePlatform().device.gameVersion;
    const bool mustSeeStartScreen = GameManager::IsDemoMode() || !PrivacyPolicyAndTosConsent::AllPrivacySettingsSet();
    if (hasSeenStartScreen && !mustSeeStartScreen)
        FadeTo3DLevelsSelect(false);
    else
        FadeToMainMenu();
}

void MainMenuUI::SetUpWebButton() {
    const std::string url = ThePlatform().configuration.Text("makerSite");
    SetShown(mWebButton, !url.empty());
    // The handler keeps its own copy of `url`, since the local one is gone by the time of a click.
    if (mWebButton)
        mWebButton->Clicked().Add(this, [this, url] { GoToWeb(url); });
}

// The settings are left by their own buttons only.
void MainMenuUI::OnFrame() {
    // The demo mode ignores the key as well, so a visitor isn't asked about quitting.
    const bool inSettings = mMainMenu_Panel_Settings && mMainMenu_Panel_Settings->IsActive();
    if (Input::WasPressed(Key::Escape) && !inSettings && !GameManager::IsDemoMode())
        OnBackKey();
}

void MainMenuUI::OnBackKey() {
    // Each step is tried only if the one before it answered false, so the question about quitting
    // comes last.
    if (!ScoreScreenshot::HideOnback() && !Dialogs::CloseVisibleDialog())
        Dialogs::ShowYesNoDialog(LocalizationManager::GetString(Localization::Strings::want_to_quit_the_game),
                                 Later(this, &MainMenuUI::FadeToExit), {}, true);
}

void MainMenuUI::DisplayHideAll() {
    // Resets only the depth. x and y are kept, so the view stays at the same place along the map.
    if (const Camera* camera = Camera::Main())
        camera->GetTransform().SetPosition({Vec2(camera->GetTransform().Position()), CAMERA_Z});
    SetShown(mLevels, false);
    for (SceneObject* panel :
         {mMainMenu_DemoInfo, mMainMenu_Text_DemoInactivity, mMainMenu_Panel_StartGame, mMainMenu_Panel_Settings,
          mMainMenu_Panel_3DLevelsSelect, mMainMenu_Container_3DLevelsSelect, mMainMenu_3DScrollController})
        SetShown(panel, false);
}

bool MainMenuUI::ShowsStartScreen() const {
    return mMainMenu_Panel_StartGame && mMainMenu_Panel_StartGame->IsActive();
}

// Both callers have just hidden the settings panel, so the search has to reach inactive objects
// too. The action is overwritten on each call, which makes the settings lead back to the screen
// that was shown last.
void MainMenuUI::LeadSettingsBackTo(void (MainMenuUI::*screen)()) {
    if (!mMainMenu_Panel_Settings)
        return;
    if (auto* settings = mMainMenu_Panel_Settings->GetComponentInChildren<SettingsUI>(SceneObject::Search::All))
        settings->mActionExitSettings = Later(this, screen);
}

void MainMenuUI::DisplayStartMainMenu() {
    DisplayHideAll();
    LeadSettingsBackTo(&MainMenuUI::FadeToMainMenu);
    SetShown(mMainMenu_Panel_StartGame, true);
    SetShown(mMainMenu_DemoInfo, GameManager::IsDemoMode());
}

void MainMenuUI::DisplaySelect3DLevel() {
    DisplayHideAll();
    LeadSettingsBackTo(&MainMenuUI::FadeBackToMap);
    SetShown(mMainMenu_Text_DemoInactivity, GameManager::IsDemoMode());
    if (mMainMenu_Text_DemoInactivity && GameManager::IsDemoMode())
        DemoMode::sObjectToUpdateWithText = &mMainMenu_Text_DemoInactivity->GetTransform();
    SetShown(mMainMenu_Panel_3DLevelsSelect, true);
    if (mMainMenu_Container_3DLevelsSelect) {
        SetShown(mMainMenu_Container_3DLevelsSelect, true);
        SetShown(mMainMenu_3DScrollController, true);
        // Runs each time the map is shown, not just the first, and only after its container is on.
        if (mLevels)
            mLevels->Init();
    }
    if (MapDoor::IsDemoOver())
        DisplayDemoInfo();
}

void MainMenuUI::DisplaySettings() {
    DisplayHideAll();
    SetShown(mMainMenu_Panel_Settings, true);
    AnalyticsHelper::SettingsOpened();
}

void MainMenuUI::HideSettings() {
    SetShown(mMainMenu_Panel_Settings, false);
}

void MainMenuUI::BackToMainMenu() {
    if (PlayerUI::sInstance)
        PlayerUI::sInstance->Hide();
    // Left set, the region would send the next menu straight to the map, past the start screen.
    sRegionSelected.clear();
    DisplayStartMainMenu();
}

void MainMenuUI::FadeTo3DLevelsSelect(bool fromMainScreen) {
    // A save that has never been played skips the map, and the first region's first level is
    // launched directly. Without a save or a first region, the map opens as usual.
    if (const UserData_Global* save = GameManager::GetUserdata(); save && !save->mHasPlayedAtLeastOnce) {
        if (RegionDefData* start = WorldDataList::Packaged().GetFirstRegionDefinition()) {
            if (const LevelDefData* first = start->FirstLevel())
                LevelClick::LaunchLevel(*first);
            return;
        }
    }
    if (LevelFader::isInFade())  // The fade would be dropped, and nothing would hide the overlay again.
        return;
    // The overlay goes up only on the way from the start screen, but `UncoverMap` takes it down
    // whichever way the map was reached.
    if (fromMainScreen)
        SceneLoading::ShowLoading();
    LevelFader::FadeTo(Later(this, &MainMenuUI::UncoverMap));
}

// The map is set up before the overlay goes, so that the player doesn't watch it being built.
void MainMenuUI::UncoverMap() {
    DisplaySelect3DLevel();
    SceneLoading::HideLoading();
}

void MainMenuUI::FadeToMainMenu() {
    LevelFader::FadeTo(Later(this, &MainMenuUI::BackToMainMenu));
}

void MainMenuUI::FadeToDisplaySettings() {
    if (mMainMenu_Panel_Settings)  // Without it there would be nothing on screen, and no way back.
        LevelFader::FadeTo(Later(this, &MainMenuUI::DisplaySettings));
}

void MainMenuUI::FadeToLevelSelection(const RegionDefData*) {
    LevelFader::FadeTo({});
}

void MainMenuUI::FadeToExit() {
    LevelFader::FadeTo(Later(this, &MainMenuUI::ExitApp));
}

// `StartGame` is passed on as the step to continue with, so the version isn't stored before the
// privacy dialogs let the player through.
void MainMenuUI::ShowPrivacyDialogsAndStart() {
    if (Dialogs::sInstance)
        Dialogs::sInstance->ShowPrivacyDialogsOrContinue(Later(this, &MainMenuUI::StartGame));
}

void MainMenuUI::StartGame() {
    // Stored before the map is asked for, so that it also holds when a first level is launched
    // instead.
    ThePlatform().settings.SetString(VERSION_KEY, ThePlatform().device.gameVersion);
    FadeTo3DLevelsSelect(true);
}

void MainMenuUI::ShowGlobalMap() {
    if (Dialogs::sInstance)
        Dialogs::sInstance->OpenGlobalMap();
}

void MainMenuUI::ArcadeButtonPressed() {
    AnalyticsHelper::ArcadeBtnClick();
    ShowInfiniteModeDialog();
}

void MainMenuUI::ShowInfiniteModeDialog() {
    if (Dialogs::sInstance)
        Dialogs::sInstance->OpenInfiniteModeDialog();
}

// The leading `::` is needed: inside this class the plain name means this method, not the class
// that does the sharing.
void MainMenuUI::ShareAppLink() {
    ::ShareAppLink::Share();
}

void MainMenuUI::GoToWeb(const std::string& url) {
    ThePlatform().links->Open(url);
}

void MainMenuUI::ExitApp() {
    ThePlatform().window->RequestQuit();
}

void MainMenuUI::AskRestartDemoMode() {
    Dialogs::ShowYesNoDialog("Restart demo ?", Later(this, &MainMenuUI::RestartDemoMode), {}, true);
}

// The save is reset before the fade. `BackToMainMenu` then clears the chosen region too, so the
// next visitor begins at the start screen.
void MainMenuUI::RestartDemoMode() {
    GameManager::ResetSavegame();
    FadeToMainMenu();
}

void MainMenuUI::DisplayDemoInfo() {
    if (Dialogs::sInstance)
        Dialogs::sInstance->CreateAndShowQRCodeDialog();
}
