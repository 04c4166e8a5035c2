/*
 * Looks after what spans the whole game: the launch, the online services, pending saves and the
 * reminders sent while the player is away. OnCreate goes on only in the instance that
 * BecomeSurvivingInstance accepts; it loads the settings, notes the version and then starts the
 * services. Each frame refills energy, and the end of the frame counts down to a requested save. A
 * pause stores everything at once and schedules notifications, which a start or a regained focus
 * cancels. The jump counters live in TouchController and are only loaded and stored here.
 */
#include "core/GameManager.h"

#include "arcade/leaderboards/LeaderBoardsCore.h"
#include "core/Surviving.h"
#include "core/serializer/SeriaLizer.h"
#include "core/settings/PersistentSettings.h"
#include "core/userdata/UserData_Global.h"
#include "devtools/DemoMode.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scenes.h"
#include "level/flow/LevelManager.h"
#include "level/input/TouchController.h"
#include "level/world/WorldDataList.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "services/ads/AdsData.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/consent/PrivacyPolicyAndTosConsent.h"
#include "services/notifications/NotificationHelper.h"
#include "services/store/PurchaseListener.h"

namespace {

// Seconds.
constexpr float LEADERBOARD_DELAY = 0.5f;
constexpr float COUNTRY_LOOKUP_DELAY = 2;

// Names under which values lie on the device. Renaming one orphans what is stored: with another
// version key, an update would pass for a first launch.
constexpr const char* KEY_DEVELOPER = "dev";
constexpr const char* KEY_LAST_VERSION = "LastVersionLaunched";
constexpr const char* KEY_TOTAL_JUMPS = "totJumpAnal";
constexpr const char* KEY_JUMPS_FROM_PLAYER = "jumpFromPlAnal";

}  // namespace

REGISTER_COMPONENT(GameManager);

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Describe(Fields& fields) {
    FIELD(mIsAutomatedCapture);
    FIELD(mMedalKeyGrey_Sprt);
    FIELD(mMedalKey_Sprt);
    FIELD(mMedalStarGrey_Sprt);
    FIELD(mMedalStar_Sprt);
    FIELD(mMedalTimerGrey_Sprt);
    FIELD(mMedalTimer_Sprt);
    FIELD(mLevelUIThemed);
}

void GameManager::OnCreate() {
    if (!BecomeSurvivingInstance(*this, sInstance))
        return;
    const bool isDebugBuild = ThePlatform().device.isDebugBuild;
    CONST_REWARD_CHEST_OPEN_DELAY_IN_SECONDS =
        isDebugBuild ? CONST_DEBUG_CHEST_OPEN_DELAY_IN_SECONDS : CONST_RELEASE_CHEST_OPEN_DELAY_IN_SECONDS;
    // Nothing of the cloud is known at launch.
    sCloudSaveRequested = sInitialCloudCheckDone_SaveToCloudAllowed = false;
    mGameDefinitionData = &WorldDataList::Packaged();
    mScreenSizeWidth = static_cast<float>(Screen::Width());
    mScreenSizeHeight = static_cast<float>(Screen::Height());
    // Read once here because the subscription below only tells of later changes.
    mCurrentSceneName = Scenes::ActiveName();
    Scenes::Changed().Add(this, [this](const std::string&, const std::string& name) { mCurrentSceneName = name; });

    mCurrentScreenAntiAliasing = DeviceAntiAliasing();
    PersistentSettings::LoadSettings();
    NoteLaunch();
    // Test play is asked about only in a debug build; a release build starts the services in any
    // case.
    if (!isDebugBuild || !LevelManager::IsTestPlay())
        StartServices();
}

void GameManager::NoteLaunch() {
    const Device& device = ThePlatform().device;
    SettingsStore& settings = ThePlatform().settings;
    // Only 0 is replaced, so another value stored by hand survives the next launch.
    if (device.isDebugBuild && settings.GetInt(KEY_DEVELOPER) == 0)
        settings.SetInt(KEY_DEVELOPER, 1);
    const std::string lastVersion = settings.GetString(KEY_LAST_VERSION);
    if (lastVersion == device.gameVersion)
        return;
    // An empty string means that no version was noted yet, so a first launch is stored but not
    // reported as an upgrade. Any other difference is reported, a step back to an older version
    // included, and just once, as the new version is stored below.
    if (!lastVersion.empty())
        AnalyticsHelper::ApplicationUpgrade(lastVersion, device.gameVersion);
    settings.SetString(KEY_LAST_VERSION, device.gameVersion);
}

void GameManager::StartServices() {
    // The age check holds back CloudInit alone; the steps after it do not depend on it.
    if (PrivacyPolicyAndTosConsent::IsUserAtLeast18())
        CloudInit({});
    CheckUserCountry();
    StartRoutine(DelayedCheckIfShouldSaveToCloud());
    StartRoutine(AnalyticsHelper::CheckIfShouldSendToServer(1, false));
    if (LeaderBoardsCore::ShouldFillLeaderboard(LeaderBoardsCore::ARCADE_LEAGUE))
        StartRoutine(LeaderBoardsCore::CheckGetCloudScores(LeaderBoardsCore::ARCADE_LEAGUE, LEADERBOARD_DELAY, {}));
    PurchaseListener::InitializePurchasing();
    AnalyticsHelper::GameLaunched();
}

