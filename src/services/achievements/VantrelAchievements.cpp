#include "services/achievements/VantrelAchievements.h"

#include <utility>

#include "platform/Platform.h"
#include "platform/games/GamesService.h"

std::string VantrelAchievement::mId() const {
    return ThePlatform().configuration.Text(std::string("achievements.") + mSetting);
}

void VantrelAchievements::SetAchievement(VantrelAchievement& achievement) {
    constexpr double EARNED_PERCENT = 100;
    GamesService& service = *ThePlatform().games;
    if (achievement.mCompleted || !service.IsAuthenticated() || std::exchange(achievement.mIsBeingReported, true))
        return;
    service.ReportProgress(achievement.mId(), EARNED_PERCENT, [&achievement](GamesService::Status status) {
        achievement.mIsBeingReported = false;
        achievement.mCompleted = status == GamesService::Status::Success;
    });
}
