/*
 * Checks when ads are requested, shown and paid for, against a local network that draws its ads as
 * cards inside the game. Answering the age and privacy questions starts the requests, a break then
 * shows a card or an offer or goes straight on, and the game continues through a callback. The Ads
 * fixture counts these callbacks, because continuing twice or not at all is the main thing that
 * can go wrong. Work such as loading and closing takes a few frames, so the helpers run some after
 * each step.
 */
#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "platform/Platform.h"
#include "platform/ads/LocalAds.h"
#include "presentation/audio/AudioManager.h"
#include "services/ads/AdvertisingId.h"
#include "services/ads/RewardedAdButton.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/consent/GDPR_ConsentForm.h"
#include "services/consent/PrivacyPolicyAndTosConsent.h"
#include "support/LevelPlay.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/offers/InternalAdsDialog.h"

namespace {

using testing::ElementsAre;
using Card = LocalAds::Card;
using Extras = std::map<std::string, std::string>;

class Ads : public LevelPlay {
protected:
    Ads() {
        ThePlatform().configuration.Set("ads.fillInterstitials", true);
        // Marks the request for support as already shown. Otherwise the first break that is due
        // would ask for it instead of showing an ad. Tests about that request set the value back
        // to 0.
        ThePlatform().settings.SetInt("supportDevShown", 1);
        ThePlatform().settings.SetInt(AnalyticsHelper::ENERGY_SWITCH_KEY, 1);
        PlayInWorld({{"S 0 0 E"}});
    }

    // Casts to a reference, so a network of another type ends the test with an exception rather
    // than a null pointer. It is looked up at each call and so also finds a network installed
    // later.
    static LocalAds& Network() { return dynamic_cast<LocalAds&>(*ThePlatform().ads); }

    // Gives both answers that the requests depend on, then runs the frames in which ads are asked
    // for and loaded. A second call replaces the first answer.
    void Answer(int age) {
        PrivacyPolicyAndTosConsent::SetIsAtLeast18(age >= 18, age);
        PrivacyPolicyAndTosConsent::Accept();
        mGame.Frames(3);
    }

    // Returns whether a card was shown, which is not the same as having continued. With a card or
    // an offer the callback waits until that is closed; with neither, it has run by the time this
    // returns. Unless forced, a break must also be due.
    bool Break(bool forced = true) {
        const bool shown = AdsManager::StaticShowOrPrepareInterstitial([this] { ++mContinued; }, forced);
        mGame.Frames(4);
        return shown;
    }

    void CloseCard() {
        mGame.Tap("CloseAd");
        mGame.Frames(4);
    }

    /// Closes the offer that is open, as the back key does, and answers its name. Empty when there is none.
    std::string LeaveOffer() {
        std::string name;
        for (const auto& child : Dialogs::sInstance->GetObject().Children())
            if (const auto* offer = child->GetComponent<InternalAdsDialog>(); offer && offer->IsShown())
                name = child->Name();
        // Runs even if no offer was found, so any other dialog that is open is closed as well.
        Dialogs::CloseVisibleDialog();
        return name;
    }

    RewardedAdButton& AddVideoButton(std::string_view type) {
        // Doubled braces become single ones in the text, so the lone pair in quotes is the one
        // place that is filled in, with the reward type.
        mGame.WriteAsset("Resources/Offer.json",
                         fmt::format(R"({{"components": {{"Canvas": {{"order": 200}}}}, "children":
            {{"Watch": {{"base": "Prefabs/UI/BlueButton", "components": {{"RewardedAdButton": {{"mRewardType": "{}"}}}}}}}}}})",
                                     type));
        auto& button = *Resources::Load<Template>("Offer")->Instantiate()->GetComponentInChildren<RewardedAdButton>();
        // Outcomes are collected in order, so a test can tell a missing report from a wrong one
        // and notice a double one.
        button.OnAdWatched.Add(&button, [this](bool watched) { mOutcomes.push_back(watched); });
        mGame.Frames(3);
        return button;
    }

    // Counts over the whole test, so expectations are running totals and not the result of the
    // latest break.
    int mContinued = 0;
    std::vector<bool> mOutcomes;
};

