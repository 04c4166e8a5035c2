/*
 * Picks what an ad break shows: the support incentive, a network interstitial or one of the game's
 * own place holders. StaticShowOrPrepareInterstitial tries them in that order, and the step that
 * takes the finishing action must see that it runs. The provider starts only after the privacy
 * settings are set, from the component's start or from OnPrivacySettingsSet, and OnFrame then
 * drives it. The points in AdsData decide whether an unforced break is due. Rewarded buttons
 * register here, so that clicks reach the provider and its readiness reaches the buttons.
 */
#include "services/ads/AdsManager.h"

#include "core/GameManager.h"
#include "core/Surviving.h"
#include "core/items/GameItem.h"
#include "core/items/GameItemManager.h"
#include "core/scenes/SceneNames.h"
#include "core/userdata/UserData_Global.h"
#include "engine/math/Random.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/controls/Button.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/ads/NetworkAdsProvider.h"
#include "services/ads/RewardedAdButton.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/consent/PrivacyPolicyAndTosConsent.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/messages/Toaster.h"
#include "ui/offers/InternalAdsDialog.h"

REGISTER_COMPONENT(AdsManager);

namespace {

constexpr const char* PREFS_SUPPORT_DEV_SHOWN = "supportDevShown";
constexpr int LEVELS_BETWEEN_SUPPORT_OFFERS = 5;

bool OwnsAdRemover() {
    const UserData_Global* save = GameManager::GetUserdata();
    return save && save->AdRemoverEnabled();
}

// With no save the ad remover counts as not owned, so the GameManager decides; with no GameManager
// the answer is no.
bool AreAdsWanted() {
    return !OwnsAdRemover() && GameManager::sInstance && GameManager::sInstance->adsEnabled();
}

int LevelsCompleted() {
    const UserData_Global* save = GameManager::GetUserdata();
    return save ? save->mTmpNbTotalLevelCompleted : 0;
}

int MainAreaLevelsCompleted() {
    const UserData_Global* save = GameManager::GetUserdata();
    return save ? save->mAreaMain.mTmpNbTotalLevelCompleted : 0;
}

// A place holder without an attached item never counts as owned, so it stays a candidate.
bool OffersWhatIsOwned(const DialogSource& placeHolder) {
    const std::shared_ptr<GameItem> item = InternalAdsDialog::AttachedItemOf(placeHolder);
    return item && GameItemManager::GetItemAmount(item->mId) >= 1;
}

void Run(const AdsManager::Action& action) {
    if (action)
        action();
}

}  // namespace

// Defined here and not in the header, because destroying the unique_ptr needs the complete
// AdsProvider type, which the header only declares.
AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::Describe(Fields& fields) {
    FIELD(mEnabled);
    FIELD(mLevelCountBeforeStart);
    FIELD(mShowBuyIncentiveEvery);
    FIELD(mPointNeededForAd);
    FIELD(mAdParams);
    FIELD(mInterstitialPlaceHolders);
    FIELD(mSupportDevIncentive);
    FIELD(mTriggerAtFinishedLevels);
}

void AdsManager::OnCreate() {
    if (BecomeSurvivingInstance(*this, sInstance))
        CreateAdsProvider();
}

// Keeps an existing provider, so it can be called again at any time without losing loaded ads.
void AdsManager::CreateAdsProvider() {
    if (!mAdsProvider)
        mAdsProvider = std::make_unique<NetworkAdsProvider>();
}

// A network that cannot start switches ads off for the launch.
void AdsManager::StartAdsProvider() {
    // When the component starts before the player has answered, nothing happens here;
    // OnPrivacySettingsSet comes back later.
    if (!mAdsProvider || !PrivacyPolicyAndTosConsent::AllPrivacySettingsSet())
        return;
    try {
        mAdsProvider->OnStart(false);
    } catch (const std::exception& error) {
        Log::Error("The ad network did not start: {}", error.what());
        mEnabled = false;
        // With the provider gone, HasWorkingProvider answers false and ad breaks fall back to the
        // place holders.
        mAdsProvider.reset();
    }
}

void AdsManager::OnPrivacySettingsSet() {
    CreateAdsProvider();
    // A provider that has not started reads the consent as part of its start, so only a running
    // one has to be told separately.
    if (!mAdsProvider->IsInitialized()) {
        StartAdsProvider();
        return;
    }
    try {
        mAdsProvider->SetGDPRConsent();
    } catch (const std::exception& error) {
        Log::Error("The ad network did not take the consent: {}", error.what());
    }
}

bool AdsManager::HasWorkingProvider() const {
    return mEnabled && mAdsProvider && mAdsProvider->IsInitialized();
}

// The network provider delivers its queued events from this call, so finishing actions and rewards
// wait until a frame gets here.
void AdsManager::OnFrame() {
    if (HasWorkingProvider())
        mAdsProvider->OnUpdate();
}

