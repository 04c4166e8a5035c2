/*
 * Checks buying, from the store's receipt to the gems in the save and the dialogs on screen. A
 * purchase starts in PurchaseListener, the sandbox store answers it, the payment is settled into
 * the save, and the receipt is then confirmed. The first tests stop or hinder that chain and start
 * the game again on the same data folder, since that folder is what joins the two processes. The
 * Shop tests run within one game and follow the listener, the gem count, the toasts and the
 * windows.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "core/items/GameItemManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Platform.h"
#include "platform/store/SandboxStore.h"
#include "services/store/Payment.h"
#include "services/store/PurchaseListener.h"
#include "services/store/ShopItem.h"
#include "support/CoreGame.h"
#include "support/DialogTest.h"
#include "ui/dialogs/CurrencyPanel.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/messages/Toaster.h"
#include "ui/shop/ShopDialogManager.h"
#include "ui/shop/TransactionPanel.h"

namespace {

constexpr const char* PACK = "com.zuna.vantrel.smallchest";
constexpr int PACK_GEMS = 300;

// Throws std::bad_cast if the platform was set up with a store other than the sandbox.
SandboxStore& Sandbox() {
    return dynamic_cast<SandboxStore&>(*ThePlatform().store);
}

int Gems() {
    return GameManager::GetUserdata()->GetUserCurrencyAmount();
}

// Runs one session of the game in a process of its own, so that only what was written to the
// folder reaches the next session. The first frames let the game start before play is called.
void Launch(const TempFolder& data, const std::function<void(TestGame&)>& play) {
    InOwnProcess([&] {
        TestGame game({.scene = "Levels", .dataFolder = data.Path()});
        game.Frames(3);
        play(game);
    });
}

// Starts a purchase, answers it for the player and lets three frames pass for the outcome to
// arrive. A failed assertion leaves only this function, and the calling test goes on.
void Buy(TestGame& game, const std::string& product, bool confirms = true) {
    ASSERT_TRUE(PurchaseListener::Instance().InitiatePurchase(product, "test"));
    Sandbox().Answer(confirms);
    game.Frames(3);
}

// The store's receipt, the save, the log and the confirmation are four writes of five steps each.
TEST(StorePurchase, IsPaidExactlyOnceWhereverTheGameIsStopped) {
    int charged = 0;
    // Each round lets one more file step through than the last and begins with an empty folder, so
    // the game is stopped once at each point of the purchase.
    for (int stop = 0;; ++stop) {
        SCOPED_TRACE(stop);
        const TempFolder data;
        InOwnProcess([&] {
            CoreGame game({.dataFolder = data.Path()});
            game.Frames(10);
            // With stop at 2, two steps pass and the third ends the process. The lambda is mutable
            // because it counts down its own copy.
            ThePlatform().files.Sabotage(
                [left = stop](Files::Step, const Files::Path&) mutable { return left-- == 0 ? (_exit(0), 0) : 0; });
            Buy(game, PACK);
            data.Write("finished", "");
            // Leaves without running destructors, so nothing written during an orderly shutdown
            // can help the purchase along.
            _exit(0);
        });
        // The receipt file marks the player as charged. The next start must then pay exactly one
        // pack, or nothing if there is no receipt.
        const bool isCharged = std::filesystem::exists(data / SandboxStore::FILE_NAME);
        charged += isCharged;
        InOwnProcess([&] {
            CoreGame game({.dataFolder = data.Path()});
            game.Frames(3);
            EXPECT_EQ(Gems(), isCharged ? PACK_GEMS : 0);
            if (isCharged) {
                EXPECT_EQ(CoreGame::SaveOnDisk()->GetUserCurrencyAmount(), PACK_GEMS);
                EXPECT_TRUE(Sandbox().Receipts().at(0).confirmed);
            }
        });
        // The marker appears once stop exceeds the number of steps in a purchase. The loop has no
        // other end, hence the check for a failure.
        if (std::filesystem::exists(data / "finished") || HasFailure())
            break;
    }
    // Of the 20 steps, the first five write the receipt. Stopping at any of the other 15 comes
    // after the charge, so fewer would mean that the rounds missed part of the purchase.
    EXPECT_GE(charged, 15);
}

TEST(StorePurchase, IsNotConfirmedWhileTheSaveCannotBeWritten) {
    const TempFolder data;
    Launch(data, [](TestGame& game) {
        // Only files whose names start with user_ fail, as on a full disk, so the receipt is still
        // written while the save is not.
        ThePlatform().files.Sabotage([](Files::Step, const Files::Path& path) {
            return path.filename().native().starts_with("user_") ? ENOSPC : 0;
        });
        Buy(game, PACK);
        EXPECT_FALSE(Sandbox().Receipts().at(0).confirmed);
    });
    Launch(data, [&](TestGame& game) {
        // The unconfirmed purchase is paid at this next start. The second one adds its own pack,
        // and the log lists each transaction once, in the order of buying.
        EXPECT_EQ(Gems(), PACK_GEMS);
        Buy(game, PACK);
        EXPECT_EQ(Gems(), 2 * PACK_GEMS);
        const auto& receipts = Sandbox().Receipts();
        EXPECT_EQ(ReadFile(data / "IAP/01_15_2024.bin"),
                  receipts[0].transactionId + "\n" + receipts[1].transactionId + "\n");
    });
}

TEST(StorePurchase, OneWithoutATransactionIdIsPaidEachTimeAndOneWithAnIdOnce) {
    CoreGame game;
    const struct {
        const char* transactionId;
        int paid;
    } cases[] = {{"", 2 * PACK_GEMS}, {"GPA.1", 3 * PACK_GEMS}, {"", 5 * PACK_GEMS}};
    // The sums run on from case to case. Without an id both deliveries pay, giving 600; GPA.1 pays
    // once, giving 900; two more without an id give 1500. Settle returns true even for the
    // repeated delivery that pays nothing.
    for (const auto& [transactionId, paid] : cases) {
        const Product pack{.id = PACK,
                           .payouts = {{.type = Payout::Type::Currency, .quantity = PACK_GEMS}},
                           .transactionId = transactionId};
        for (int delivery = 0; delivery < 2; ++delivery)
            EXPECT_TRUE(Payment::Settle(pack, game.Save()));
        EXPECT_EQ(Gems(), paid) << transactionId;
    }
}

TEST(StorePurchase, ADeferredOneArrivesLaterEvenInASceneWithoutDialogs) {
    const TempFolder data;
    Launch(data, [](TestGame& game) {
        ThePlatform().configuration.Set("store.trouble", "defer");
        Buy(game, PACK);
        EXPECT_EQ(Gems(), 0);
        EXPECT_FALSE(Scenes::FindFirst<TransactionPanel>());
    });
    TestGame game({.dataFolder = data.Path()});
    // The scene holds nothing but the managers, so the payment has to arrive without a dialog to
    // show it.
    game.WriteAsset("Scenes/Bare.json", R"({"children": {"Managers": {"base": "Prefabs/Managers/Surviving"}}})");
    game.LoadScene("Bare");
    game.Frames(2);
    EXPECT_EQ(Gems(), PACK_GEMS);
    EXPECT_TRUE(Sandbox().Receipts().at(0).confirmed);
}

TEST(StorePurchase, TheAdRemoverLastsAsLongAsItsReceipt) {
    const TempFolder data;
    const auto expectOwned = [&](bool owned) {
        Launch(data, [owned](TestGame&) { EXPECT_EQ(GameManager::GetUserdata()->AdRemoverEnabled(), owned); });
    };
    Launch(data, [](TestGame& game) {
        Dialogs::sInstance->OpenGemsShop();
        for (const char* button : {"Tile1", "ConfirmPurchase"}) {
            game.Wait(1);
            game.Tap(button);
        }
        game.Wait(1);
        EXPECT_THAT(game.FindAll("Tile0"), testing::IsEmpty()) << "the special offer";
        EXPECT_THAT(game.FindAll("Tile1"), testing::IsEmpty());
    });
    expectOwned(true);
    // A receipt file that cannot be read must not take the ad remover away; only its absence does,
    // as the last step shows.
    data.Write(SandboxStore::FILE_NAME, "damaged");
    expectOwned(true);
    std::filesystem::remove(data / SandboxStore::FILE_NAME);
    expectOwned(false);
}

class Shop : public DialogTest {
protected:
    // Writes down one letter for each call, so a second call would show as a longer text and an
    // empty one means that the listener was never told.
    struct Witness : Referable, PurchaseListener::IOnItemPurchasedListener {
        void OnItemPurchased(bool purchased, std::string_view) override { heard += purchased ? 'y' : 'n'; }
        std::string heard;
    };

    std::string TextOf(std::string_view name) { return mGame.Find<Text>(name).GetText(); }
};

TEST_F(Shop, APurchaseEndsForItsListenerAndOnlyAFailureIsToasted) {
    // In order: the player cancels, the store defers, the store declines. A deferred purchase has
    // no outcome yet, so its listener hears nothing. The declined case comes last, so its toast
    // cannot be mistaken for one raised by the others.
    const struct {
        const char* trouble;
        bool confirms;
        const char* heard;
        bool toasts;
    } cases[] = {{"", false, "n", false}, {"defer", true, "", false}, {"decline", true, "n", true}};
    for (const auto& [trouble, confirms, heard, toasts] : cases) {
        ThePlatform().configuration.Set("store.trouble", trouble);
        Witness witness;
        PurchaseListener::Instance().SetPurchaseListenerOneShot(witness);
        Buy(mGame, PACK, confirms);
        EXPECT_EQ(witness.heard, heard) << trouble;
        EXPECT_EQ(Toaster::sInstance->IsVisible(), toasts) << trouble;
        EXPECT_FALSE(Scenes::FindFirst<TransactionPanel>()) << trouble;
    }
    EXPECT_EQ(Gems(), 0);
}

TEST_F(Shop, ARestoredOfferPaysNothingAndLeavesTheRunningPurchaseAlone) {
    PurchaseListener& store = PurchaseListener::Instance();
    Buy(mGame, PurchaseListener::SPECIAL_OFFER_ITEM_ID);
    EXPECT_EQ(Gems(), 1000);
    // Takes the ad remover away again, so that finding it enabled later proves that the restore
    // brought it back.
    Save().EnabledAdRemover(false, true);

    Witness witness;
    store.SetPurchaseListenerOneShot(witness);
    store.InitiatePurchase(PACK, "test");
    // This second request arrives while the first is still open. The final sum of 1000 + 300 shows
    // that it did not buy another pack.
    store.InitiatePurchase(PACK, "a second tap");
    store.RestorePurchases();
    mGame.Frames(3);
    EXPECT_TRUE(Save().AdRemoverEnabled());
    // The listener belongs to the running purchase, so the restored offer must not reach it, nor
    // close the panel that awaits an answer.
    EXPECT_EQ(witness.heard, "");
    EXPECT_TRUE(Scenes::FindFirst<TransactionPanel>());

    mGame.Tap("ConfirmPurchase");
    mGame.Frames(3);
    EXPECT_EQ(witness.heard, "y");
    EXPECT_EQ(Gems(), 1000 + PACK_GEMS);
}

TEST_F(Shop, ADoubleTapBuysOnce) {
    Save().ModifyCurrencyAmount(1000, false, false);
    const auto clickTwice = [&](const char* name) {
        mGame.Wait(2);
        // Both clicks are sent with no frame between them, so the first must block the second at
        // once and not through a later change on screen.
        for (int i = 0; i < 2; ++i)
            mGame.Find<Button>(name).Clicked().Send();
    };
    Manager().OpenPowerShop();
    clickTwice("Tile0");
    EXPECT_EQ(Gems(), 1000 - 55);

    Manager().ShowItemDetailDialog(Resources::Load<ShopData>("Shop/Powers")->mItemList[0], Marks('b'));
    clickTwice("ItemDetailsDialog/Panel/Buy");
    // Each purchase costs 55 and is charged once: 1000 becomes 945 and then 890. The callback,
    // too, has run a single time.
    EXPECT_EQ(Gems(), 1000 - 2 * 55);
    EXPECT_EQ(mRan, "b");
}

TEST_F(Shop, WhatGivesNothingCostsNothingAndIsNotAnnouncedButTheBuyerGoesOn) {
    Save().ModifyCurrencyAmount(100, false, false);
    const struct {
        const char* item;
        int quantity;
        const char* ran;
    } cases[] = {{"Items/Power", 0, "b"}, {"Items/SkinDefault", 1, "b"}, {"Items/Energy", 1, "b"}, {nullptr, 1, ""}};
    // For these items BuyItem reports success, yet it takes no gems and opens no dialog. The
    // callback still runs, so the buyer is not left waiting, except where there is no item at all.
    for (const auto& [item, quantity, ran] : cases) {
        const auto entry = std::make_shared<ShopItem>(item ? Resources::Load<GameItem>(item) : nullptr, quantity);
        entry->mCost = 10;
        mRan.clear();
        EXPECT_TRUE(Scenes::FindFirst<ShopDialogManager>()->BuyItem(entry, Marks('b'))) << item;
        EXPECT_EQ(Gems(), 100) << item;
        EXPECT_EQ(Shown(), Names()) << item;
        EXPECT_EQ(mRan, ran) << (item ? item : "no item");
    }
}

TEST_F(Shop, ATapOnTheOpenTabRedoesNothing) {
    Manager().OpenShop();
    mGame.Wait(1.5);
    const Ref<SceneObject> tile = &mGame.Find("Tile1");
    // Owning this skin would change the tile's state label if it were redrawn, which is how the
    // test tells an untouched tile from a refreshed one.
    GameManager::UpdateInventory("skin_Lime", 1, true, false);
    mGame.Tap("Tab2");
    mGame.Frames(2);
    EXPECT_TRUE(tile && tile->Find("Card")->IsActive());
    EXPECT_FALSE(tile->Find("Card/State")->IsActive()) << "not even redrawn";
    mGame.Tap("Tab1");
    mGame.Frames(2);
    // Moving to another tab destroys the old tiles, and the reference turns false with its object.
    EXPECT_FALSE(tile);
}

TEST_F(Shop, TheDetailsHideTheGemCounterAtEveryCloseOnceTheyHaveShownIt) {
    const auto power = Resources::Load<ShopData>("Shop/Powers")->mItemList[0];
    const auto counterShows = [this] { return Scenes::FindFirst<CurrencyPanel>()->IsShown(); };
    // The two rounds open the details by different calls on the same dialog. The outside call
    // comes first, so the second round also meets whatever state that one left behind.
    for (const bool fromOutside : {true, false}) {
        Dialogs::sInstance->ShowHideCurrencyPanel(true, false);
        mGame.Wait(1);
        if (fromOutside)
            Manager().ShowItemDetailDialog(power, {});
        else
            Scenes::FindFirst<ShopDialogManager>()->ShowItem(power, {}, false);
        mGame.Wait(1);
        mGame.Tap("ItemDetailsDialog/Panel/Close");
        mGame.Wait(1);
        EXPECT_FALSE(counterShows()) << fromOutside;
    }
}

TEST_F(Shop, AReopenedTabShowsWhatWasWonMeanwhileAndATapPutsItOn) {
    Manager().OpenShop();
    mGame.Wait(1.5);
    mGame.Press(Key::Escape);
    GameManager::UpdateInventory("skin_Lime", 1, true, false);
    Manager().OpenShop();
    mGame.Wait(1.5);
    // The skin was won while the shop was closed, so the label shows that opening the tab again
    // reads the inventory anew. Choosing it must also release the skin of Tile0, since one is worn
    // at a time.
    EXPECT_EQ(TextOf("Tile1/Card/State"), "Select");
    mGame.Tap("Tile1");
    EXPECT_EQ(TextOf("Tile1/Card/State"), "Selected");
    EXPECT_EQ(TextOf("Tile0/Card/State"), "Select");
}

TEST_F(Shop, ThePurchaseWindowGoesWhenAPurchaseSucceeds) {
    Manager().OpenShop();
    // Cancelling must leave the window open, because the next step taps its buy button again. Only
    // the confirmed purchase closes it.
    for (const char* button : {"Top/NoAds", "WithGems/Buy", "CancelPurchase", "WithGems/Buy", "ConfirmPurchase"}) {
        mGame.Wait(1);
        mGame.Tap(button);
    }
    mGame.Wait(4);
    EXPECT_EQ(Gems(), 2000);
    // Tap throws when it cannot reach its target, so this shows that the window no longer covers
    // the tabs.
    EXPECT_NO_THROW(mGame.Tap("Tab0"));
}

TEST_F(Shop, ThePurchaseWindowTellsWhoOpenedItHowThePurchaseStartedThereEnds) {
    const struct {
        const char* answer;
        const char* heard;
    } cases[] = {{"CancelPurchase", "n"}, {"ConfirmPurchase", "y"}};
    for (const auto& [answer, heard] : cases) {
        Witness witness;
        Manager().ShowIAPDialog(witness);
        for (const char* button : {"WithGems/Buy", answer}) {
            mGame.Wait(1);
            mGame.Tap(button);
        }
        mGame.Wait(1);
        EXPECT_EQ(witness.heard, heard) << answer;
        // The window is closed within the round, before the witness it was given goes out of
        // scope.
        Manager().HideIAPDialog();
        mGame.Wait(1);
    }
}

TEST_F(Shop, TheObtainedDialogSaysACountAndANameAsTheLanguageDoes) {
    // Counts pick the word form: in Russian 21 takes the singular, 3 the form for few and 25 the
    // form for many. A skin goes by its own name and without a count. French puts a no-break space
    // before the colon and the exclamation mark.
    const struct {
        const char* language;
        const char* item;
        int count;
        const char* reads;
    } cases[] = {
        {"en", "Items/Power", 1, "You got 1 power!"},
        {"en", "Items/Power", 3, "You got 3 powers!"},
        {"en", "Items/SkinCloud", 1, "You got Nimbus!"},
        {"fr", "Items/Gems", 1, "Tu as obtenu\u00a0: 1 gemme\u00a0!"},
        {"ru", "Items/Gems", 21, "Получено: 21 кристалл!"},
        {"ru", "Items/Gems", 25, "Получено: 25 кристаллов!"},
        {"ru", "Items/Power", 3, "Получено: 3 заряда силы!"},
        {"ru", "Items/SkinCloud", 1, "Получено: Нимбус!"},
    };
    for (const auto& [language, item, count, reads] : cases) {
        LocalizationManager::ChangeLanguage(language, false);
        Manager().ShowRewardsObtainedDialog(std::make_shared<RewardItemData>(Resources::Load<GameItem>(item), count),
                                            {});
        mGame.Wait(0.5);
        EXPECT_EQ(TextOf("ItemObtainedDialog/Panel/Headline"), reads) << language << " " << item << " " << count;
        mGame.Press(Key::Escape);
        mGame.Wait(1);
    }
}

TEST_F(Shop, ItIsClosedInTheDemo) {
    GameManager::sInstance->mDemoMode = true;
    Manager().OpenGemsShop();
    // An empty list of names means that no dialog opened; the toast is the only answer the player
    // gets.
    EXPECT_EQ(Shown(), Names());
    EXPECT_TRUE(Toaster::sInstance->IsVisible());
}

TEST(ShopWithoutAStore, TheGemsTabSaysWhyItIsEmpty) {
    TestGame game(
        {.scene = "Levels", .beforeStart = [] { ThePlatform().configuration.Set("store.trouble", "unavailable"); }});
    game.Frames(3);
    EXPECT_FALSE(PurchaseListener::Instance().InitiatePurchase(PACK, "test"));
    for (const bool isOnline : {true, false}) {
        // The flag is captured by value because the device keeps this function after the round has
        // ended. With a network the shelf blames the store, without one the connection, and never
        // both.
        ThePlatform().device.isNetworkReachable = [isOnline] { return isOnline; };
        Dialogs::sInstance->OpenGemsShop();
        EXPECT_EQ(game.Find("Shelf/Unavailable").IsActive(), isOnline);
        EXPECT_EQ(game.Find("Shelf/Offline").IsActive(), !isOnline);
        EXPECT_THAT(game.FindAll("Tile2"), testing::IsEmpty());
    }
}

}  // namespace