TEST_F(Ads, RequestsFollowTheAgeAnswerAndStartOnlyWithBothAnswers) {
    // The age alone must not start anything, even when the manager is told that the settings have
    // changed.
    PrivacyPolicyAndTosConsent::SetIsAtLeast18(true, 30);
    AdsManager::sInstance->OnPrivacySettingsSet();
    EXPECT_TRUE(Network().mRequests.empty());

    Answer(30);
    Answer(12);
    const auto& requests = Network().mRequests;
    // Each answer asks for one interstitial and one video, which makes two for the adult and two
    // for the child. The table below depends on this order.
    ASSERT_EQ(requests.size(), 4u) << "what was loaded for an adult is replaced";
    const struct {
        const char* unit;
        Extras extras;
        bool child;
    } expected[] = {{"interstitial", {{"max_ad_content_rating", "T"}}, false},
                    {"rewarded", {}, false},
                    {"childrenInterstitial", {{"npa", "1"}}, true},
                    {"childrenRewarded", {{"npa", "1"}, {"max_ad_content_rating", "PG"}}, true}};
    for (size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].unitId, ThePlatform().configuration.Text(std::string("adUnits.") + expected[i].unit));
        EXPECT_EQ(requests[i].extras, expected[i].extras) << expected[i].unit;
        EXPECT_EQ(requests[i].childDirected, expected[i].child) << expected[i].unit;
    }
}

/// Fails to start the first time, as a network's own code may.
class NetworkFailingAtFirst final : public LocalAds {
public:
    void Initialize() override {
        // The failed call is counted too, so a count of 2 means one failure and one proper start.
        if (mStarts++ == 0)
            throw std::runtime_error("the network service is missing");
        LocalAds::Initialize();
    }

    int mStarts = 0;
};

TEST_F(Ads, ANetworkThatFailsToStartIsStartedAgainAtABreakButShowsNothingForTheLaunch) {
    // The network must be replaced before Answer, since the answer is what starts it.
    auto& network = Install<NetworkFailingAtFirst>(ThePlatform().ads);
    Answer(30);
    EXPECT_EQ(network.mStarts, 1);
    EXPECT_TRUE(mGame.Logged().Contains("the network service is missing"));
    for (int breaks = 1; breaks <= 2; ++breaks) {
        EXPECT_FALSE(Break());
        // The first break starts the network a second time, successfully, and the second break
        // must not start it again. Neither shows a card, but both let the game go on once the
        // offer is closed.
        EXPECT_EQ(network.mStarts, 2) << breaks;
        EXPECT_EQ(network.CurrentCard(), Card::None) << breaks;
        LeaveOffer();
        EXPECT_EQ(mContinued, breaks);
    }
}

TEST_F(Ads, AnAdLoadedForAnOldAnswerIsNotShown) {
    PrivacyPolicyAndTosConsent::SetIsAtLeast18(true, 30);
    // Accepts without the frames that Answer would run, so the child's answer follows before the
    // game has moved on. No new ad can be loaded after that, and the adult's must not fill the
    // gap.
    PrivacyPolicyAndTosConsent::Accept();
    ThePlatform().configuration.Set("ads.fillInterstitials", false);
    Answer(12);
    EXPECT_FALSE(Break());
}

TEST_F(Ads, AnInterstitialHoldsTheGameAndThenContinuesOnce) {
    Answer(30);
    ASSERT_TRUE(Break());
    EXPECT_TRUE(AudioManager::IsMusicPaused());
    // The arrow key would move the player if it got past the card. The position checked at the end
    // shows that it did not.
    mGame.Press(Key::Right);
    mGame.Wait(1);
    EXPECT_EQ(mContinued, 0);
    EXPECT_EQ(AdsData::GetAdsData().Points(), 0);

    mGame.Press(Key::Escape);
    mGame.Wait(1);
    EXPECT_EQ(mContinued, 1);
    EXPECT_EQ(Where(), Int3(0)) << "the keys went to the card";
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AudioManager::IsMusicPaused());
}

