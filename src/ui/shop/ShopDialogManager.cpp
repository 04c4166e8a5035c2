/*
 * Runs the shop window, with a row of tabs and, under the selected one, a tile for each entry that
 * passes IsOnSale. Both Show methods meet in OnShow, which restarts the fade, adds missing tabs,
 * selects a shop and opens the dialog last, so the steps before that can tell from mShown whether
 * the shop was closed. BuildTab replaces the tiles in mGeneratedItems; other methods replay,
 * refresh or scroll them. A click on a tile may come back to ShowItem or BuyItem. The first
 * BuyItem checks the gems and announces, the second grants, charges and equips.
 */
#include "ui/shop/ShopDialogManager.h"

#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/math/EasingEquations.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Platform.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/screen/BatterySaverManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/store/ShopItem.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/messages/Toaster.h"
#include "ui/shop/ShopItemDetailsDialog.h"
#include "ui/shop/ShopItemObtainDialog.h"
#include "ui/shop/ShopItemUI.h"
#include "ui/widgets/UITab.h"

REGISTER_COMPONENT(ShopDialogManager);

namespace {

// Doubles as an index into mShops and as the tab that BuildTab falls back to.
constexpr int GEMS_TAB = static_cast<int>(ShopDialogManager::E_SHOP::eGEMS);
constexpr int TURNS_LOST_TO_OPENING = 3;  // The first tile waits for the dialog.
constexpr float MOVING_SCROLL_SPEED = 0.3f;

// In seconds.
constexpr float SCROLL_LOCK_TIME = 0.2f;
constexpr float HIGH_FPS_AFTER_BUILD = 1;
constexpr float HIGH_FPS_WHILE_SCROLLING = 0.25f;

// An entry without an item id skips the catalogue check. One with an id needs a GameItemManager
// that knows it, so without a manager it drops out. Without a save, entries marked mHideIfNoAds
// stay in.
bool IsOnSale(const ShopItem& entry) {
    const GameItemManager* items = GameItemManager::sInstance;
    const UserData_Global* save = GameManager::GetUserdata();
    const bool isUnknown = !entry.GetItemId().empty() && !(items && items->IsAvailable(entry.GetItemId()));
    const bool isNeedless = entry.mHideIfNoAds && save && save->AdRemoverEnabled();
    return !isUnknown && !isNeedless && !entry.IsNonAvailableIAP();
}

}  // namespace

void ShopDialogManager::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mShops);
    FIELD(mContentLayout);
    FIELD(mShopTitleText);
    FIELD(mShopDescriptionText);
    FIELD(mScroll);
    FIELD(mNoConnection);
    FIELD(mServiceUnavailable);
    FIELD(mTabPrefab);
    FIELD(mTabParent);
    FIELD(mItemDetailsDialog);
    FIELD(mItemObtainDialog);
    FIELD(mGroupToFade);
    FIELD(mGemCounter);
    FIELD(mFadeDuration);
    FIELD(mFadeStartDelay);
    OPERATION(SetFadeStart);
    OPERATION(ShowPurchaseWindow);
}

// True means that the message was shown and the caller must stop.
bool ShopDialogManager::ShowDemoModeWarning() {
    if (!GameManager::IsDemoMode())
        return false;
    Toaster::Toast(LocalizationManager::GetString(Localization::Strings::shop_not_available_demo), false, true, false,
                   {}, 0);
    return true;
}

void ShopDialogManager::Show() {
    // Leaves the gem counter and the sibling order as they are, unlike the other Show.
    if (!ShowDemoModeWarning())
        OnShow(E_SHOP::eGEMS);
}

void ShopDialogManager::Show(E_SHOP shop, bool showGemCount) {
    if (ShowDemoModeWarning())
        return;
    // Asked before OnShow opens the dialog, so moving an open shop to another tab is not reported
    // as an opening.
    if (!mShown)
        AnalyticsHelper::ShopOpened();
    SetShown(mGroupToFade, true);
    SetShown(mGemCounter, showGemCount);
    GetObject().SetAsLastSibling();
    OnShow(shop);
}

