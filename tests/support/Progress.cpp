/*
 * Writes progress straight into the user data, so that a test can begin deep in the game without
 * playing up to there. CompleteUpTo looks the region up first, so an unknown id throws before
 * anything is changed; then it passes the first launch, records the wins and refills the energy.
 */
#include "support/Progress.h"

#include <stdexcept>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "level/world/WorldDataList.h"
#include "platform/Platform.h"
#include "screens/menu/MainMenuUI.h"
#include "services/consent/PrivacyPolicyAndTosConsent.h"

namespace {

void Complete(const RegionDefData& region, bool withStars) {
    // The earlier regions go first, so that the last call to SetCurrentLevel comes from the last
    // level of the region asked for.
    if (region.mPreviousRegion)
        Complete(*region.mPreviousRegion, withStars);
    UserData_Region& record = *GameManager::GetUserdata()->GetUserRegiondata(region, true);
    record.mIsUnlocked = record.mWasUnlockedOnMap = true;
    for (const LevelDefData& level : region.mLevels) {
        // With stars, a level gets as many as it has collectibles; without, it is won with 0.
        GameManager::SetLevelCompleted(&level, 0, withStars ? level.mNbCollectibles : 0, 1, 0);
        GameManager::SetCurrentLevel(&level);
    }
}

}  // namespace

void SkipFirstLaunch() {
    constexpr int AGE = 30;
    PrivacyPolicyAndTosConsent::SetIsAtLeast18(true, AGE);
    PrivacyPolicyAndTosConsent::Accept();
    // The stored version must equal the running one for the start screen to count as seen.
    ThePlatform().settings.SetString(MainMenuUI::VERSION_KEY, ThePlatform().device.gameVersion);
    UserData_Global& save = *GameManager::GetUserdata();
    save.mHasPlayedAtLeastOnce = save.mInviteToRateDialogAccepted = true;
}

void CompleteUpTo(std::string_view regionId, bool withStars) {
    const RegionDefData* region = WorldDataList::Packaged().GetRegionDefinition(regionId);
    if (!region)
        throw std::runtime_error("there is no region " + std::string(regionId));
    SkipFirstLaunch();
    Complete(*region, withStars);
    GameManager::RefillUserEnergy();
}
