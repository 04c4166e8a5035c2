/*
 * Runs the overlay of a level: it picks the buttons that fit the game mode, begins the first try
 * once a level has loaded, and leads out of it again. OnCreate sets sInstance, which the static
 * operations test before they touch a panel. Leaving goes from ExitLevel, which reports the exit,
 * to BackToMainMenu, which saves and then loads the editor or hands FadeToMenu to the ads.
 * Settings and restart do their work in the callback of a fade, and SetSettingsOpen is where the
 * settings and game panels trade places.
 */
#include "screens/hud/HUD.h"

#include "core/GameManager.h"
#include "core/scenes/LevelFader.h"
#include "core/scenes/SceneNames.h"
#include "core/settings/PersistentSettings.h"
#include "devtools/DemoMode.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/graphics/Text.h"
#include "level/flow/ModeTimeAttack.h"
#include "level/grid/Level.h"
#include "level/player/Player.h"
#include "level/world/LevelDefData.h"
#include "level/world/RegionDefData.h"
#include "presentation/water/WaterMaterial.h"
#include "screens/hint/HintButtonBehavior.h"
#include "services/ads/AdsData.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/Notch.h"
#include "ui/SetShown.h"
#include "ui/localization/LocalizationManager.h"

REGISTER_COMPONENT(HUD);

namespace {

constexpr std::string_view TUTORIAL_REGION = "Wood_Start";

// The water's "_distance" under each projection.
constexpr float ORTHOGRAPHIC_WATER_DISTANCE = 0.0001f;
constexpr float PERSPECTIVE_WATER_DISTANCE = 0.4f;

// A level without a definition or a region does not count as tutorial.
bool IsInTutorial(const Level& level) {
    const LevelDefData* definition = level.mLevelDataDefinition;
    return definition && definition->mParentRegion && definition->mParentRegion->mId == TUTORIAL_REGION;
}

// In English, a level named 3 reads "Level 3", and in the tutorial region it gets a line
// "Tutorial" above that.
std::string TitleOf(const Level& level) {
    using namespace Localization;
    const std::string title = LocalizationManager::GetString(Strings::level) + " " + level.mName;
    return IsInTutorial(level) ? LocalizationManager::GetString(Strings::tutorial) + "\n" + title : title;
}

// Handed to the ads as a callback, so it looks up the fader and the current level when it runs,
// not when the player leaves.
void FadeToMenu() {
    if (LevelFader::sInstance)
        LevelFader::sInstance->fadeToLevel(SceneNames::MENU, false, LevelManager::currentLevelDefData());
}

}  // namespace

void HUD::Describe(Fields& fields) {
    FIELD(mLevelInfo);
    FIELD(mLevelMovesInfo);
    FIELD(mGodModePannel);
    FIELD(mMainMenu_Panel_AffectedByNotch);
    FIELD(mGameHUDPanel);
    FIELD(mGameHUDAnimator);
    FIELD(mSettingsPanel);
    FIELD(mSkipButton);
    FIELD(mHintButton);
    FIELD(mRetryModeButton);
    FIELD(mPauseButton);
    FIELD(mSettingsButton);
    FIELD(mBackButton);
    FIELD(mTimeAttackPanel);
    FIELD(mText_DemoInactivity);

    OPERATION(ExitLevel);
    OPERATION(ShowSettings);
    OPERATION(BackToGame);
    OPERATION(RestartLevel);
    OPERATION(OnRespawnButtonPressed);
    OPERATION(GodModeWinLevel);
    OPERATION_WITH(std::string, SwitchCamProjection);
}

void HUD::OnCreate() {
    // This early, it is the first listener: the others find the try begun.
    LevelManager::AddLevelLoadedListener(*this);
    mAnimatorController = GetComponent<Animator>();
    sInstance = this;

    SetShown(mSkipButton, false);
    SetShown(mHintButton, true);
    // Pause and back exclude each other: the arcade gets pause alone, the other modes get back and
    // settings.
    SetShown(mPauseButton, LevelManager::IsArcade());
    SetShown(mBackButton, !LevelManager::IsArcade());
    SetShown(mSettingsButton, !LevelManager::IsArcade());  // The clock of a run would go on behind them.
}

void HUD::OnStart() {
    SetShown(mLevelMovesInfo, false);
    SetShown(mText_DemoInactivity, false);
    if (mText_DemoInactivity && GameManager::IsDemoMode())
        DemoMode::sObjectToUpdateWithText = &mText_DemoInactivity->GetTransform();
    const GameManager* game = GameManager::sInstance;
    // Without a GameManager the developer panel stays hidden.
    SetShown(mGodModePannel, game && (game->mGodMode || game->mLevelSkipperMode));
    MoveBelowNotch(mMainMenu_Panel_AffectedByNotch);
}

