#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class Button;
class ButtonNotif;
class Levels;
struct RegionDefData;

/// Runs the "Menu" scene: decides where the player lands, switches between the start screen, the level map and the
/// settings, and answers the back key and the menu's buttons.
class MainMenuUI : public Component {
public:
    /// In the settings store: the game's version when the start button was last pressed.
    static constexpr const char* VERSION_KEY = "version";

    static inline Ref<MainMenuUI> sInstance;
    /// The region of the level that was launched from the map. While it is set, the menu opens on the map.
    static inline std::string sRegionSelected;

    bool ShowsStartScreen() const;

    // These switch at once.
    void DisplayHideAll();
    void DisplayStartMainMenu();
    void DisplaySelect3DLevel();
    void DisplaySettings();
    void HideSettings();
    void DisplaySelectLevel() { DisplayHideAll(); }
    void DisplaySelectWorld() { DisplayHideAll(); }
    void BackToMainMenu();
    void BackToWorldSelect() { sRegionSelected.clear(); }

    // These switch behind a fade.
    void FadeTo3DLevelsSelect(bool fromMainScreen);  ///< Someone who has never played goes to the first level instead.
    void FadeToMainMenu();
    void FadeBackToMainMenu() { FadeToMainMenu(); }
    void FadeToDisplaySettings();
    void FadeToLevelSelection(const RegionDefData* region);
    void FadeToStartGame() {}
    void FadeToExit();

    // For buttons.
    void ShowPrivacyDialogsAndStart();
    void StartGame();
    void ShowGlobalMap();
    void ArcadeButtonPressed();
    void ShowInfiniteModeDialog();
    void ShareAppLink();
    void GoToWeb(const std::string& url);
    void ExitApp();
    void AskRestartDemoMode();
    void RestartDemoMode();
    void DisplayDemoInfo();

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }
    void OnStart() override;
    void OnFrame() override;

    Ref<ButtonNotif> mGlobalMapButton;

private:
    void ChooseLandingScreen();
    void SetUpWebButton();
    void OnBackKey();
    void UncoverMap();
    void LeadSettingsBackTo(void (MainMenuUI::*screen)());
    void FadeBackToMap() { FadeTo3DLevelsSelect(false); }

    Ref<SceneObject> mMainMenu_Panel_StartGame;
    Ref<SceneObject> mMainMenu_Panel_Settings;
    Ref<SceneObject> mMainMenu_Panel_3DLevelsSelect;
    Ref<SceneObject> mMainMenu_Container_3DLevelsSelect;
    Ref<SceneObject> mMainMenu_3DScrollController;
    Ref<SceneObject> mMainMenu_DemoInfo;
    Ref<SceneObject> mMainMenu_Text_DemoInactivity;
    Ref<SceneObject> mMainMenu_Panel_AffectedByNotch;
    Ref<Levels> mLevels;
    Ref<Button> mWebButton;  // shown only where the maker's site is configured
};
