/*
 * Loads ads into two slots, shows them, and turns the network's callbacks into steps that OnUpdate
 * runs on the game's side. Each slot goes from requested to loaded or failed, is emptied when its
 * ad is shown, and is requested again when that ad is over. One flag, mIsShowing, covers both
 * slots, so an interstitial and a video can't overlap. Age and consent must be read before the
 * first request, because they choose the ad unit and the request's extras.
 */
#include "services/ads/NetworkAdsProvider.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "presentation/audio/AudioManager.h"
#include "services/consent/PrivacyPolicyAndTosConsent.h"
#include "ui/messages/Toaster.h"

namespace {

constexpr int MUSIC_FADE_MS = 600;
constexpr float AD_VOLUME = 0.8f;  // Of the music's.

// The name completes a configuration key: "rewarded" is looked up as "adUnits.rewarded".
std::string Unit(const std::string& name) {
    return ThePlatform().configuration.Text("adUnits." + name);
}

// Having no ad is an everyday thing, so none of this is more than a debug message.
void LogLoad(AdFormat format, bool loaded, const std::string& message) {
    if (format == AdFormat::Interstitial && loaded) {
        Log::Debug("Interstitial ad loaded with response : {}", message);
    } else if (format == AdFormat::Interstitial) {
        Log::Debug("interstitial ad failed to load an ad with error : {}", message);
        Log::Debug("HandleFailedToReceiveAd event received with message: {}", message);
    } else if (!loaded) {
        Log::Debug("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
        Log::Debug("Rewarded ad failed to load an ad with error : {}", message);
    }
}

}  // namespace

NetworkAdsProvider::NetworkAdsProvider()
    : mAdInterstitialUnitId(Unit("interstitial")),
      mAdRewardedUnitId(Unit("rewarded")),
      mChildrenAdInterstitialUnitId(Unit("childrenInterstitial")),
      mChildrenAdRewardedUnitId(Unit("childrenRewarded")),
      mTestAdInterstitialUnitId(Unit("testInterstitial")),
      mTestAdRewardedUnitId(Unit("testRewarded")) {}

template <class... Args>
std::function<void(Args...)> NetworkAdsProvider::Queued(std::function<void(std::decay_t<Args>...)> step) {
    // The callback may come after the provider is destroyed, so it holds a Ref and then does
    // nothing. Arguments are stored as decayed copies, because a string passed by reference may be
    // gone by the time the step runs. Steps may therefore capture this and slots directly.
    return [self = Ref(this), step](Args... args) {
        if (self)
            self->mEvents.push_back([step, args...] { step(args...); });
    };
}

void NetworkAdsProvider::OnUpdate() {
    // Takes the whole list first: a step can lead to new events, and adding them to the list being
    // walked would invalidate the loop. They wait for the next update.
    for (const std::function<void()>& event : std::exchange(mEvents, {}))
        event();
    // Repeated on each update, so buttons follow the slot without being told when a video loads,
    // fails or is used up.
    if (AdsManager::sInstance)
        AdsManager::sInstance->SetRewardButtonsReady(mEnergyRewardedVideo.ad.has_value());
}

void NetworkAdsProvider::OnStart(bool testMode) {
    mTestMode = testMode;
    if (mInitialized)
        return;
    Log::Debug("Ad network provider start");
    // Consent comes first, as the configuration depends on the age. mInitialized is still false
    // here, so this call loads nothing; the requests follow once the network is initialized.
    SetGDPRConsent();
    SetRequestConfiguration();
    ThePlatform().ads->Initialize();
    mInitialized = true;
    RequestInterstitial();
    RequestRewardBasedVideo();
}

void NetworkAdsProvider::SetGDPRConsent() {
    const std::pair before(mIsAtLeast18, mShowPersonalizedAds);
    mIsAtLeast18 = PrivacyPolicyAndTosConsent::IsUserAtLeast18();
    // Accepting is not enough under 18: personalized ads need both answers.
    mShowPersonalizedAds = mIsAtLeast18 && PrivacyPolicyAndTosConsent::UserHasAccepted();

    // What was loaded for the old answers must not be shown under the new ones.
    if (mInitialized && before != std::pair(mIsAtLeast18, mShowPersonalizedAds)) {
        RequestInterstitial();
        RequestRewardBasedVideo();
    }
}

void NetworkAdsProvider::SetRequestConfiguration() const {
    ThePlatform().ads->SetChildDirected(!mIsAtLeast18);
}

// Test mode outranks age in the choice of unit. A player under 18 outside test mode gets the
// children's unit and, having no personalized ads, "npa" set to "1".
AdRequest NetworkAdsProvider::RequestFor(AdFormat format) const {
    AdRequest request{format};
    if (!mShowPersonalizedAds)
        request.extras["npa"] = "1";
    if (format == AdFormat::Interstitial) {
        request.unitId = mTestMode      ? mTestAdInterstitialUnitId
                         : mIsAtLeast18 ? mAdInterstitialUnitId
                                        : mChildrenAdInterstitialUnitId;
        if (mIsAtLeast18)
            request.extras["max_ad_content_rating"] = "T";
    } else {
        request.unitId = mTestMode      ? mTestAdRewardedUnitId
                         : mIsAtLeast18 ? mAdRewardedUnitId
                                        : mChildrenAdRewardedUnitId;
        if (!mIsAtLeast18)
            request.extras["max_ad_content_rating"] = "PG";
    }
    return request;
}

void NetworkAdsProvider::Load(Slot& slot, AdFormat format) {
    // Drops the old ad and the failure flag, and numbers the new request. If request 3 is pending
    // and this starts 4, the late answer to 3 no longer matches and is ignored.
    slot = {.request = slot.request + 1};
    // Set again before each load, since the age answer may have changed since the last one.
    SetRequestConfiguration();
    const auto keep = [&slot, format, request = slot.request](std::optional<Ad> ad, const std::string& message) {
        LogLoad(format, ad.has_value(), message);
        if (slot.request == request)
            slot = {ad, request, !ad};
    };
    ThePlatform().ads->Load(RequestFor(format), Queued<std::optional<Ad>, const std::string&>(keep));
}

void NetworkAdsProvider::EnsureRewardedLoading(eRewardType) {
    // Neither a loaded video nor a pending request sets this flag, so repeated calls don't restart
    // a load under way.
    if (mEnergyRewardedVideo.failedToLoad)
        RequestRewardBasedVideo();
}

// The slot must hold an ad, because it is dereferenced unchecked; both callers test it first.
// onOver runs after a normal close and after a failure to show, so whoever waits for the ad goes
// on either way.
void NetworkAdsProvider::Show(Slot& slot, void (NetworkAdsProvider::*onOver)()) {
    const auto finish = [this, onOver] {
        // Cleared before onOver, whose continuation may want to show another ad.
        mIsShowing = false;
        AudioManager::UnPauseMusic(MUSIC_FADE_MS);
        (this->*onOver)();
    };
    const auto fail = [finish](const std::string& error) {
        Log::Warning("An ad failed to show: {}", error);
        finish();
    };
    const auto reward = [this](const std::string& item, int amount) { OnRewardGranted(item, amount); };

    mIsShowing = true;
    AudioManager::PauseMusic(MUSIC_FADE_MS);
    ThePlatform().ads->SetVolume(AudioManager::GetMusicVolume() * AD_VOLUME);
    ThePlatform().ads->Show(
        *std::exchange(slot.ad, std::nullopt),
        {Queued<const std::string&, int>(reward), Queued<>(finish), Queued<const std::string&>(fail)});
}

bool NetworkAdsProvider::ShowOrPrepareInterstitial(AdsManager::Action onAddFinishedCallback) {
    if (ThePlatform().device.isDebugBuild)
        Toaster::Toast("should show Ads", true, false, false, {}, 0);
    // The false leaves the action with the caller, and the callback of the ad on screen isn't
    // overwritten.
    if (mIsShowing)
        return false;
    if (!mInterstitial.ad) {
        Log::Debug("{}", mInterstitial.failedToLoad ? "Request interstitial!" : "Interstital not loaded!");
        RequestInterstitial();
        return false;
    }
    Log::Debug("interstital loaded, SHOW !");
    mAdFinishedCallback = std::move(onAddFinishedCallback);
    Show(mInterstitial, &NetworkAdsProvider::OnInterstitialOver);
    AdsData& data = AdsData::GetAdsData();
    data.UpdateInterstitialBeforeIncentiveCount(data.InterstitialCount() + 1);
    return true;
}

void NetworkAdsProvider::OnInterstitialOver() {
    Log::Debug("Release interstitial");
    RequestInterstitial();
    // The member is emptied before the call, so a continuation that starts another interstitial
    // can store its own callback there.
    if (const AdsManager::Action continuation = std::exchange(mAdFinishedCallback, {}))
        continuation();
    if (AdsManager::sInstance)
        AdsManager::sInstance->ShowBuyIncentiveIfNeeded();
}

bool NetworkAdsProvider::ShowRewarded(eRewardType rewardtype, AdsManager::IOnRewardedVideoWatched* listener) {
    if (mIsShowing || !mEnergyRewardedVideo.ad)
        return false;
    // One video serves all reward types, so the wanted one is remembered until the network grants
    // the reward.
    mSelectedRewardType = rewardtype;
    mRewardedAdWatchedListener = RewardListener(listener);
    Show(mEnergyRewardedVideo, &NetworkAdsProvider::OnVideoOver);
    return true;
}

void NetworkAdsProvider::OnRewardGranted(const std::string& item, int amount) {
    Log::Debug("HandleRewardBasedVideoRewarded event received for {} {}", amount, item);
    // The amount counts only for "Energy": 5 of it refill 5, while another item gives 0 and so no
    // refill. Type and listener are both cleared as they are used, so a second event for the same
    // video grants nothing.
    GrantReward(std::exchange(mSelectedRewardType, eRewardType::NONE), item == "Energy" ? amount : 0);
    if (auto* listener = std::exchange(mRewardedAdWatchedListener, RewardListener()).Get())
        listener->OnRewardedVideoWatched(true);
}

// If the reward was granted before, the listener has already been taken and hears nothing more.
// One still waiting here closed the video early or saw it fail, and is told false.
void NetworkAdsProvider::OnVideoOver() {
    RequestRewardBasedVideo();
    mSelectedRewardType = eRewardType::NONE;
    if (auto* listener = std::exchange(mRewardedAdWatchedListener, RewardListener()).Get())
        listener->OnRewardedVideoWatched(false);
}