void HUD::OnLevelLoaded(Level& newLevel, bool) {
    SetSettingsOpen(false);  // The last level may have been skipped from there.
    if (LevelManager::IsTimeAttack())
        SetShown(mTimeAttackPanel, true);
    // This begins the first try of the level, after the panels are back in their playing state.
    newLevel.Reinit();
    // A level without a definition is not in the tutorial by IsInTutorial's answer, so the
    // definition needs a test of its own here.
    HintButtonBehavior::AllowLevelHint(LevelManager::sGameMode == LevelManager::eGameMode::Classic &&
                                       newLevel.mLevelDataDefinition && !IsInTutorial(newLevel) &&
                                       !GameManager::IsAutomatedCapture());
}

void HUD::ShowHUD(bool show) {
    Animator* animator = sInstance ? sInstance->mGameHUDAnimator.Get() : nullptr;
    const std::string_view state = show ? "Fade_in" : "Fade_out";
    // Asking for the state that is already current does nothing, so repeated calls do not start
    // the fade again.
    if (animator && animator->CurrentState() != state)
        animator->Play(state);
}

void HUD::StartLevel(const Level& level) {
    if (!sInstance || !sInstance->mLevelInfo || LevelManager::IsArcade())
        return;
    // A missing label costs only the text; the animation below still plays.
    const SceneObject* label = sInstance->mLevelInfo->Find("Text");
    if (Text* text = label ? label->GetComponent<Text>() : nullptr)
        text->SetText(TitleOf(level));
    if (sInstance->mAnimatorController)
        sInstance->mAnimatorController->Play("LevelInfo_Appear");
}

// Reports the exit and then leaves. BackToMainMenu reports nothing itself, so a call straight to
// it does not count as giving up a level.
void HUD::ExitLevel() {
    if (!sInstance)
        return;
    const auto level = LevelManager::currentLevel();
    AdsData::GetAdsData().IncrementPoints(AdsData::eAction::ACTION_LEVEL_EXIT, level ? level->GetElapsedTime(true) : 0);
    if (const LevelDefData* definition = LevelManager::currentLevelDefData())
        AnalyticsHelper::LevelExit(LevelManager::sGameMode, definition->Folder(), definition->mFileName);
    BackToMainMenu();
}

void HUD::BackToMainMenu() {
    if (!sInstance)
        return;
    // The stats are saved first, before an ad or a scene load can begin.
    if (LevelManager* manager = LevelManager::instance())
        manager->SaveLevelStats();
    if (LevelManager::IsTestPlay())
        Scenes::Load(SceneNames::EDITOR);
    else
        AdsManager::StaticShowOrPrepareInterstitial(FadeToMenu, false);
}

void HUD::SetSettingsOpen(bool open) {
    if (!sInstance)
        return;
    // Has to come before SetShown, after which the panel would no longer be active. OnLevelLoaded
    // also closes the panel for each level, and the test spares a save when it was not open.
    if (!open && sInstance->mSettingsPanel && sInstance->mSettingsPanel->IsActive())
        PersistentSettings::SaveSettings();
    SetShown(sInstance->mSettingsPanel, open);
    SetShown(sInstance->mGameHUDPanel, !open);
}

void HUD::ShowSettings() {
    // The callback may run later, so it holds no pointer to this HUD; SetSettingsOpen tests
    // sInstance again at that time.
    LevelFader::FadeTo([] { SetSettingsOpen(true); });
}

void HUD::BackToGame() {
    LevelFader::FadeTo([] { SetSettingsOpen(false); });
}

// The panel stays active until the fade reaches its callback, so a second call before then also
// returns true and asks for another fade.
bool HUD::CloseSettings() {
    const bool isOpen = sInstance && sInstance->mSettingsPanel && sInstance->mSettingsPanel->IsActive();
    if (isOpen)
        sInstance->BackToGame();
    return isOpen;
}

void HUD::RestartLevel() {
    LevelFader::FadeTo([] {
        // Restart can be reached with the settings open or closed; closing them twice changes
        // nothing.
        SetSettingsOpen(false);
        if (Player* player = Player::sInstance) {
            // A respawn that is still pending is cancelled first, or it could follow the one
            // below. The timed run is given up before the player comes back.
            player->CancelRespawn();
            ModeTimeAttack::AbandonRun();
            player->Respawn();
        }
    });
}

void HUD::OnRespawnButtonPressed() {
    if (Player::sInstance)
        Player::sInstance->OnRespawnButtonPressed(false);
}

void HUD::GodModeWinLevel() {
    if (LevelManager* manager = LevelManager::instance())
        manager->GodModeSkipLevel();
}

// Flips the projection at each call. An empty name flips the camera alone.
void HUD::SwitchCamProjection(const std::string& water) {
    Camera* camera = Camera::Main();
    if (!camera)
        return;
    camera->mOrthographic = !camera->mOrthographic;
    // The distance is chosen after the flip, so it belongs to the new projection: going from
    // perspective to orthographic writes 0.0001.
    if (const auto material = water.empty() ? nullptr : Resources::Load<Material>(water))
        WaterManager::SetDistance(*material,
                                  camera->mOrthographic ? ORTHOGRAPHIC_WATER_DISTANCE : PERSPECTIVE_WATER_DISTANCE);
}
