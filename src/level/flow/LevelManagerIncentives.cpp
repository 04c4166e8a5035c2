// When a player who is stuck is pointed to help.

#include <iomanip>
#include <sstream>

#include <fmt/chrono.h>

#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "core/userdata/UserData_Progress.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "screens/hint/HintButtonBehavior.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/tutorials/TutorialController.h"

namespace {

// Keys of the settings store. Each holds a date.
constexpr std::string_view HINT_LAST_VIEWED = "HintLastViewed";
constexpr std::string_view POWER_LAST_VIEWED = "PowerIncentiveLastViewed";

void NoteToday(std::string_view key) {
    // HoldsThisDayOfTheMonth reads this text back with the same pattern, so the two must change
    // together.
    ThePlatform().settings.SetString(key, fmt::format("{:%m/%d/%Y}", ThePlatform().clock->LocalCalendar()));
}

bool HoldsThisDayOfTheMonth(std::string_view key) {
    std::istringstream text(ThePlatform().settings.GetString(key));
    std::tm date{};
    // Empty or malformed text fails to parse and answers false, so a date that was never noted
    // does not hold the offer back.
    return text >> std::get_time(&date, "%m/%d/%Y") && date.tm_mday == ThePlatform().clock->LocalCalendar().tm_mday;
}

}  // namespace

bool LevelManager::IsTryForIncentive() const {
    // The try must match exactly: with a delta of 3, help comes on the third try and not on the
    // fourth. By default, five consecutive completed levels are needed as well.
    return mCurrentLevel && mPowerIncentiveTryDelta > 0 && mCurrentLevel->mTryCount == mPowerIncentiveTryDelta &&
           GameManager::GetNumberOfConsecutiveLevelCompleted() >= mLevelCountBeforePowerIncentive;
}

void LevelManager::ShowSkipIncentiveIfNeeded() {
    if (IsArcade() || !IsTryForIncentive())
        return;
    const UserData_Level* record = mCurrentLevel->userDataLevel();
    // Any stored text blocks the tutorial for good; the date itself is not read.
    if (!record || record->mIsCompleted || HintButtonBehavior::IsHintAquired() ||
        !ThePlatform().settings.GetString(HINT_LAST_VIEWED).empty())
        return;
    NoteToday(HINT_LAST_VIEWED);
    TutorialController::StartSkipperTutorial();
}

void LevelManager::ShowPowerIncentiveIfNeeded() {
    GameItemManager* items = GameItemManager::sInstance;
    // Arcade runs are not excluded here, unlike for the hint. A player who still owns a power is
    // not offered one.
    if (!IsTryForIncentive() || !items || items->GetPowerResourceCount() > 0 ||
        HoldsThisDayOfTheMonth(POWER_LAST_VIEWED))
        return;
    NoteToday(POWER_LAST_VIEWED);
    if (Dialogs::sInstance)
        Dialogs::sInstance->CreateAndShowPowerIncentiveDialog();
}
