/*
 * Carries out the game's side of a rewarded video, and supplies a provider that replaces ads with
 * toasts. GrantReward is shared by the providers and passes energy on to RefillEnergy; hints and
 * skips go to the level manager.
 */
#include "services/ads/AdsProvider.h"

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "level/flow/LevelManager.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/messages/Toaster.h"

void AdsProvider::GrantReward(eRewardType rewardtype, int energy) {
    AdsManager::RewardedAddResult(false);
    LevelManager* levels = LevelManager::instance();
    Dialogs* dialogs = Dialogs::sInstance;
    // Refills need a positive amount, and hints and skips need both a level manager and the
    // dialogs. Anything else, NONE included, falls through and grants nothing.
    if (rewardtype == eRewardType::ENERGY_REFILL && energy > 0) {
        RefillEnergy(energy);
    } else if (rewardtype == eRewardType::LEVEL_HINT && levels && dialogs) {
        levels->PlayHintLevel(false, false);
        dialogs->CloseHintLeveDialog();
    } else if (rewardtype == eRewardType::LEVEL_SKIP && levels && dialogs) {
        levels->SkipLevel(false, false);
        dialogs->CloseSkipLeveDialog();
    }
}

void AdsProvider::RefillEnergy(int amount) {
    if (UserData_Global* save = GameManager::GetUserdata(); save && save->IncreaseEnergyValue(amount, false))
        GameManager::SaveUserData(false, true);
    // Resets even if no energy was added, so a refill video also puts off the next unforced
    // interstitial.
    AdsData::GetAdsData().ResetPoints();
}

bool DefaultAdsProvider::ShowOrPrepareInterstitial(AdsManager::Action onAddFinishedCallback) {
    Toaster::Toast("Interstitial Ad", false, true, false, {}, 0);
    // The action runs before the buy incentive, in the same order as after a network interstitial.
    if (onAddFinishedCallback)
        onAddFinishedCallback();
    if (AdsManager::sInstance)
        AdsManager::sInstance->ShowBuyIncentiveIfNeeded();
    return true;
}

bool DefaultAdsProvider::ShowRewarded(eRewardType rewardtype, AdsManager::IOnRewardedVideoWatched* listener) {
    Toaster::Toast("Ad Watched!", true, false, false, {}, 0);
    GrantReward(rewardtype, GameManager::CONST_ENERGY_REFILL_PER_AD);
    if (listener)
        listener->OnRewardedVideoWatched(true);
    return false;
}
