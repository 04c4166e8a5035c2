#pragma once

#include <string>

#include "level/flow/LevelManager.h"

class Animator;

/// The overlay of the level scene: the title, the buttons, the settings panel and the way back to the menu. It also
/// starts the first try of every level. The static operations do nothing in a scene without one.
class HUD : public Component, public LevelManager::IOnLevelLoadedListener {
public:
    static inline Ref<HUD> sInstance;

    static void ShowHUD(bool show);
    static void StartLevel(const Level& level);     ///< A try begins: the title appears.
    static void UpdateMoveInfo(int /*nbMoves*/) {}  ///< Moves are not shown.

    static void ExitLevel();       ///< Gives up a level that is not finished.
    static void BackToMainMenu();  ///< After an ad break; in test play, to the editor at once.

    static bool CloseSettings();  ///< For the back key. False when the panel is not open.

    // These three happen behind a fade.
    void ShowSettings();
    void BackToGame();
    void RestartLevel();

    void OnRespawnButtonPressed();

    // For developers.
    void GodModeWinLevel();
    void SwitchCamProjection(const std::string& water);  ///< `water` names a material, or is empty.

    void OnLevelLoaded(Level& newLevel, bool isVeryFirstLoad) override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    static void SetSettingsOpen(bool open);

    Ref<SceneObject> mLevelInfo;  // Its child "Text" holds the title.
    Ref<SceneObject> mLevelMovesInfo;
    Ref<SceneObject> mGodModePannel;
    Ref<SceneObject> mMainMenu_Panel_AffectedByNotch;
    Ref<SceneObject> mGameHUDPanel;
    Ref<Animator> mGameHUDAnimator;
    Ref<SceneObject> mSettingsPanel;
    Ref<SceneObject> mSkipButton;
    Ref<SceneObject> mHintButton;
    Ref<SceneObject> mRetryModeButton;
    Ref<SceneObject> mSettingsButton;
    Ref<SceneObject> mPauseButton;
    Ref<SceneObject> mBackButton;
    Ref<SceneObject> mTimeAttackPanel;
    Ref<SceneObject> mText_DemoInactivity;

    Ref<Animator> mAnimatorController;
};
