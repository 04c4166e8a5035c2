#include "core/saves/AchievementsSheet.h"

#include <algorithm>

#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "platform/Platform.h"
#include "platform/games/GamesService.h"
#include "services/achievements/VantrelAchievements.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"

namespace {

std::string ListOf(const std::vector<std::string>& earnedIds) {
    std::string text;
    for (const VantrelAchievement* achievement : VantrelAchievements::ALL) {
        const bool earned = std::ranges::count(earnedIds, achievement->mId()) > 0;
        text.append(text.empty() ? "" : "\n").append(earned ? "<sprite=0> " : "");
        text += LocalizationManager::LocalizeIfNeeded(achievement->mTitle);
    }
    return text;
}

AchievementsSheet* MakeSheet() {
    const auto sheet = Resources::Load<Template>("Prefabs/AchievementsSheet");
    return sheet && Dialogs::sInstance ? sheet->Instantiate<AchievementsSheet>(&Dialogs::sInstance->GetObject())
                                       : nullptr;
}

}  // namespace

REGISTER_COMPONENT(AchievementsSheet);

void AchievementsSheet::Open(std::function<void()> onClosed) {
    ThePlatform().games->FetchEarnedAchievements([onClosed](GamesService::Status status, const auto& earnedIds) {
        if (AchievementsSheet* sheet = status == GamesService::Status::Success ? MakeSheet() : nullptr) {
            sheet->mOnClosed = onClosed;
            sheet->Show(ListOf(earnedIds));
        } else if (onClosed) {
            onClosed();
        }
    });
}

void AchievementsSheet::Close(bool instant, bool playAudio, bool isForced) {
    OkDialog::Close(instant, playAudio, isForced);
    if (const auto onClosed = std::exchange(mOnClosed, {}))
        onClosed();
}
