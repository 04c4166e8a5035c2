// Every case of the suite starts in the process as the process started: the engine, the platform and the game keep
// state that lives as long as the process, since the game runs once in it, while the suite runs many games in one.
// A static that the game adds, and that would tell one case from the next, is put back here.

#include "support/FreshProcess.h"

#include <gtest/gtest.h>

#include "arcade/bonuses/ArcadeBonusesManager.h"
#include "arcade/leaderboards/LeaderBoardsCore.h"
#include "core/GameManager.h"
#include "core/scenes/LevelFader.h"
#include "devtools/DemoMode.h"
#include "editor/files/EditorLoadLevelUI.h"
#include "editor/map/EditorEnviroItem.h"
#include "engine/Engine.h"
#include "engine/assets/AssetFolder.h"
#include "level/camera/CameraRotate.h"
#include "level/flow/LevelLoader.h"
#include "level/flow/LevelManager.h"
#include "level/format/CellPropertyData.h"
#include "level/grid/Level.h"
#include "level/hints/MoveCollection.h"
#include "level/input/TouchController.h"
#include "level/views/PrefabManager.h"
#include "level/world/WorldDataList.h"
#include "platform/Platform.h"
#include "platform/desktop/Folders.h"
#include "presentation/screen/BatterySaverManager.h"
#include "presentation/water/WaterMaterial.h"
#include "screens/map/Levels.h"
#include "screens/menu/MainMenuUI.h"
#include "services/achievements/VantrelAchievements.h"
#include "services/ads/AdsData.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/notifications/NotificationHelper.h"
#include "services/notifications/Notifications.h"
#include "services/sharing/PlayVideo.h"
#include "services/store/PurchaseListener.h"
#include "ui/tutorials/DialogSystemUI.h"
#include "ui/tutorials/TutorialController.h"

namespace {

std::vector<std::function<void()>>& TestResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

void ResetLevelPlay() {
    LevelManager::sGameMode = LevelManager::eGameMode::Classic;
    LevelManager::mLevelToLoad = nullptr;
    LevelManager::ClearReturnToMapReason();
    LevelLoader::ResetProcessState();
    PrefabManager::ResetProcessState();
    WorldDataList::ResetProcessState();
    MoveCollection::GetInstance() = MoveCollection();
    CellPropertyData::sPropertyCount = 0;
    Level::SetUsualAppear();
    CameraRotate::mTargetY = CameraRotate::FIRST_TARGET_Y;
    TouchController::sTotalJumpForAnalytics = TouchController::sJumpFromPlayerForAnalytics = 0;
}

void ResetGame() {
    ResetLevelPlay();
    GameManager::sShouldEnterNextLevelAuto = false;
    GameManager::CONST_REWARD_CHEST_OPEN_DELAY_IN_SECONDS = GameManager::CONST_RELEASE_CHEST_OPEN_DELAY_IN_SECONDS;
    LevelFader::sTheme = "Default";
    Levels::sMapOpenThisSession = false;
    MainMenuUI::sRegionSelected.clear();
    DialogSystemUI::mCurrentSelectedLayout = DialogSystemUI::LEFT;
    TutorialController::mCompleted = false;
    VantrelAchievements::ResetProcessState();
    PlayVideo::sVideoPlaying = false;
    ArcadeBonusesManager::ResetProcessState();
    DemoMode::ResetProcessState();
    WaterManager::ResetProcessState();
    BatterySaverManager::TotalDisableOverride(false);
    AdsData::GetAdsData() = AdsData();
    AnalyticsHelper::ResetProcessState();
    LeaderBoardsCore::ResetProcessState();
    AnalyticsHelper::Backend() = {};
    NotificationHelper::ResetProcessState();
    Notifications::ResetProcessState();
    PurchaseListener::ResetProcessState();
    EditorEnviroItem::sItemsList.clear();
    EditorLoadLevelUI::mIsTestingTimeAttack = false;
    EditorLoadLevelUI::mLevelNameContent.clear();
    EditorLoadLevelUI::mCurrentLevelLoadedId = -1;
    EditorLoadLevelUI::mLoadedLevelName.clear();
}

/// Before each case, once the one before has gone with everything that it made.
class FreshProcess : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Engine::ResetProcessState();
        ResetThePlatform();
        ResetGame();
        AssetFolder::Open(AssetsFolder());
        for (const std::function<void()>& reset : TestResets())
            reset();
    }
};

const bool LISTENING = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess);
    return true;
}();

}  // namespace

bool ResetBeforeEachCase(std::function<void()> reset) {
    TestResets().push_back(std::move(reset));
    return true;
}