TEST_F(Ads, ABreakContinuesAtOnceWhenNothingIsDueOrTheAdFails) {
    Answer(30);
    // Without points no break is due, so the game goes on before the call returns.
    EXPECT_FALSE(Break(false));
    EXPECT_EQ(mContinued, 1);

    Network().mFailsToShow = true;
    Break();
    EXPECT_EQ(mContinued, 2);
    Network().mFailsToShow = false;
    EXPECT_TRUE(Break()) << "it was loaded again";
    CloseCard();

    GameManager::sInstance->mAdsEnabled = false;
    EXPECT_FALSE(Break());
    // One break that was not due, one that failed, one card that was closed and one with ads
    // turned off make four.
    EXPECT_EQ(mContinued, 4);
}

TEST_F(Ads, TheFirstBreakThatIsDueAsksForSupportAndThenGoesOnToItsAd) {
    ThePlatform().settings.SetInt("supportDevShown", 0);
    Answer(30);
    AdsData::GetAdsData().IncreasePoint(AdsManager::sInstance->PointsNeeded());
    // The break is due, but the request for support comes first, so no card is shown yet. Continue
    // leads on to the ad, and the callback runs only after that card is closed as well.
    EXPECT_FALSE(Break(false));
    mGame.Wait(0.5);
    mGame.Tap("SupportDevAd/Panel/Continue");
    mGame.Frames(4);
    ASSERT_EQ(Network().CurrentCard(), Card::Interstitial);
    EXPECT_EQ(mContinued, 0);
    CloseCard();
    EXPECT_EQ(mContinued, 1);

    AdsData::GetAdsData().IncreasePoint(AdsManager::sInstance->PointsNeeded());
    EXPECT_TRUE(Break(false)) << "only the first break of an installation asks";
}

TEST_F(Ads, SupportIsAskedForOnceAtEachListedLevel) {
    // The rows run in order and build on each other. The request appears at 25 and not again while
    // the number stays there, then once more at 60. The game continues after each row, whether or
    // not an offer was shown.
    const struct {
        int completed;
        const char* offer;
    } breaks[] = {{24, ""}, {25, "SupportDevAd"}, {25, ""}, {25, ""}, {59, ""}, {60, "SupportDevAd"}};
    for (int count = 0; const auto& [completed, offer] : breaks) {
        GameManager::GetUserdata()->mAreaMain.mTmpNbTotalLevelCompleted = completed;
        Break(false);
        EXPECT_EQ(LeaveOffer(), offer) << completed;
        EXPECT_EQ(mContinued, ++count) << completed;
    }
}

TEST_F(Ads, WithoutAnInterstitialTheGameOffersWhatThePlayerLacks) {
    ThePlatform().configuration.Set("ads.fillInterstitials", false);
    Answer(30);
    // This skin is owned from the start, so an offer for it has no place here. Twenty rounds are
    // played because more than one offer can come up.
    GameManager::UpdateInventory("skin_Pirate", 1, true, false);
    for (int count = 0; count < 20; ++count) {
        AdsData::GetAdsData().IncreasePoint(AdsManager::sInstance->PointsNeeded());
        EXPECT_FALSE(Break(false));
        // While the offer is open the game has not continued yet, but the points are already used
        // up. Closing it adds the one continuation.
        EXPECT_EQ(mContinued, count);
        EXPECT_EQ(AdsData::GetAdsData().Points(), 0);
        EXPECT_THAT(LeaveOffer(), testing::AnyOf("SpecialOfferAd", "BigChestAd"));
        EXPECT_EQ(mContinued, count + 1);
    }
}

TEST_F(Ads, ANewAdvertisingIdIsStoredWithItsTrackingFlag) {
    SettingsStore& settings = ThePlatform().settings;
    // Starts with an old id whose flag allows tracking. The flag must change along with the id, or
    // the new one would inherit the old permission.
    settings.SetString(PLATFORM_ADVERTIZING_ID, "old");
    settings.SetInt(PLATFORM_ADVERTIZING_ID_TRACKING_ALLOWED, 1);
    GetAdvertisingID();
    mGame.Frames(2);
    EXPECT_THAT(settings.GetString(PLATFORM_ADVERTIZING_ID), testing::StartsWith("00000000-"));
    EXPECT_EQ(settings.GetInt(PLATFORM_ADVERTIZING_ID_TRACKING_ALLOWED), 0);
}

