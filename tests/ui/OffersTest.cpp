/*
 * Shows offer and rating dialogs in a running game, leaves them in different ways and checks what
 * remains: the callbacks that ran, the dialogs still shown and the events reported. A purchase
 * result reaches an offer through the shared PurchaseListener, so several tests send one by hand,
 * also after the offer has gone, to see that it no longer reacts. The rating tests cover both the
 * prompt's answers and the rule for when it is due.
 */
#include "core/GameManager.h"
#include "core/items/GameItem.h"
#include "core/userdata/UserData_Global.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "services/store/PurchaseListener.h"
#include "support/DialogTest.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/offers/InternalAdsDialog.h"
#include "ui/offers/InviteToRateDialog.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class Offers : public DialogTest {
protected:
    static DialogSource Offer(const std::string& name) {
        return {.copyOf = Resources::Load<Template>("Prefabs/Dialogs/" + name)};
    }

    // The letter c lands in mRan when the continuation runs, so mRan is emptied first to count
    // this offer's run alone.
    void Show(const std::string& name) {
        mGame.Wait(1.1);  // for the one before to be gone
        mRan.clear();
        Manager().ShowInternalAds(Offer(name), Marks('c'));
        Settle();
    }
};

TEST_F(Offers, WhatFollowsTheAdBreakRunsOnceHoweverTheOfferIsLeft) {
    const auto tapTwice = [&](const std::string& button) {
        return [this, button] {
            // Looked up once, before the first click, because that click may already take the
            // button away.
            const Vec2 point = mGame.PointOf(button);
            mGame.Click(point);
            mGame.Click(point);
        };
    };
    const auto back = [&] { mGame.Press(Key::Escape); };
    const auto buy = [] { PurchaseListener::Instance().OnPurchaseCompleted(true); };
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"SpecialOfferAd", tapTwice("SpecialOfferAd/Panel/Close")},
        {"BigChestAd", tapTwice("BigChestAd/Panel/Later")},
        {"PirateSkinAd", tapTwice("PirateSkinAd/Panel/Later")},
        {"SupportDevAd", tapTwice("SupportDevAd/Panel/Continue")},
        {"BigChestAd", back},
        {"PirateSkinAd", back},
        {"SupportDevAd", back},
        {"BigChestAd", buy},
        {"SupportDevAd", buy},
    };
    for (const auto& [name, leave] : cases) {
        SCOPED_TRACE(name);
        Show(name);
        leave();
        // Counted after leaving, so the extra purchase below must add no line. In the two cases
        // left by buying, it is the second result the offer could hear.
        const size_t reports = mEvents.Lines().size();
        buy();
        EXPECT_EQ(mEvents.Lines().size(), reports) << "it still listens to the store";
        EXPECT_EQ(mRan, "c");
        EXPECT_EQ(Shown(), Names());
    }
}

TEST_F(Offers, AFailedPurchaseLeavesTheOfferOpenForAnotherTry) {
    Show("BigChestAd");
    // The first round cancels and the second confirms. The check at the top of the second round is
    // the one that shows the offer survived the failure.
    for (const bool succeeds : {false, true}) {
        EXPECT_EQ(Shown(), Names{"BigChestAd"});
        mGame.Tap("BigChestAd/Panel/Buy");
        mGame.Frames(2);
        mGame.Tap(succeeds ? "ConfirmPurchase" : "CancelPurchase");
        mGame.Frames(2);
    }
    EXPECT_EQ(mRan, "c");
    // Buy is tapped twice, yet one click is expected in the events, and one completed purchase.
    EXPECT_THAT(mEvents.Lines(), Contains(HasSubstr("buyClick")).Times(1));
    EXPECT_THAT(mEvents.Lines(), Contains(HasSubstr("buyDone")).Times(1));
}

TEST_F(Offers, AnOfferThatWentWithItsSceneHearsNothingFromTheStore) {
    Show("SupportDevAd");
    // The scene takes the dialog with it without anyone closing it, so its continuation must not
    // run, now or on a later purchase.
    mGame.LoadScene("Levels");
    PurchaseListener::Instance().OnPurchaseCompleted(true);
    EXPECT_EQ(mRan, "");
}

