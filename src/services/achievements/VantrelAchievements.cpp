/*
 * Reports earned achievements to the games service and, on success, to analytics. mCompleted
 * spares the service a repeat within a run, while a stored setting spares analytics a repeat
 * across runs.
 */
#include "services/achievements/VantrelAchievements.h"

#include <utility>

#include "platform/Platform.h"
#include "platform/games/GamesService.h"
#include "services/analytics/AnalyticsHelper.h"

namespace {

void ReportOncePerDevice(const std::string& id) {
    SettingsStore& settings = ThePlatform().settings;
    const std::string key = "WEJ323_" + id;
    if (settings.HasKey(key))
        return;
    settings.SetInt(key, 1);
    AnalyticsHelper::AchievementsEarned(id);
}

}  // namespace

std::string VantrelAchievement::mId() const {
    return ThePlatform().configuration.Text(std::string("achievements.") + mSetting);
}

void VantrelAchievements::ResetProcessState() {
    for (VantrelAchievement* achievement : ALL)
        achievement->mCompleted = achievement->mIsBeingReported = false;
}

void VantrelAchievements::SetAchievement(VantrelAchievement& achievement) {
    constexpr double EARNED_PERCENT = 100;
    GamesService& service = *ThePlatform().games;
    // The exchange stands last so that the flag is set only when a report follows; set while
    // signed out, it would block later calls.
    if (achievement.mCompleted || !service.IsAuthenticated() || std::exchange(achievement.mIsBeingReported, true))
        return;
    // The callback keeps a reference, so the achievement must outlive the request, as the static
    // ones do.
    service.ReportProgress(achievement.mId(), EARNED_PERCENT, [&achievement](GamesService::Status status) {
        achievement.mIsBeingReported = false;
        achievement.mCompleted = status == GamesService::Status::Success;
        if (achievement.mCompleted)
            ReportOncePerDevice(achievement.mId());
    });
}
