#pragma once

#include "services/ads/AdsManager.h"

/// A video's listener, which reads null once its component is destroyed.
class RewardListener {
public:
    explicit RewardListener(AdsManager::IOnRewardedVideoWatched* listener = nullptr)
        : mListener(listener), mComponent(dynamic_cast<Component*>(listener)) {}

    AdsManager::IOnRewardedVideoWatched* Get() const { return mComponent ? mListener : nullptr; }

private:
    AdsManager::IOnRewardedVideoWatched* mListener;
    Ref<Component> mComponent;
};

/// Where the ads manager gets its ads.
class AdsProvider {
public:
    virtual ~AdsProvider() = default;

    bool IsInitialized() const { return mInitialized; }

    virtual void OnStart(bool testMode) = 0;
    virtual void OnUpdate() = 0;

    /// If it answers true it will run the callback; otherwise it prepares an ad for the next time.
    virtual bool ShowOrPrepareInterstitial(AdsManager::Action onAddFinishedCallback) = 0;
    virtual bool ShowRewarded(eRewardType rewardtype, AdsManager::IOnRewardedVideoWatched* listener) = 0;
    virtual void EnsureRewardedLoading(eRewardType) {}
    virtual void SetGDPRConsent() {}

protected:
    /// What the game itself does for a watched video. The other rewards are their listeners' business.
    static void GrantReward(eRewardType rewardtype, int energy);
    static void RefillEnergy(int amount);

    bool mInitialized = false;
};

/// Has no network: a toast stands for each ad, and every video counts as watched.
class DefaultAdsProvider : public AdsProvider {
public:
    void OnStart(bool) override { mInitialized = true; }
    void OnUpdate() override {}
    bool ShowOrPrepareInterstitial(AdsManager::Action onAddFinishedCallback) override;
    bool ShowRewarded(eRewardType rewardtype, AdsManager::IOnRewardedVideoWatched* listener) override;
};
