/*
 * Plays an ad network inside the process: loading gives out an id, showing spends it and puts up a
 * card, and closing the card reports the reward and the end. Only one card, whether ad or consent
 * form, is up at a time. Answers go through the platform's `answers` instead of being called
 * directly.
 */
#include "platform/ads/LocalAds.h"

#include <algorithm>
#include <utility>

#include "platform/Platform.h"

namespace {

constexpr size_t REQUESTS_KEPT = 32;
constexpr double LARGEST_REWARD = 1000;

// Copies the callback and its arguments into the posted function, since the caller's own may be
// gone when it runs. An empty callback posts nothing.
template <class Callback, class... Args>
void AnswerLater(Callback callback, Args... args) {
    if (callback)
        ThePlatform().answers.Post([=] { callback(args...); });
}

}  // namespace

void LocalAds::Load(const AdRequest& request, OnLoad done) {
    if (mRequests.size() == REQUESTS_KEPT)
        mRequests.erase(mRequests.begin());
    mRequests.push_back({request, mChildDirected});

    const bool isVideo = request.format == AdFormat::Rewarded;
    if (!mInitialized || !(isVideo ? mFillsVideos : ThePlatform().configuration.Flag("ads.fillInterstitials")))
        return AnswerLater(done, std::nullopt, "no fill");
    mUnshownAds.insert(++mLastAdId);
    AnswerLater(done, Ad{request.format, mLastAdId}, "a local card");
}

void LocalAds::Show(Ad ad, Showing showing) {
    // The id is erased first, so an ad is used up even when the showing then fails because another
    // card is up.
    if (mUnshownAds.erase(ad.id) == 0 || mFailsToShow || mCard != Card::None)
        return AnswerLater(showing.failed, "the ad cannot be shown");
    mCard = ad.format == AdFormat::Rewarded ? Card::Video : Card::Interstitial;
    mShowing = std::move(showing);
}

void LocalAds::CloseCard(bool watchedToTheEnd) {
    // Taking out the card and its callbacks frees the slot for the next showing. With no card up
    // both are empty, and nothing is posted.
    const Card card = std::exchange(mCard, Card::None);
    const Showing showing = std::exchange(mShowing, {});
    if (card == Card::Consent)
        mNeedsConsent = false;
    if (card == Card::Video && watchedToTheEnd) {
        const Configuration& settings = ThePlatform().configuration;
        // Clamped before the cast, because a double beyond the range of `int` has no defined
        // conversion: -5 gives 0, 2.9 gives 2 and 5000 gives 1000.
        const int amount = static_cast<int>(std::clamp(settings.Number("ads.rewardAmount"), 0.0, LARGEST_REWARD));
        AnswerLater(showing.rewarded, settings.Text("ads.rewardItem"), amount);
    }
    AnswerLater(showing.closed);
}

void LocalAds::RequestAdvertisingId(OnAdvertisingId done) {
    AnswerLater(done, "00000000-0000-0000-0000-000000000000", false, "");
}

void LocalAds::UpdateConsent(bool underAgeOfConsent, OnError done) {
    mUnderAgeOfConsent = underAgeOfConsent;
    AnswerLater(done, "");
}

void LocalAds::LoadConsentForm(OnError done) {
    AnswerLater(done, "");
}

void LocalAds::ShowConsentForm(OnError dismissed) {
    if (mFailsToShow || mCard != Card::None)
        return AnswerLater(dismissed, "the form cannot be shown");
    mCard = Card::Consent;
    mShowing = {.closed = [dismissed] { dismissed(""); }};
}
