/*
 * Keeps a table of named dialogs, each with a function that opens it, and can list or close
 * whatever is open. An opener first puts the save, the arcade record or the score table into a
 * state that gives its dialog something to show, then asks for the dialog. Those changes stay
 * after the dialog closes, so an opener that depends on a value sets it itself. Dialogs that must
 * already be in the scene come with a check for it in their entry.
 */
#include "support/DialogCatalog.h"

#include "arcade/ArcadeRecord.h"
#include "arcade/leaderboards/LeaderBoardsCore.h"
#include "arcade/results/InfiniteModeEndDialog.h"
#include "core/GameManager.h"
#include "core/items/GameItem.h"
#include "core/userdata/UserData_Global.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "platform/Platform.h"
#include "services/store/IAPDialog.h"
#include "services/store/ShopItem.h"
#include "ui/consent/TosDialog.h"
#include "ui/counters/RefillEnergyDialog.h"
#include "ui/counters/UIResourcesValueManager.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/messages/Toaster.h"
#include "ui/shop/ShopDialogManager.h"
#include "ui/shop/ShopItemObtainDialog.h"

namespace {

using namespace Localization;

std::string TextOf(std::string_view key) {
    return LocalizationManager::GetString(key);
}

void ShowOffer(Dialogs& dialogs, const std::string& name) {
    // The name is the last part of a path under Prefabs/Dialogs, so it must match a template
    // there.
    dialogs.ShowInternalAds({.copyOf = Resources::Load<Template>("Prefabs/Dialogs/" + name)}, {});
}

// As the shop's button opens it.
void ShowPurchaseWindow(Dialogs& dialogs) {
    // Without a shop in the scene nothing opens, and no error is raised; the entry's SceneHas
    // check tells that case beforehand.
    if (auto* shop = Scenes::FindFirst<ShopDialogManager>())
        dialogs.ShowIAPDialog(*shop);
}

void ShowTerms(Dialogs&) {
    ThePlatform().configuration.Set("makerSite", "https://example.com");
    // The result is used without a null check, so the entry's SceneHas<TosDialog> has to hold
    // before this is called.
    Scenes::FindFirst<TosDialog>()->ShowTosDialog({});
}

void ShowRefill(Dialogs&) {
    // Energy is taken and the counters are asked to update before the dialog opens. Every call
    // takes energy again.
    GameManager::GetUserdata()->DecreaseEnergyValue();
    UIResourcesValueManager::AskForValuesUpdate(false);
    RefillEnergyDialog::sInstance->Show();
}

void ShowReward(Dialogs&) {
    const auto gems = std::make_shared<RewardItemData>(Resources::Load<GameItem>("Items/Gems"), 25);
    Scenes::FindFirst<ShopItemObtainDialog>()->Show(gems, {}, false);
}

void ShowPowerForSale(Dialogs& dialogs) {
    // This flag is what sets the entry apart from PowerGift, which calls the same method without
    // it. It stays in the save, so a PowerGift opened afterwards on that save finds it set too.
    GameManager::GetUserdata()->SetPowerTutoViewed(true);
    dialogs.CreateAndShowPowerIncentiveDialog();
}

void ShowDetails(Dialogs& dialogs) {
    // Takes the last skin in the list, which must not be empty.
    dialogs.ShowItemDetailDialog(Resources::Load<ShopData>("Shop/Skins")->mItemList.back(), {});
}

void ShowChests(Dialogs& dialogs, int held, bool ready) {
    UserData_Arcade& record = *ArcadeRecord();
    // The method is given a difference, not a total. With 1 chest held and 4 wanted it gets 3;
    // with 4 held and none wanted it gets -4.
    record.UpdateInventoryChestCount(held - HeldChests());
    // 9000 seconds is two and a half hours.
    record.SetChestRemainingTimeSeconds(ready ? 0 : 9000);
    // While waiting, the extra chest shares the main chest's time stamp, so this line must come
    // after the one that sets the remaining time.
    record.mExtraChestOpenTimeStamp = ready ? 1 : record.mChestOpenTimeStamp;
    record.mChestPoint = 30;
    dialogs.CreateAndShowChestDialog(false);
}

void ShowLostChests(Dialogs& dialogs) {
    // The dialog is passed no count, so the record has to hold one before it opens.
    ArcadeRecord()->mLostChestAmount = 2;
    dialogs.CreateAndShowLostRewardChestDialog({});
}

void ShowChestOpening(Dialogs& dialogs) {
    dialogs.CreateAndShowChestOpenDialog(ChestItem::eChestType::GOLD,
                                         Resources::Load<ChestItem>("Items/RewardChest")->OpenChest(3));
}

void ShowBonusPack(Dialogs& dialogs) {
    dialogs.CreateAndShowBuyBonuslDialog(Resources::Load<ArcadeBonusItem>("Items/TimeBreak"), 3, 100, {});
}

// The stage is a template argument, so each use is a plain function with no captures that can
// stand in the constexpr table, and both stages share one setup.
template <void (InfiniteModeEndDialog::*STAGE)()>
void ShowArcadeResults(Dialogs&) {
    using namespace LeaderBoardsCore;
    LeaderBoardLeague& table = *GetRawleaderBoard(ARCADE_LEAGUE);
    // The table outlives the dialog, so without this a second opening would add its rows to the
    // first ones.
    table.mListScores.clear();
    for (const char* name : {"Mirabel", "", "Oskar"}) {
        ScoreEntry& row = *table.mListScores.emplace_back(std::make_unique<ScoreEntry>(table));
        row.mPlayerName = name;
        // The size is read after the row is added, which gives ranks 3, 6 and 9 and scores 4530,
        // 9060 and 13590.
        row.mPlayerRank = 3 * static_cast<int>(table.mListScores.size());
        row.mPlayerScore = 1510 * row.mPlayerRank;
    }
    // Set before the table is fetched for the dialog below. 7280 lies between the first two rows,
    // 4530 and 9060.
    SetPlayerScore(7280, 0, ARCADE_LEAGUE);

    InfiniteModeEndDialog& results = *InfiniteModeEndDialog::sInstance;
    // The results are shown and given their table first, and the stage is chosen last.
    results.Show();
    results.SetupLeaderboard(GetLeaderBoard(ARCADE_LEAGUE, false));
    (results.*STAGE)();
}

// Naming SceneHas<T> in an entry gives a plain function that runs when called, so it answers for
// the scene loaded at that moment.
template <class T>
bool SceneHas() {
    return Scenes::FindFirst<T>() != nullptr;
}

// clang-format off
constexpr CatalogEntry ENTRIES[] = {
    {"Toast", [](Dialogs& dialogs) { dialogs.Toast(TextOf(Strings::service_not_available_at_the_moment), false, true); }},
    {"Ok", [](Dialogs& dialogs) { dialogs.ShowOkDialog(TextOf(Strings::action_need_internet)); }},
    {"YesNo", [](Dialogs&) { Dialogs::ShowYesNoDialog(TextOf(Strings::want_to_recover_more_recent_cloud_save), {}, {}, true); }},
    {"ResetSave", [](Dialogs&) { Dialogs::ShowYesNoDialog(TextOf(Strings::settings_reset_save), {}, {}, true); }},
    {"Terms", ShowTerms, 0, SceneHas<TosDialog>},
    {"Age", [](Dialogs& dialogs) { dialogs.CreateAndShowAgeSelectDialog({}); }},
    {"Rating", [](Dialogs& dialogs) { dialogs.InviteToRate(); }},
    {"Refill", ShowRefill, 0, [] { return RefillEnergyDialog::sInstance.Get() != nullptr; }},
    {"BuyGame", [](Dialogs& dialogs) { dialogs.ShowBuyGameDialog("catalog"); }},
    {"SpecialOffer", [](Dialogs& dialogs) { dialogs.CreateAndShowSpeicalOfferDialog(); }},
    {"ShopGems", [](Dialogs& dialogs) { dialogs.OpenGemsShopWithParam(true); }, 0.6},
    {"ShopPowers", [](Dialogs& dialogs) { dialogs.OpenPowerShopWithParam(true); }, 0.6},
    {"ShopSkins", [](Dialogs& dialogs) { dialogs.OpenShopWithParam(true); }, 0.6},
    {"ItemDetails", ShowDetails},
    {"PurchaseWindow", ShowPurchaseWindow, 0, SceneHas<ShopDialogManager>},
    {"ItemObtained", ShowReward, 0, SceneHas<ShopItemObtainDialog>},
    {"Arcade", [](Dialogs& dialogs) { dialogs.OpenInfiniteModeDialog(); }},
    {"ArcadeOptions", [](Dialogs& dialogs) { dialogs.CreateAndShowArcadeOptions(); }},
    {"ArcadeScore", ShowArcadeResults<&InfiniteModeEndDialog::ShowScorePannel>, 0, SceneHas<InfiniteModeEndDialog>},
    {"ArcadeReward", ShowArcadeResults<&InfiniteModeEndDialog::ShowRewardPannel>, 0, SceneHas<InfiniteModeEndDialog>},
    {"BonusPack", ShowBonusPack},
    {"ChestsWaiting", [](Dialogs& dialogs) { ShowChests(dialogs, 4, false); }},
    {"ChestsReady", [](Dialogs& dialogs) { ShowChests(dialogs, 1, true); }},
    {"ChestsNone", [](Dialogs& dialogs) { ShowChests(dialogs, 0, false); }},
    {"ChestOpening", ShowChestOpening},
    {"LostChests", ShowLostChests},
    {"LootInfo", [](Dialogs& dialogs) { dialogs.CreateAndShowChestLootInfoDialog(ChestItem::eChestType::GOLD); }},
    {"DemoEnd", [](Dialogs& dialogs) { dialogs.CreateAndShowQRCodeDialog(); }},
    {"Hint", [](Dialogs& dialogs) { dialogs.CreateAndShowHintLevelDialog(); }},
    {"Skip", [](Dialogs& dialogs) { dialogs.CreateAndShowSkipLevelDialog(); }},
    {"PowerGift", [](Dialogs& dialogs) { dialogs.CreateAndShowPowerIncentiveDialog(); }},
    {"PowerForSale", ShowPowerForSale},
    {"SupportDevAd", [](Dialogs& dialogs) { ShowOffer(dialogs, "SupportDevAd"); }},
    {"PirateSkinAd", [](Dialogs& dialogs) { ShowOffer(dialogs, "PirateSkinAd"); }},
    {"SpecialOfferAd", [](Dialogs& dialogs) { ShowOffer(dialogs, "SpecialOfferAd"); }},
    {"BigChestAd", [](Dialogs& dialogs) { ShowOffer(dialogs, "BigChestAd"); }},
};
// clang-format on

}  // namespace