void GameManager::CheckUserCountry() {
    const auto store = [](bool success, const std::string& country) {
        // A failed or empty answer leaves the country unset, so CheckUserCountry asks again at the
        // next launch. The user data is fetched when the answer arrives, not when the request is
        // sent.
        if (success && !country.empty())
            GetUserdata()->mUserCountry = country;
    };
    if (GetUserdata()->mUserCountry.empty())
        StartRoutine(LeaderBoardsCore::SendRequestCountry(COUNTRY_LOOKUP_DELAY, store, 0));
}

void GameManager::OnStart() {
    NotificationHelper::CancelDisplayedNotifications();
    NotificationHelper::CancelChestReadyNotification();
    NotificationHelper::CancelNoActivityNotifications();
    AdsData::GetAdsData();
    const SettingsStore& settings = ThePlatform().settings;
    // Overwrites the counters with what OnPause last stored.
    TouchController::sTotalJumpForAnalytics = settings.GetInt(KEY_TOTAL_JUMPS);
    TouchController::sJumpFromPlayerForAnalytics = settings.GetInt(KEY_JUMPS_FROM_PLAYER);
}

void GameManager::OnFrame() {
    RefillUserEnergy();
    if (!mDemoMode)
        return;
    // A touch or anything held down counts as a player taking over from the demo.
    if (!Input::Touches().empty() || Input::IsAnythingHeld())
        DemoMode::InputDetected();
    else
        DemoMode::UpdatedemoMode();
}

void GameManager::OnAfterFrame() {
    // Frames with no save pending go into filling the serializer's pools. With a delay of 3, three
    // frames count down and the fourth writes.
    if (!mNeedSave)
        BinarySerializer::SeriaLizer::FillPools();
    else if (mNeedSave_UpdateDelay > 0)
        --mNeedSave_UpdateDelay;
    else
        WritePendingSave();
    AnalyticsHelper::CheckIfAnalyticsNeedToBeSent();
}

void GameManager::OnPause(bool paused) {
    if (!paused)
        return;
    // A mobile system may end a paused app without another call, so whatever must outlast the
    // session is stored here.
    SettingsStore& settings = ThePlatform().settings;
    settings.SetInt(KEY_TOTAL_JUMPS, TouchController::sTotalJumpForAnalytics);
    settings.SetInt(KEY_JUMPS_FROM_PLAYER, TouchController::sJumpFromPlayerForAnalytics);
    AnalyticsHelper::AddUserProperty("lastTimePlayedUnixUtc", GetCurrentUTCTimeStampInSeconds(), true);
    // Does not wait for the countdown in OnAfterFrame, since no further frame may come.
    WritePendingSave();
    NotificationHelper::ScheduleChestReadyNotification();
    // With everything unlocked, the player is no longer reminded to come back.
    if (GetTotalUnlockedPercentage() < ALL_PERCENT)
        NotificationHelper::ScheduleNoActivityNotifications();
}

void GameManager::OnFocus(bool focused) {
    if (!focused)
        return;
    NotificationHelper::CancelDisplayedNotifications();
    NotificationHelper::CancelChestReadyNotification();
    NotificationHelper::HandleNotificationIntent(false);
    NotificationHelper::UpdateAuthorization();
    NotificationHelper::HandleNotifAnalytics();
}

bool GameManager::consumeEnergy() const {
    // All three must hold, so a demo costs no energy even where the feature is on.
    return mConsumeEnergy && !mDemoMode && AnalyticsHelper::IsEnergyEnabled();
}

std::filesystem::path GameManager::sApplication_PersistentDataPath() {
    return ThePlatform().files.Folder();
}

int64_t GameManager::GetCurrentUTCTimeStampInSeconds() {
    return ThePlatform().clock->UtcSeconds();
}

int64_t GameManager::GetCurrentTimeStampInSeconds() {
    // Local time, so it shifts with the time zone; do not compare it with the UTC stamp above.
    return ThePlatform().clock->LocalSeconds();
}

int64_t GameManager::GetTimeStampFromDateTime(std::chrono::system_clock::time_point date) {
    // Counts from 1970, unlike the stamps in Dates.h that start at year 1. Fractions are cut off
    // towards zero, so 1.9 s becomes 1.
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

std::chrono::sys_seconds GameManager::GetDateTimeFromTimeStamp(int64_t timeStamp) {
    // The inverse of GetTimeStampFromDateTime, to the whole second: a fraction dropped there does
    // not come back.
    return std::chrono::sys_seconds(std::chrono::seconds(timeStamp));
}
