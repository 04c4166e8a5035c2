#pragma once

#include <optional>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "services/ads/AdsProvider.h"

/// Keeps one interstitial and one video loaded from the platform's ad network, as the player's age and consent allow.
/// What the network has to say is only queued; the game hears of it in `OnUpdate`.
class NetworkAdsProvider : public AdsProvider, public Referable {
public:
    NetworkAdsProvider();

    void OnStart(bool testMode) override;
    void OnUpdate() override;
    bool ShowOrPrepareInterstitial(AdsManager::Action onAddFinishedCallback) override;
    bool ShowRewarded(eRewardType rewardtype, AdsManager::IOnRewardedVideoWatched* listener) override;
    void EnsureRewardedLoading(eRewardType rewardtype) override;
    void SetGDPRConsent() override;

private:
    /// The place of one loaded ad.
    struct Slot {
        std::optional<Ad> ad;
        int request = 0;  // Counts up, so that the answer to an older request is dropped.
        bool failedToLoad = false;
    };

    /// Makes a step into a callback for the network, which only queues it.
    template <class... Args>
    std::function<void(Args...)> Queued(std::function<void(std::decay_t<Args>...)> step);

    void SetRequestConfiguration() const;
    AdRequest RequestFor(AdFormat format) const;
    void Load(Slot& slot, AdFormat format);
    void RequestInterstitial() { Load(mInterstitial, AdFormat::Interstitial); }
    void RequestRewardBasedVideo() { Load(mEnergyRewardedVideo, AdFormat::Rewarded); }
    void Show(Slot& slot, void (NetworkAdsProvider::*onOver)());
    void OnInterstitialOver();
    void OnVideoOver();
    void OnRewardGranted(const std::string& item, int amount);

    std::string mAdInterstitialUnitId, mAdRewardedUnitId;
    std::string mChildrenAdInterstitialUnitId, mChildrenAdRewardedUnitId;
    std::string mTestAdInterstitialUnitId, mTestAdRewardedUnitId;
    bool mTestMode = false;
    bool mShowPersonalizedAds = false;
    bool mIsAtLeast18 = false;

    std::vector<std::function<void()>> mEvents;
    Slot mInterstitial;
    Slot mEnergyRewardedVideo;  // For every type of reward.
    bool mIsShowing = false;
    AdsManager::Action mAdFinishedCallback;
    RewardListener mRewardedAdWatchedListener;  // Until it has been told.
    eRewardType mSelectedRewardType = eRewardType::NONE;
};
