#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "services/ads/AdsData.h"
#include "services/ads/RewardType.h"
#include "ui/dialogs/DialogSource.h"

class AdsProvider;
class RewardedAdButton;

/// Decides when the player sees an ad, and what stands in for one. It lives for the whole run.
class AdsManager : public Component {
public:
    using Action = std::function<void()>;
    using eRewardType = ::eRewardType;

    /// Only a component can listen, so that one that is destroyed during the video is left alone.
    class IOnRewardedVideoWatched {
    public:
        virtual void OnRewardedVideoWatched(bool watched) = 0;

    protected:
        ~IOnRewardedVideoWatched() = default;
    };

    static inline Ref<AdsManager> sInstance;

    AdsManager();
    ~AdsManager() override;

    /// An ad break. `onAddFinished` runs exactly once: when whatever is shown has closed, or at once. It may run after
    /// its caller is gone, so it holds objects in a `Ref`. True only if the network showed an interstitial.
    static bool StaticShowOrPrepareInterstitial(Action onAddFinished, bool forceShow);
    static bool StaticShowInterstitialPlaceHolder(Action onAdClosedCallback);

    bool ShouldShowAd(bool forceShow) const;
    bool ShowSupportDevIncentiveIfNeeded(const Action& onAddFinished);  ///< If not, the action is still the caller's.
    bool ShowInterstitialPlaceHolder(Action onAdClosedCallback);
    void ShowBuyIncentiveIfNeeded();
    void OnPrivacySettingsSet();

    const AdsParam& GetParams();
    int PointsNeeded() const { return mPointNeededForAd; }
    bool CountsPlayTime() const;

    // Rewarded videos.
    void SetUpRewardedAdButton(RewardedAdButton& adButton, eRewardType rewardtype, IOnRewardedVideoWatched& listener);
    void RemoveRewardedAdButton(RewardedAdButton& adButton, eRewardType rewardtype);
    void SetRewardButtonsReady(bool ready) const;
    void ShowRewarded(eRewardType rewardtype, IOnRewardedVideoWatched* listener);
    void EnsureRewardedLoading(eRewardType rewardType);
    static void RewardedAddResult(bool result);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { StartAdsProvider(); }
    void OnFrame() override;

private:
    struct RewardbuttonWraper {
        Ref<RewardedAdButton> mAdButton;
        eRewardType mRewardType;
    };

    void CreateAdsProvider();  ///< Unless there is one.
    void StartAdsProvider();
    bool HasWorkingProvider() const;
    bool ShowNetworkInterstitial(Action onAddFinished);
    bool IsSupportDevIncentiveDue() const;

    bool mEnabled = true;            // Cleared for the launch by a network that fails to start.
    int mLevelCountBeforeStart = 5;  // Minutes played count only after more levels than this.
    std::array<int, 4> mShowBuyIncentiveEvery{3, 15, 30, 50};
    int mPointNeededForAd = 9;
    std::vector<AdsParam> mAdParams;  // By rising limit.
    std::vector<DialogSource> mInterstitialPlaceHolders;
    std::optional<DialogSource> mSupportDevIncentive;
    std::vector<int> mTriggerAtFinishedLevels;  // Of the main area, rising.

    std::unique_ptr<AdsProvider> mAdsProvider;
    const AdsParam* mSelectedParams = nullptr;
    bool mSupportIncentiveTriggeredPreviously = false;
    bool mPreviousInterstitialFailed = false;
    int mSupportDevLastTriggerLevel = 0;
    std::vector<RewardbuttonWraper> mRewardButtonList;
};