// Picks the first row whose limit is not below the number of completed levels. With limits 10 and
// 20, 10 levels select the first row and 11 the second. The result points into mAdParams, so that
// vector must not be changed while the pointer is in use.
const AdsParam& AdsManager::GetParams() {
    const int completed = LevelsCompleted();
    if (mSelectedParams && mSelectedParams->mLevelLimit >= completed)
        return *mSelectedParams;
    const auto applies = [completed](int limit) { return limit == AdsParam::NO_LIMIT || limit >= completed; };
    if (const auto row = std::ranges::find_if(mAdParams, applies, &AdsParam::mLevelLimit); row != mAdParams.end())
        mSelectedParams = &*row;
    // Past the last limit no row applies: the row selected earlier stays in force, and the default
    // serves if there was none.
    return mSelectedParams ? *mSelectedParams : AdsParam::Default();
}

bool AdsManager::CountsPlayTime() const {
    return LevelsCompleted() > mLevelCountBeforeStart;
}

// Forcing skips the points but not the ad remover or the game's own switch. By default 9 points
// are needed, so 8 are too few.
bool AdsManager::ShouldShowAd(bool forceShow) const {
    return AreAdsWanted() && (forceShow || AdsData::GetAdsData().Points() >= mPointNeededForAd);
}

bool AdsManager::StaticShowOrPrepareInterstitial(Action onAddFinished, bool forceShow) {
    AdsManager* ads = sInstance;
    // Comes before the check for points, because the incentive can be due by level alone. The
    // action goes by reference and is untouched on false, so the steps below can still use it.
    if (ads && ads->ShowSupportDevIncentiveIfNeeded(onAddFinished))
        return false;
    // No ad is due, but the caller still waits for its action, so it runs at once.
    if (ads && !ads->ShouldShowAd(forceShow)) {
        Run(onAddFinished);
        return false;
    }
    if (ads && ads->HasWorkingProvider())
        return ads->ShowNetworkInterstitial(std::move(onAddFinished));

    if (ThePlatform().device.isDebugBuild)
        Toaster::Toast("Ads provider null or not enabled", true, false, false, {}, 0);
    // Prepares a provider for a later break; this one goes on to a place holder in any case.
    if (ads) {
        ads->CreateAdsProvider();
        if (!ads->mEnabled)
            ads->StartAdsProvider();
    }
    AnalyticsHelper::InterstitialMissed("No Ad provider", false);
    // Without a manager this just runs the action and answers false, so the points are kept.
    if (StaticShowInterstitialPlaceHolder(std::move(onAddFinished)))
        AdsData::GetAdsData().ResetPoints();
    return false;
}

// Precondition: HasWorkingProvider, as the provider is used unchecked.
bool AdsManager::ShowNetworkInterstitial(Action onAddFinished) {
    // The provider gets a copy of the action. If it answers false it will not run it, and the
    // original is still here for the place holder.
    const bool byNetwork = mAdsProvider->ShowOrPrepareInterstitial(onAddFinished);
    if (byNetwork) {
        AnalyticsHelper::InterstitialDisplayed();
    } else {
        const bool isOnline = ThePlatform().device.isNetworkReachable();
        // Reports how the previous break ended, so it must come before the flag is updated below.
        AnalyticsHelper::InterstitialMissed(isOnline ? "none" : "no internet", mPreviousInterstitialFailed);
    }
    // The place holder is tried only if the network showed nothing. When both fail the points
    // stay, so the next break is due again at once.
    mPreviousInterstitialFailed = !byNetwork && !ShowInterstitialPlaceHolder(std::move(onAddFinished));
    if (!mPreviousInterstitialFailed)
        AdsData::GetAdsData().ResetPoints();
    return byNetwork;
}

// Due on a listed level at least 5 levels after the last trigger: with 7 and 10 listed, a trigger
// at 7 rules out 10, since 10 - 7 is 3. Otherwise it is due once the points suffice, provided the
// settings don't record that it was ever shown.
bool AdsManager::IsSupportDevIncentiveDue() const {
    const int completed = MainAreaLevelsCompleted();
    if (completed - mSupportDevLastTriggerLevel >= LEVELS_BETWEEN_SUPPORT_OFFERS &&
        std::ranges::count(mTriggerAtFinishedLevels, completed))
        return true;
    return ThePlatform().settings.GetInt(PREFS_SUPPORT_DEV_SHOWN) <= 0 && ShouldShowAd(false);
}