std::span<const CatalogEntry> DialogCatalog() {
    // The span points at a constant array that lasts as long as the program, so callers may keep
    // it.
    return ENTRIES;
}

// Gathers ordinary dialogs first, then the purchase window, the toast and the arcade results, each
// of which has its own way to tell whether it is visible. The pointers belong to the scene and
// hold only while their objects live.
std::vector<SceneObject*> OpenDialogs() {
    std::vector<SceneObject*> open;
    for (const Dialog* dialog : Scenes::FindAll<Dialog>()) {
        if (dialog->IsShown())
            open.push_back(&dialog->GetObject());
    }
    if (const IAPDialog* window = Scenes::FindFirst<IAPDialog>(); window && window->IsVisible())
        open.push_back(&window->GetObject());
    if (Toaster::sInstance && Toaster::sInstance->IsVisible())
        open.push_back(&Toaster::sInstance->GetObject());
    // The component can be there while its window is hidden, so the root's active state decides.
    // The root is also what gets listed, not the object that holds the component.
    if (const InfiniteModeEndDialog* results = InfiniteModeEndDialog::sInstance;
        results && results->mDialogRoot->IsActive())
        open.push_back(results->mDialogRoot);
    return open;
}

// Covers the same four kinds of window as OpenDialogs, so a new kind must be added to both.
// Dialogs are told to close whether shown or not, and the null checks let this run in a scene that
// lacks the others.
void CloseOpenDialogs() {
    for (Dialog* dialog : Scenes::FindAll<Dialog>())
        dialog->Close(true, false, true);
    if (Dialogs::sInstance)
        Dialogs::sInstance->HideIAPDialog();
    if (InfiniteModeEndDialog::sInstance)
        InfiniteModeEndDialog::sInstance->Hide();
    if (Toaster::sInstance)
        Toaster::sInstance->Hide();
}