void ShopDialogManager::OnShow(E_SHOP shop) {
    SetFadeStart();
    // Tabs come first, since BuildTab marks the selected one among them. Dialog::Show comes last,
    // since ShowShop, AddTiles and GoToTop treat mShown being false as an opening.
    AddTabForShops();
    ShowShop(static_cast<int>(shop));
    Dialog::Show();
}

void ShopDialogManager::Close(bool instant, bool playAudio, bool) {
    SetFadeStart();
    if (mShown && Dialogs::sInstance)  // The back key does not know the purchase window.
        Dialogs::sInstance->HideIAPDialog();
    Dialog::Close(instant, playAudio, false);
}

void ShopDialogManager::SetFadeStart() {
    // With the default values the group fades in from 0.8 to 1.3 seconds after this call.
    mFadeStart = Time::Now() + mFadeStartDelay;
}

void ShopDialogManager::OnFrame() {
    if (!mShown)
        return;
    if (mGroupToFade)
        mGroupToFade->SetAlpha(EasingEquations::EaseInOutQuad(0, 1, Progress(Time::Since(mFadeStart), mFadeDuration)));
    // Renewed in each frame in which the content moves up or down faster than the limit, a quarter
    // of a second at a time.
    if (mScroll && std::abs(mScroll->Velocity().y) > MOVING_SCROLL_SPEED)
        BatterySaverManager::SetHighFps(HIGH_FPS_WHILE_SCROLLING);
}

// Starts from the number of tabs already made, so it can run at every opening. Four shops and no
// tabs give tabs 0 to 3; the next call adds none. If a tab can't be made it stops, and the next
// opening tries that index again.
void ShopDialogManager::AddTabForShops() {
    if (!mTabPrefab || !mTabParent)
        return;
    while (mGeneratedtabs.size() < mShops.size()) {
        const size_t index = mGeneratedtabs.size();
        UITab* tab = mTabPrefab->Instantiate<UITab>(mTabParent);
        if (!tab)
            return;
        tab->GetObject().SetName(fmt::format("Tab{}", index));
        tab->SetIconSprite(mShops[index]->mTabIcon);
        // The index is captured by value, because the loop variable is gone by the time the tab is
        // clicked.
        tab->SetListener([this, index] {
            AudioManager::PlaySound("UI_dialog");
            ShowShop(static_cast<int>(index));
        });
        mGeneratedtabs.emplace_back(tab);
    }
    // A single shop needs no choice, so the row of tabs is hidden.
    mTabParent->SetActive(mShops.size() > 1);
}

// Builds the tab, replays it or does nothing. With tab 2 selected and filled, asking for 2 does
// nothing in an open shop and replays the tiles in a closed one. A tab left without tiles is built
// again.
void ShopDialogManager::ShowShop(int index) {
    // The gems tab depends on the store, which may have come up since, so it is always built anew.
    const bool isBuilt =
        index != GEMS_TAB && index == mSelectedTab && index < std::ssize(mGeneratedtabs) && !mGeneratedItems.empty();
    if (!isBuilt)
        BuildTab(index);
    else if (!mShown)
        ReplayTab();
}

// Something may have been won or worn since the shop last showed this tab.
void ShopDialogManager::ReplayTab() {
    UpdateAllViews();
    // The shop is closed here, so each tile waits for the opening: place 0 takes turn 3, place 1
    // turn 4.
    for (int place = 0; place < std::ssize(mGeneratedItems); ++place)
        mGeneratedItems[place]->PlayAppearAnim(place + TURNS_LOST_TO_OPENING);
    GoToTop();
}

// A closed shop is left alone.
void ShopDialogManager::Refresh() {
    if (mShown)
        BuildTab(mSelectedTab);
}

