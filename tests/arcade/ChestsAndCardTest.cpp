/*
 * Plays through the arcade dialog's chests, bonus packs and score card, and checks what the player
 * pays and gets. The chest tests set the number held and the time left in the arcade record, then
 * open the dialog by a tap or directly. Time is moved by the game's clock, so hours pass at once.
 */
#include "ArcadeTest.h"
#include "arcade/chests/UnlockChestDialog.h"
#include "arcade/launch/BuyBonusDialog.h"
#include "platform/Clock.h"
#include "platform/ImageCodec.h"
#include "platform/Platform.h"
#include "presentation/audio/AudioManager.h"
#include "ui/dialogs/Dialogs.h"

namespace {

class ArcadeShelf : public ArcadeTest {
protected:
    void SetUp() override { OpenArcade(); }

    void OpenChestsWith(int held, int secondsLeft) {
        // Both values go in before the tap, so the dialog opens with them.
        ArcadeRecord()->UpdateInventoryChestCount(held);
        ArcadeRecord()->SetChestRemainingTimeSeconds(secondsLeft);
        Tap("Chests");
    }

    // Expects a chest to be opening already. The music must be held while the rewards show and
    // released once they are collected.
    void Collect(size_t icons) {
        mGame.Wait(3);
        EXPECT_TRUE(AudioManager::IsMusicHeld());
        EXPECT_EQ(mGame.FindAll("RevealedReward").size(), icons);
        Tap("Collect");
        EXPECT_FALSE(AudioManager::IsMusicHeld());
        EXPECT_TRUE(mGame.FindAll("RevealedReward").empty());
    }
};

TEST_F(ArcadeShelf, AChestOpensForNothingWhenItsTimeIsUp) {
    OpenChestsWith(2, 60);
    EXPECT_EQ(TextOf("Open/Price/Label"), "1");
    Tap("Gold/Open");
    EXPECT_EQ(HeldChests(), 2) << "too few gems";
    CloseOpenDialogs();

    // Uses up the 60 seconds that were left, so the chest is now free.
    mGame.GetClock().Advance(60);
    Dialogs::sInstance->CreateAndShowChestDialog(true);
    Collect(3);
    EXPECT_EQ(HeldChests(), 1);
    EXPECT_EQ(Bonuses(), 3);
    // The next chest takes five hours, 18000 seconds, of which a few have gone by. The prefix
    // accepts 04:59:50 to 04:59:59.
    EXPECT_TRUE(TextOf("Gold/Timer").starts_with("04:59:5"));
    Tap("Close");
    EXPECT_EQ(Shown(), Names{"ArcadeDialog"});
    EXPECT_EQ(TextOf("Chests/Badge/Count"), "1");
}

TEST_F(ArcadeShelf, AChestCostsThePriceShown) {
    Give(GameItemManager::GEM_ITEM_ID, 100);
    ArcadeRecord()->UpdateInventoryChestCount(2);
    ArcadeRecord()->SetChestRemainingTimeSeconds(9000);
    Dialogs::sInstance->CreateAndShowChestDialog(false);
    auto& dialog = mGame.Find<UnlockChestDialog>("UnlockChestDialog");
    // 9000 seconds cost 27 gems, where 60 cost 1 above; 100 - 27 leaves the 73 below.
    EXPECT_EQ(TextOf("Open/Price/Label"), "27");
    dialog.TryOpenChest();
    EXPECT_EQ(Gems(), 73);
    EXPECT_EQ(Bonuses(), 3);

    // One chest is still held, so the missing reward is what stops this second try.
    dialog.mRewardChestData = nullptr;
    dialog.TryOpenChest();
    EXPECT_EQ(Gems(), 73) << "nothing to give, so nothing is taken";
    EXPECT_EQ(HeldChests(), 1);
}

TEST_F(ArcadeShelf, ADoubleTapOnAReadyChestDoesNotBuyTheNext) {
    Give(GameItemManager::GEM_ITEM_ID, 100);
    OpenChestsWith(2, 0);
    // Taken once, so that the second click lands on the same spot whatever the first has changed
    // there.
    const Vec2 open = mGame.PointOf("Gold/Open");
    mGame.Click(open);
    mGame.Click(open);
    EXPECT_EQ(HeldChests(), 1);
    EXPECT_EQ(Gems(), 100);
}

TEST_F(ArcadeShelf, VideosOpenAHeldChestAndTheFreeOne) {
    OpenChestsWith(1, 18000);
    EXPECT_FALSE(Shows("FreeVideo"));
    WatchVideo("Gold/Video");
    Collect(3);
    EXPECT_FALSE(Shows("Gold/Open"));

    mGame.GetClock().Advance(18000);
    WatchVideo("FreeVideo");
    mGame.Press(Key::Escape);  // In the middle of the opening.
    mGame.Wait(3);
    // Three from the held chest and one from the free one, which is granted although the opening
    // was cut short.
    EXPECT_EQ(Bonuses(), 4);
    EXPECT_FALSE(AudioManager::IsMusicHeld());
    EXPECT_FALSE(Shows("FreeVideo"));
    EXPECT_TRUE(mGame.FindAll("RevealedReward").empty());
}

TEST_F(ArcadeShelf, EveryLostChestThatIsPaidForIsGranted) {
    Give(GameItemManager::GEM_ITEM_ID, 120);
    ArcadeRecord()->mLostChestAmount = 2;
    Dialogs::sInstance->CreateAndShowLostRewardChestDialog([] { ADD_FAILURE() << "they were not left"; });
    mGame.Wait(0.5);
    Tap("Panel/Open");
    // Two chests cost 110 of the 120 gems and give three bonuses each.
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(Bonuses(), 6);
    EXPECT_EQ(ArcadeRecord()->mLostChestAmount, 0);
    // Leaves while the rewards are still uncollected, which must release the music too.
    mGame.LoadScene("Menu");
    EXPECT_FALSE(AudioManager::IsMusicHeld());
}

TEST_F(ArcadeShelf, APackIsBoughtOnceAndTicked) {
    Tap("Row/Shield");
    auto& offer = mGame.Find<BuyBonusDialog>("BuyBonusDialog");
    offer.Buy();
    EXPECT_EQ(Owned(SHIELD), 0);
    EXPECT_EQ(Shown().back(), "ShopDialog") << "too few gems";
    Give(GameItemManager::GEM_ITEM_ID, 250);
    offer.Buy();
    // The second call must change nothing: one pack of 3 shields for 100 of the 250 gems.
    offer.Buy();
    EXPECT_EQ(Owned(SHIELD), 3);
    EXPECT_EQ(Gems(), 150);
    EXPECT_TRUE(Shows("Row/Shield/Selected"));
}

TEST_F(ArcadeShelf, TheScoreCardIsWrittenAsAPicture) {
    using namespace std::chrono;
    // 13:07:09 UTC with an offset of one hour gives the 14-07-09 in the file's name, which is in
    // local time.
    mGame.GetClock().SetUtc(sys_days(2024y / 3 / 5) + 13h + 7min + 9s);
    mGame.GetClock().SetUtcOffset(1h);
    mGame.Tap("Buttons/Share");
    mGame.Wait(1);
    const auto card = ImageCodec::DecodePng(ThePlatform().files.ReadText("scores/2024-03-05_14-07-09.png"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->size, Int2(540, 829));
    EXPECT_EQ(card->At(2, 2), Pixel(0x4f, 0xb8, 0xd8, 0xff)) << "the first rank's colour";

    mGame.Press(Key::Escape);
    mGame.Wait(0.5);
    EXPECT_FALSE(Shows("ScoreCard/Card"));
    EXPECT_EQ(Shown(), Names{"ArcadeDialog"});
}

TEST_F(ArcadeShelf, ACardThatCannotBeWrittenCanStillBeClosed) {
    // Zero lets a step through and an errno fails it. Only paths with "scores" run out of space,
    // so other files are still written.
    ThePlatform().files.Sabotage([](Files::Step, const Files::Path& path) {
        return path.string().find("scores") == std::string::npos ? 0 : ENOSPC;
    });
    mGame.Tap("Buttons/Share");
    mGame.Wait(1);
    Tap("Card/Done");
    EXPECT_FALSE(Shows("ScoreCard/Card"));
    // Must not be logged as an error, since TearDown accepts none.
    EXPECT_TRUE(mGame.Logged().Contains("Cannot share the score"));
}

}  // namespace