TEST_F(Ads, TheOfferToBuyFollowsTheThirdInterstitial) {
    Answer(30);
    for (int shown = 1; shown <= 3; ++shown) {
        ASSERT_TRUE(Break());
        CloseCard();
        // The comparison yields 0 or 1, so the index must stay at 0 for two interstitials and
        // reach 1 with the third.
        EXPECT_EQ(AdsData::GetAdsData().InterstitialDeltaIndex(), shown == 3) << shown;
    }
}

TEST_F(Ads, PointsComeFromTheRowForTheLevelsCompletedUpToTheCap) {
    using enum AdsData::eAction;
    AdsData& data = AdsData::GetAdsData();
    // A reference into the save, so the assignment below changes the number that decides which row
    // of points applies.
    int& completed = GameManager::GetUserdata()->mTmpNbTotalLevelCompleted;
    EXPECT_EQ(data.IncrementPoints(ACTION_LEVEL_FINISHED, 600), 7) << "a beginner is left alone";

    completed = 100;
    data.ResetPoints();
    EXPECT_EQ(data.IncrementPoints(ACTION_LEVEL_EXIT, 150), 1 + 2);
    // The call returns the total and not the gain: 3 points from leaving the level plus 3 for
    // finishing one make 6.
    EXPECT_EQ(data.IncrementPoints(ACTION_LEVEL_FINISHED, 0), 3 + 3);
    EXPECT_FALSE(AdsManager::sInstance->ShouldShowAd(false));
    // A huge value is cut to the number of points needed, which is just enough to make a break
    // due.
    EXPECT_EQ(data.IncrementPoints(ACTION_RETRY, 6000), AdsManager::sInstance->PointsNeeded());
    EXPECT_TRUE(AdsManager::sInstance->ShouldShowAd(false));
}

TEST_F(Ads, AVideoPaysOnlyWhenWatchedToItsEndAndReportsOnce) {
    Answer(30);
    UserData_Global& save = *GameManager::GetUserdata();
    for (int spent = 0; spent < GameManager::CONST_MAX_ENERGY; ++spent) {
        save.DecreaseEnergyValue();
    }
    RewardedAdButton& button = AddVideoButton("ENERGY_REFILL");

    mGame.Tap("Watch");
    mGame.Wait(4);
    // Closes the video after 4 s, before its end, so the energy must still be 0. The later wait of
    // 5.5 s is long enough for the whole video.
    CloseCard();
    EXPECT_EQ(save.GetUserEnergy(), 0);

    Network().mFailsToShow = true;
    mGame.Tap("Watch");
    mGame.Frames(6);
    Network().mFailsToShow = false;

    mGame.Tap("Watch");
    mGame.Wait(5.5);
    EXPECT_EQ(save.GetUserEnergy(), 3);
    // One report for each attempt: closed early, failed to show, watched to the end.
    EXPECT_THAT(mOutcomes, ElementsAre(false, false, true));

    mGame.Tap("Watch");
    button.GetObject().Destroy();
    mGame.Wait(5.5);
    // Another 3 points would make 6, but the gauge ends at 5.
    EXPECT_EQ(save.GetUserEnergy(), 5) << "the reward does not need its button";
}

TEST_F(Ads, AVideoButtonWaitsForAVideoAndAsksAgainWhenItIsShown) {
    Network().mFillsVideos = false;
    Answer(30);
    RewardedAdButton& button = AddVideoButton("DOUBLE_REWARD");
    EXPECT_FALSE(button.interactable());

    Network().mFillsVideos = true;
    // Switching the button off and on is what makes it ask for a video again. The network having
    // one would not be enough.
    button.GetObject().SetActive(false);
    button.GetObject().SetActive(true);
    mGame.Frames(3);
    EXPECT_TRUE(button.interactable());
}

TEST_F(Ads, TheConsentFormShowsWhileRequiredAndKnowsWhoIsUnderSixteen) {
    // The ages on both sides of the limit: 15 counts as under age, 16 does not.
    for (const int age : {15, 16}) {
        Answer(age);
        Network().mNeedsConsent = true;
        GDPR_ConsentForm::CheckAndShow();
        mGame.Frames(4);
        EXPECT_EQ(Network().mUnderAgeOfConsent, age < 16);
        ASSERT_EQ(Network().CurrentCard(), Card::Consent);
        CloseCard();
        EXPECT_EQ(Network().CurrentCard(), Card::None);
    }
}

}  // namespace