void ShopDialogManager::BuildTab(int index) {
    for (int i = 0; i < std::ssize(mGeneratedtabs); ++i)
        mGeneratedtabs[i]->SetSelected(i == index);
    // Without shops there is no gems entry to fall back on either, so this must come before mShops
    // is indexed.
    if (mShops.empty())
        return;
    // Keeps the index in range for the lookup below and for later refreshes. With four shops, both
    // -1 and 4 become 0.
    mSelectedTab = index >= 0 && index < std::ssize(mShops) ? index : GEMS_TAB;
    const ShopData& shop = *mShops[mSelectedTab];
    mShopTitleText->SetText(shop.localizedName());
    mShopDescriptionText->SetText(shop.description());
    // The exchange empties the member before a tile is destroyed, so no method finds a dead tile
    // there. It also stays empty if the method returns early below, which makes ShowShop build the
    // tab again.
    for (ShopItemUI* tile : std::exchange(mGeneratedItems, {})) {
        SetShown(tile, false);
        tile->GetObject().Destroy();
    }

    // Only the gems tab depends on the purchase service. The network state then picks one of the
    // two notices, and on other tabs both are hidden.
    const bool lacksStore = mSelectedTab == GEMS_TAB && !PurchaseListener::initializationComplete;
    const bool isOnline = ThePlatform().device.isNetworkReachable();
    SetShown(mServiceUnavailable, lacksStore && isOnline);
    SetShown(mNoConnection, lacksStore && !isOnline);
    // The heading and the notices are already set, so the tab still explains itself without tiles.
    if (lacksStore || !shop.mUIForItem || !mContentLayout)
        return;
    AddTiles(shop);
    GoToTop();
    BatterySaverManager::SetHighFps(HIGH_FPS_AFTER_BUILD);
}

void ShopDialogManager::AddTiles(const ShopData& shop) {
    // The place counts skipped entries too. If entry 1 is not on sale, an open shop makes Tile0
    // and Tile2, with turns 0 and 2.
    for (int place = 0; place < std::ssize(shop.mItemList); ++place) {
        const std::shared_ptr<ShopItem>& entry = shop.mItemList[place];
        if (!IsOnSale(*entry))
            continue;
        // An entry's own template wins over the shop's. BuildTab has checked that mUIForItem is
        // set, so the fallback can be dereferenced.
        const Template& look = entry->mPrefabUIOverride ? *entry->mPrefabUIOverride : *shop.mUIForItem;
        if (ShopItemUI* tile = look.Instantiate<ShopItemUI>(mContentLayout)) {
            tile->GetObject().SetName(fmt::format("Tile{}", place));
            tile->SetView(*this, entry, mShown ? place : place + TURNS_LOST_TO_OPENING);
            mGeneratedItems.emplace_back(tile);
        }
    }
}

void ShopDialogManager::UpdateAllViews() {
    // Goes through all the tiles, since equipping one item can change the label of another.
    for (ShopItemUI* tile : mGeneratedItems)
        tile->UpdateView();
}

void ShopDialogManager::GoToTop() {
    if (!mScroll)
        return;
    // Stopped first, or leftover speed could carry the content away from the top again.
    mScroll->StopMovement();
    mScroll->Content()->SetAnchoredPosition({});
    // Scrolling is locked only while the shop opens, not when the tab of an open shop changes.
    if (!mShown)
        StartRoutine(EnableScroll());
}

// Uses mScroll unchecked, since GoToTop has tested it before starting the routine.
Routine ShopDialogManager::EnableScroll() {
    mScroll->SetEnabled(false);
    co_await Seconds(SCROLL_LOCK_TIME);
    mScroll->SetEnabled(true);
}

