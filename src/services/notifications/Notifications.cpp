/*
 * Passes reminders on to the device and leads the player to the right dialog when one of them
 * opened the game. Scheduling checks demo mode, the delivery time and the tracker in turn, and
 * each can end it with -1 before the device is called. An opened notification is first only looked
 * at, and it is marked as used when no change of scene is needed.
 */
#include "services/notifications/Notifications.h"

#include "core/GameManager.h"
#include "core/scenes/LevelFader.h"
#include "core/scenes/SceneNames.h"
#include "engine/scene/Scenes.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "screens/menu/MainMenuUI.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/notifications/NotificationTracker.h"
#include "services/notifications/TextUtils.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/tutorials/MenuTutorials.h"

namespace {

/// Some devices end the process over an emoji in a notification. A flag is on the disk for as long as the device is
/// being called: if it is found there later, that call never returned, and emoji are left out for good.
class EmojiGuard {
public:
    explicit EmojiGuard(std::string& text) {
        if (!mIsTripped) {
            Write(1);
            return;
        }
        text = TextUtils::RemoveEmoji(text);
        // The extra key lets the event go out once, though the guard stays tripped for every later
        // notification.
        if (mSettings.GetInt(REPORTED_KEY) != 1) {
            AnalyticsHelper::DisableEmojiInNotif();
            mSettings.SetInt(REPORTED_KEY, 1);
        }
    }
    EmojiGuard(const EmojiGuard&) = delete;

    ~EmojiGuard() {
        if (!mIsTripped)
            Write(0);
    }

private:
    static constexpr const char* KEY = "notifRemoveEmoji";
    static constexpr const char* REPORTED_KEY = "notifRemoveEmojiEventSent";

    void Write(int flag) {
        mSettings.SetInt(KEY, flag);
        mSettings.Save();
    }

    SettingsStore& mSettings = ThePlatform().settings;
    // Declared after mSettings, which it reads, and fixed before the constructor body writes the
    // flag, so it tells what an earlier call left behind.
    const bool mIsTripped = mSettings.GetInt(KEY) == 1;
};

// Answers false when the menu or its dialogs do not exist. When TriggerArcadeTuto answers true,
// the infinite mode dialog stays closed.
bool ShowInMenu(bool chest) {
    MainMenuUI* menu = Scenes::FindFirst<MainMenuUI>();
    Dialogs* dialogs = Dialogs::sInstance;
    if (!menu || !dialogs)
        return false;
    menu->DisplaySelect3DLevel();
    dialogs->CloseAllDialogs();
    if (chest)
        dialogs->CreateAndShowChestDialog(true);
    else if (!MenuTutorials::TriggerArcadeTuto())
        dialogs->OpenInfiniteModeDialog();
    return true;
}

}  // namespace

// Made at its first use, when the platform is ready.
std::unique_ptr<Notifications>& Notifications::Instance() {
    static std::unique_ptr<Notifications> notifications;
    return notifications;
}

Notifications& Notifications::GetInstance() {
    if (!Instance())
        Instance().reset(new Notifications);
    return *Instance();
}

void Notifications::ResetProcessState() {
    // Goes first, as its destructor unhooks the callback from the notification centre before the
    // shared state is reset.
    Instance().reset();
    PlatformNotifications::ResetProcessState();
    NotificationTracker::ResetProcessState();
}

int Notifications::ScheduleNotification(Notification notification, int notificationId, eNotificationPriority priority) {
    if (GameManager::IsDemoMode()) {
        Log::Warning("Cannot notify on demo mode");
        return -1;
    }
    const std::optional<LocalTime> time = notification.mDeliveryTime;
    if (!time || !NotificationTracker::instance().ResolveAndTrack(notificationId, static_cast<int>(priority), *time))
        return -1;
    try {
        // Lives until the call has returned or thrown, so an exception clears the flag as well; a
        // process that ends in between leaves it at 1. The text belongs to this function's own
        // copy, so the caller keeps its emoji.
        const EmojiGuard guard(notification.mContent);
        return mNotificationManager.ScheduleNotification(notification, mDefaultChannel, notificationId);
    } catch (const std::exception& error) {
        Log::Warning("Cannot ScheduleNotification ! {}", error.what());
        return -1;
    }
}

void Notifications::CancelScheduledNotification(int notificationId) {
    if (notificationId < 0)
        return;
    NotificationTracker::instance().RemoveTrackForId(notificationId, false);
    try {
        mNotificationManager.CancelScheduledNotification(mDefaultChannel, notificationId);
    } catch (const std::exception& error) {
        Log::Warning("Cannot CancelScheduledNotification({}) ! {}", notificationId, error.what());
    }
}

void Notifications::CancelDisplayedNotifications() {
    try {
        mNotificationManager.CancelDisplayedNotifications(mDefaultChannel);
    } catch (const std::exception& error) {
        Log::Warning("Cannot CancelScheduledNotifications ! {}", error.what());
    }
}

bool Notifications::HandleNotificationIntent(bool) {
    const std::optional<IntentData> intent = mNotificationManager.GetLastIntent(false);
    if (!intent)
        return false;
    const bool chest = intent->Flag(IntentData::CHEST_NOTIF);
    const bool leadsToMenu = chest || intent->Flag(IntentData::OPEN_ARCADE);
    const GameManager* game = GameManager::sInstance;
    if (leadsToMenu && (!game || game->mCurrentSceneName != SceneNames::MENU)) {
        // The intent is not used up on this path, so the menu's own call finds it again. Without a
        // fader it simply waits.
        if (LevelFader::sInstance)
            LevelFader::sInstance->fadeToLevel(SceneNames::MENU, false, nullptr);
        return false;
    }
    const bool isShown = leadsToMenu && ShowInMenu(chest);
    mNotificationManager.GetLastIntent(true);
    return isShown;
}