TEST_F(Offers, TheSkinOfferNamesItsItemAndReportsAShortPurse) {
    // The id is read from the offer's own prefab, so the test does not depend on which item is
    // offered.
    const std::shared_ptr<GameItem> item = InternalAdsDialog::AttachedItemOf(Offer("PirateSkinAd"));
    ASSERT_TRUE(item);
    Show("PirateSkinAd");
    mGame.Tap("PirateSkinAd/Panel/Buy");
    // Both parts have to be in the same line; two separate events would not do.
    EXPECT_THAT(mEvents.Lines(), Contains(testing::AllOf(HasSubstr("needGems"), HasSubstr(item->mId))));
}

TEST_F(Offers, WhatAdvertisesTheAdRemoverGoesOnceItIsOwned) {
    // The "#2" gives the second component of the same type a key of its own in the JSON object.
    mGame.WriteAsset("Scenes/Banners.json", R"({"children": {"Watched": {}, "Checked": {}, "Rules": {"components": {
        "HideIfAdsRemoverEnabled": {"mTarget": ["/Watched"], "mCheckOnUpdate": true},
        "HideIfAdsRemoverEnabled#2": {"mTarget": ["/Checked"]}}}}})");
    mGame.LoadScene("Banners");
    // Ownership comes after the scene has loaded, so just the component with mCheckOnUpdate
    // notices it and hides its target; the other target stays.
    Save().EnabledAdRemover(true, true);
    mGame.Frames();
    EXPECT_FALSE(mGame.Find("Watched").IsActive());
    EXPECT_TRUE(mGame.Find("Checked").IsActive());
}

TEST_F(Offers, OnlyFiveStarsLeadToTheStoreAndOnlyNoStarsIsADismissal) {
    ThePlatform().configuration.Set("links.storeListing", "https://example.com/details");
    for (const char* choice : {"InviteToRateDialog/Panel/Later", "Stars/4", "Stars/5"}) {
        // Read before the tap, so this shows what the round before left behind. It is true at
        // "Stars/5" because four stars were already taken as an answer, while Later was not.
        EXPECT_EQ(Save().mInviteToRateDialogAccepted, choice == std::string("Stars/5"));
        Manager().InviteToRate();
        Settle();
        mGame.Tap(choice);
        EXPECT_EQ(Shown(), Names());
    }
    // Three answers but one opened link, so four stars do not lead to the store.
    EXPECT_EQ(ThePlatform().links->Opened(), Names{"https://example.com/details?id=com.zuna.vantrel"});
    EXPECT_THAT(mEvents.Lines(), Contains(testing::ContainsRegex("[Dd]is+mis")).Times(1));
}

TEST_F(Offers, TheRatingPromptIsConsideredOnceARun) {
    RecordList<UserData_Level>& levels = Save().mRegionList.front()->mLevelsList;
    levels.clear();
    for (int i = 0; i < 12; ++i)
        levels.emplace_back(std::make_unique<UserData_Level>())->mIsCompleted = true;
    for (const Names& shown : {Names{"InviteToRateDialog"}, Names()}) {
        // Set back to 0 so that twelve levels would make the prompt due again in the second round.
        // What holds it back then is that it was already considered in this run.
        Save().mInviteToRateDialogDisplayedCount = 0;
        SceneObject::Create("Prompt").AddComponent<RequestRatingAutoShow>();
        mGame.Frames();
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(Save().mInviteToRateDialogDisplayedCount, shown.size());
        Dialogs::CloseVisibleDialog();
    }
}

TEST(RatingPrompt, IsDueAfterTwelveLevelsAndThenEveryTwenty) {
    const struct {
        int completed, used, usedAfter;
    } cases[] = {{11, 0, 0}, {12, 0, 1}, {31, 1, 1}, {32, 1, 2}, {50, 0, 2}, {51, 0, 3}, {5000, 0, 100}};
    // An empty result means that nothing is due and is read as an unchanged count: 31 completed
    // with 1 used stays at 1. Someone who missed prompts catches up in one step, as 50 completed
    // with 0 used gives 2.
    for (const auto& [completed, used, usedAfter] : cases)
        EXPECT_EQ(RequestRatingAutoShow::PromptCountAfter(completed, used).value_or(used), usedAfter) << completed;
}

}  // namespace