bool AdsManager::ShowSupportDevIncentiveIfNeeded(const Action& onAddFinished) {
    if (!mSupportDevIncentive || mTriggerAtFinishedLevels.empty() || !AreAdsWanted() || !Dialogs::sInstance)
        return false;
    // The exchange clears the flag even when it stops the offer, so an incentive blocks just the
    // next check that gets this far. Two breaks in a row thus don't both show it.
    if (std::exchange(mSupportIncentiveTriggeredPreviously, false) || !IsSupportDevIncentiveDue())
        return false;
    mSupportDevLastTriggerLevel = MainAreaLevelsCompleted();
    mSupportIncentiveTriggeredPreviously = true;
    ThePlatform().settings.SetInt(PREFS_SUPPORT_DEV_SHOWN, 1);
    Dialogs::sInstance->ShowInternalAds(*mSupportDevIncentive, onAddFinished);
    return true;
}

bool AdsManager::StaticShowInterstitialPlaceHolder(Action onAdClosedCallback) {
    if (sInstance)
        return sInstance->ShowInterstitialPlaceHolder(std::move(onAdClosedCallback));
    Run(onAdClosedCallback);
    return false;
}

// Either way the action is taken care of: the dialog receives it, or it runs here when there is
// nothing to show.
bool AdsManager::ShowInterstitialPlaceHolder(Action onAdClosedCallback) {
    std::vector<DialogSource> candidates = mInterstitialPlaceHolders;
    // Filters a copy, since ownership can change between breaks and the configured list must stay
    // whole.
    std::erase_if(candidates, OffersWhatIsOwned);
    if (candidates.empty() || !Dialogs::sInstance) {
        Run(onAdClosedCallback);
        return false;
    }
    AnalyticsHelper::CustomInterstitialDisplayed();
    const int drawn = Random().Range(0, static_cast<int>(candidates.size()));
    Dialogs::sInstance->ShowInternalAds(candidates[drawn], std::move(onAdClosedCallback));
    return true;
}

// Counts calls up to the current step's limit, then shows the dialog, moves to the next step and
// starts again from 0. With the limit 3, a count of 3 still only rises to 4; the next call finds 4
// and shows it. The last step then repeats.
void AdsManager::ShowBuyIncentiveIfNeeded() {
    if (OwnsAdRemover())
        return;
    AdsData& data = AdsData::GetAdsData();
    const int lastStep = mShowBuyIncentiveEvery.size() - 1;
    // The index comes from AdsData, so it is clamped before it is used on the array.
    const int step = std::clamp(data.InterstitialDeltaIndex(), 0, lastStep);
    if (data.InterstitialCount() <= mShowBuyIncentiveEvery[step]) {
        data.UpdateInterstitialBeforeIncentiveCount(data.InterstitialCount() + 1);
        return;
    }
    if (Dialogs::sInstance)
        Dialogs::sInstance->ShowBuyGameDialog(fmt::format("incentive_{}", EnumName(LevelManager::sGameMode)));
    data.SetInterstitialDeltaIndex(std::min(step + 1, lastStep));
    data.UpdateInterstitialBeforeIncentiveCount(0);
}

void AdsManager::SetUpRewardedAdButton(RewardedAdButton& adButton, eRewardType rewardtype,
                                       IOnRewardedVideoWatched& listener) {
    mRewardButtonList.push_back({&adButton, rewardtype});
    if (Button* button = adButton.GetButton())
        button->Clicked().Add(
            this, [this, rewardtype, told = RewardListener(&listener)] { ShowRewarded(rewardtype, told.Get()); });
}

void AdsManager::RemoveRewardedAdButton(RewardedAdButton& adButton, eRewardType) {
    // Also sweeps out entries whose button has been destroyed in the meantime.
    std::erase_if(mRewardButtonList, [&](const auto& each) { return !each.mAdButton || each.mAdButton == &adButton; });
    if (Button* button = adButton.GetButton())
        button->Clicked().Remove(this);
}

void AdsManager::SetRewardButtonsReady(bool ready) const {
    for (const RewardbuttonWraper& each : mRewardButtonList)
        if (each.mAdButton)
            each.mAdButton->SetInteractable(ready);
}

void AdsManager::ShowRewarded(eRewardType rewardtype, IOnRewardedVideoWatched* listener) {
    // The video is reported only when the provider answers true; a refusal leaves no trace here.
    if (HasWorkingProvider() && mAdsProvider->ShowRewarded(rewardtype, listener))
        AnalyticsHelper::RewardVideoWatched(rewardtype);
}

void AdsManager::EnsureRewardedLoading(eRewardType rewardType) {
    if (HasWorkingProvider())
        mAdsProvider->EnsureRewardedLoading(rewardType);
}

// The result is ignored: the refill dialog is hidden on the levels scene whatever it says.
void AdsManager::RewardedAddResult(bool) {
    if (Dialogs::sInstance && Scenes::ActiveName() == SceneNames::LEVELS)
        Dialogs::sInstance->HideRefillEnergyDialog();
}