void ShopDialogManager::ShowItem(const std::shared_ptr<ShopItem>& item, Action onBuyDoneCallback,
                                 bool showCurrencyPanel) {
    // A null item gives a null bonus and ends at the details dialog, which ignores it. A bonus
    // also goes there when Dialogs is absent.
    const auto bonus = item ? std::dynamic_pointer_cast<ArcadeBonusItem>(item->mItemRef) : nullptr;
    if (bonus && Dialogs::sInstance)
        Dialogs::sInstance->CreateAndShowBuyBonuslDialog(bonus, item->GetQuantity(), item->mCost, {});
    else if (mItemDetailsDialog)
        mItemDetailsDialog->Show(*this, item, std::move(onBuyDoneCallback), showCurrencyPanel);
}

// Holds its own share of the entry, so the entry outlives whatever the dialogs or the action do to
// the caller's copy.
bool ShopDialogManager::BuyItem(std::shared_ptr<ShopItem> shopItem, Action onBuyDoneCallback) {
    const UserData_Global* save = GameManager::GetUserdata();
    if (!shopItem || !save)
        return false;
    // At a price of 50, 49 gems fail and 50 pass. An owned item skips the comparison.
    if (!shopItem->IsOwned() && save->GetUserCurrencyAmount() < shopItem->mCost) {
        if (mShown)
            ShowShop(GEMS_TAB);
        return false;
    }
    const std::shared_ptr<GameItem>& item = shopItem->mItemRef;
    if (!item)
        return true;
    // What gives nothing is neither paid for nor announced; the buyer still goes on.
    if (BuyItem(item, shopItem->mCost, shopItem->GetQuantity(), item->Unique(), true) && mItemObtainDialog)
        mItemObtainDialog->Show(shopItem, {}, true);
    // Done before the action runs, so the tiles already show the new state by then.
    UpdateAllViews();
    if (onBuyDoneCallback)
        onBuyDoneCallback();
    return true;
}

// Grants before it charges, so a refused grant costs nothing. The cost covers the whole quantity:
// five pieces at a cost of 100 take 100 gems, not 500.
bool ShopDialogManager::BuyItem(const std::shared_ptr<GameItem>& item, int cost, int quantity, bool isUnique,
                                bool equipAfterBuy) {
    UserData_Global* save = GameManager::GetUserdata();
    if (!item || !save || quantity <= 0)
        return false;
    // Energy at or above the maximum would gain nothing, so the sale is declined. One below the
    // maximum still goes through.
    const bool isSurplusEnergy =
        item->mId == GameItemManager::ENERGY_RESOURCE_ITEM_ID && save->GetUserEnergy() >= GameManager::CONST_MAX_ENERGY;
    // The surplus test stands first, so that the inventory isn't touched in that case.
    if (isSurplusEnergy || !GameManager::UpdateInventory(item->mId, quantity, isUnique, true))
        return false;
    AnalyticsHelper::ShopItemPurchase(item->mId, quantity, cost);
    save->ModifyCurrencyAmount(-cost, false, false);
    // The item must be in the inventory before it is put on.
    if (equipAfterBuy && GameItemManager::sInstance)
        GameItemManager::sInstance->Equip(item, true);
    return true;
}

// Lets a tile ignore clicks while a purchase is being announced.
bool ShopDialogManager::IsAnnouncing() const {
    return mItemObtainDialog && mItemObtainDialog->IsShown();
}

void ShopDialogManager::ShowPurchaseWindow() {
    if (Dialogs::sInstance)
        Dialogs::sInstance->ShowIAPDialog(*this);
}

// The registration serves for one result only, so after a failure an open shop registers again. A
// closed shop doesn't, and stops listening.
void ShopDialogManager::OnItemPurchased(bool purchased, std::string_view) {
    if (!Dialogs::sInstance)
        return;
    if (purchased)
        Dialogs::sInstance->HideIAPDialog();
    else if (mShown)  // The player may try again.
        PurchaseListener::Instance().SetPurchaseListenerOneShot(*this);
}
