#pragma once

#include <set>
#include <vector>

#include "platform/ads/AdNetwork.h"

/// Stands in for an ad network, and contacts nobody. Its ads are cards that say so; whoever draws the screen asks it
/// which card is up, and tells it when the player is done.
///
/// Settings: "ads.fillInterstitials", and "ads.rewardItem" and "ads.rewardAmount" for what a video earns.
class LocalAds : public AdNetwork {
public:
    enum class Card { None, Interstitial, Video, Consent };

    struct SeenRequest : AdRequest {
        bool childDirected = false;
    };

    static constexpr float VIDEO_SECONDS = 5;

    Card CurrentCard() const { return mCard; }
    void CloseCard(bool watchedToTheEnd);

    void Initialize() override { mInitialized = true; }
    void SetChildDirected(bool childDirected) override { mChildDirected = childDirected; }
    void SetVolume(float) override {}  // The cards are silent.
    void Load(const AdRequest& request, OnLoad done) override;
    void Show(Ad ad, Showing showing) override;
    void RequestAdvertisingId(OnAdvertisingId done) override;  ///< All zeros, and never for tracking.

    void UpdateConsent(bool underAgeOfConsent, OnError done) override;
    bool HasConsentForm() const override { return mNeedsConsent; }
    bool IsConsentRequired() const override { return mNeedsConsent; }
    void LoadConsentForm(OnError done) override;
    void ShowConsentForm(OnError dismissed) override;

    // How it behaves.
    bool mFillsVideos = true;
    bool mFailsToShow = false;
    bool mNeedsConsent = false;  ///< Until its form has been dismissed.

    // What it was told.
    std::vector<SeenRequest> mRequests;  ///< The latest few.
    std::optional<bool> mUnderAgeOfConsent;

private:
    bool mInitialized = false;
    bool mChildDirected = false;
    int mLastAdId = 0;
    std::set<int> mUnshownAds;
    Card mCard = Card::None;
    Showing mShowing;
};
