/*
 * Takes a purchase from the player's tap to its payout. InitiatePurchase leads to Start, which
 * notes the pending product, its entry and its click source and then calls the store. The store
 * answers through ProcessPurchase, OnPurchaseFailed or OnPurchaseDeferred, and these end the
 * running purchase through OnPurchaseCompleted. The store can also deliver a product that nobody
 * is waiting for, so IsRunning is asked before the pending state is used or cleared. Product
 * lookups need `controller`, which OnInitialized sets.
 */
#include "services/store/PurchaseListener.h"

#include <utility>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/assets/EnumNames.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/store/IAPDialog.h"
#include "services/store/Payment.h"
#include "services/store/ProductCatalog.h"
#include "services/store/PurchaseButton.h"
#include "services/store/ShopItem.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/messages/Toaster.h"
#include "ui/shop/TransactionPanel.h"

using namespace Localization;

namespace {

void ToastAbout(std::string_view key, const Product& product) {
    if (Dialogs::sInstance)
        Dialogs::sInstance->Toast(LocalizationManager::Format(key, product.title));
}

// Pays out nothing: without Dialogs the purchase merely goes unannounced. An entry gets the
// rewards dialog, and a product without one gets a toast with its title.
void Announce(const Product& product, const std::shared_ptr<ShopItem>& entry) {
    Dialogs* dialogs = Dialogs::sInstance;
    if (!dialogs)
        return;
    if (product.id == PurchaseListener::AD_REMOVER_ITEM_ID) {
        dialogs->HideBuyGameDialog();
        dialogs->HideRefillEnergyDialog();
    }
    if (Payment::RemovesAds(product.id))
        dialogs->RefreshShopDialog();
    if (entry)
        dialogs->ShowRewardsObtainedDialog(entry, {});
    else
        ToastAbout(Strings::item_obtained, product);
}

}  // namespace

// The flag is static and outlives the instance, so it has to fall with it. Left true, it would let
// RestorePurchases on a new instance call through a null `controller`.
void PurchaseListener::ResetProcessState() {
    instance.reset();
    initializationComplete = false;
}

PurchaseListener& PurchaseListener::Instance() {
    if (!instance) {
        IAPLogger::Log("Create IAP instance");
        // Stored before the store is started, so that a callback arriving during Initialize which
        // asks for Instance() finds this one instead of starting a second.
        instance.reset(new PurchaseListener);
        instance->catalog = ProductCatalog::LoadDefault();
        IAPLogger::Log("Initializing the store");
        ThePlatform().store->Initialize(instance->catalog, *instance);
    }
    return *instance;
}

void PurchaseListener::InitializePurchasing() {
    if (!instance && !ProductCatalog::LoadDefault().empty())
        Instance();
}

void PurchaseListener::OnInitialized(Store& store) {
    IAPLogger::Log("On purchase initialized");
    // Comes first, because the ad remover check below looks its products up through `controller`
    // and would find none without it.
    controller = &store;
    for (PurchaseButton* button : activeButtons)
        if (button)
            button->UpdateText();
    IAPLogger::Log("-Available product list-");
    for (const Product& product : store.Products())
        IAPLogger::Log("Item id: " + product.id);
    // The save is told the store's answer in both directions: false as well, when no ad-removing
    // product has a transaction and a receipt.
    if (UserData_Global* save = GameManager::GetUserdata())
        save->EnabledAdRemover(HasTransactionForAdRemover(), true);
    initializationComplete = true;
}

void PurchaseListener::OnInitializeFailed(Store::InitializationFailure reason, std::string_view message) {
    IAPLogger::Log(fmt::format("Purchasing failed to initialize. Reason: {}{}{}", EnumName(reason),
                               message.empty() ? "" : " - ", message),
                   Log::Severity::Warning);
}

bool PurchaseListener::InitiatePurchase(const std::shared_ptr<ShopItem>& item, const std::string& clickSource) {
    if (!item || item->mIapProductId.empty())
        return false;
    std::shared_ptr<ShopItem> entry = item;
    if (const Product* product = GetProduct(item->mIapProductId); product && !product->payouts.empty()) {
        // Changes a copy, since the caller's item is shared. If an item of 100 belongs to a
        // product whose first payout is 120, then 120 is announced and the item keeps its 100.
        entry = std::make_shared<ShopItem>(*item);
        entry->mQuantity = static_cast<int>(product->payouts.front().quantity);
    }
    return Start(item->mIapProductId, entry, clickSource);
}

bool PurchaseListener::InitiatePurchase(const std::string& productID, const std::string& clickSource) {
    return Start(productID, nullptr, clickSource);
}

// One purchase runs at a time. While one is pending, the same product gets true without a second
// call to the store, and another product gets false.
bool PurchaseListener::Start(const std::string& productId, std::shared_ptr<ShopItem> entry,
                             const std::string& clickSource) {
    if (!mPendingProductId.empty())
        return productId == mPendingProductId;  // A second tap.
    IAPLogger::Log("Initiating purchase of " + productId + "...");
    // Tested before anything is marked as pending, since a pending id that no store will ever
    // answer would block the purchases after it.
    if (!controller) {
        IAPLogger::Log("Purchase failed because Purchasing was not initialized correctly");
        return false;
    }
    // All of this is set before the store is called. An answer that came during that call would
    // otherwise fail IsRunning, and the purchase would never end.
    mPendingProductId = productId;
    mPendingSourceShopItem = std::move(entry);
    mPendingClickSource = clickSource;
    if (Dialogs::sInstance)
        mCurrentIAPTransactionDialog = Dialogs::sInstance->CreateAndShowIAPTransactionDialog();
    controller->InitiatePurchase(productId);
    return true;
}

Store::Processing PurchaseListener::ProcessPurchase(const Product& product) {
    IAPLogger::Log("Purchase succeeded: " + product.id);
    // A demo's save is thrown away, so the purchase waits for a launch with a real one.
    UserData_Global* save = GameManager::IsDemoMode() ? nullptr : GameManager::GetUserdata();
    // Only a successful Settle lets the store close the transaction. In demo mode `save` is null,
    // so nothing is settled, reported or announced, and the answer is Pending.
    const bool isSafe = save && Payment::Settle(product, *save);
    if (save) {
        // Another product delivered meanwhile must not be announced with the running purchase's
        // item.
        const std::shared_ptr<ShopItem> entry = IsRunning(product) ? mPendingSourceShopItem : nullptr;
        AnalyticsHelper::InAppPurchase(product.id, !entry, product.transactionId, mPendingClickSource);
        Announce(product, entry);
    }
    // Follows the announcement, because it clears the pending id and entry that are read above.
    if (IsRunning(product))
        OnPurchaseCompleted(save != nullptr);
    return isSafe ? Store::Processing::Complete : Store::Processing::Pending;
}

void PurchaseListener::OnPurchaseFailed(const Product* product, Store::PurchaseFailure reason) {
    // A cancelled purchase gets no toast, but it still ends below.
    if (product && reason != Store::PurchaseFailure::UserCancelled) {
        if (reason == Store::PurchaseFailure::DuplicateTransaction && product->hasReceipt) {
            ToastAbout(Strings::IAP_already_purchased, *product);
            IAPLogger::Log("Already bought " + product->id);
        }
        ToastAbout(Strings::IAP_purchase_failed, *product);
        IAPLogger::Log(fmt::format("Purchase failed for {}: {}", product->storeSpecificId, EnumName(reason)),
                       Log::Severity::Warning);
    }
    // Without a product there is nothing to compare, so the failure is taken to be the running
    // purchase's.
    if (!product || IsRunning(*product))
        OnPurchaseCompleted(false);
}

void PurchaseListener::OnPurchaseDeferred(const Product& product) {
    AnalyticsHelper::InAppPurchaseDeffered(product.id, mPendingClickSource);
    if (!IsRunning(product))
        return;
    // Deferred is neither bought nor failed, so the listener is dropped untold and the call below
    // just closes the panel and makes room for the next purchase. If the product arrives later
    // without being started again, it is announced by a toast.
    mListener = nullptr;
    OnPurchaseCompleted(false);
}

void PurchaseListener::OnPurchaseCompleted(bool completed) {
    if (TransactionPanel* panel = std::exchange(mCurrentIAPTransactionDialog, nullptr))
        panel->Close();
    // The pending state is cleared before the listener is told, so that it can start another
    // purchase from its callback. The exchange likewise keeps a listener that it sets there.
    // `mListenerOwner` turns null with the listener's destruction, which keeps the plain pointer
    // from being called after that.
    mPendingProductId.clear();
    mPendingSourceShopItem.reset();
    if (IOnItemPurchasedListener* listener = std::exchange(mListener, nullptr); listener && mListenerOwner)
        listener->OnItemPurchased(completed, {});
}

void PurchaseListener::ClearPurchaseListenerOneShot(const IOnItemPurchasedListener& listener) {
    if (mListener == &listener)
        mListener = nullptr;
}

const Product* PurchaseListener::GetProduct(std::string_view productID) const {
    if (controller && !productID.empty())
        return controller->Find(productID);
    IAPLogger::Log(fmt::format("The store has no product \"{}\"", productID));
    return nullptr;
}

// Looks in the loaded catalogue and not in the store, so it can answer before the store is ready.
bool PurchaseListener::HasProductInCatalog(std::string_view productID) const {
    return std::ranges::find(catalog, productID, &Product::id) != catalog.end();
}

bool PurchaseListener::IsAvailableToPurchase(std::string_view productId) const {
    const Product* product = GetProduct(productId);
    return product && product->availableToPurchase;
}

bool PurchaseListener::HasTransactionForNonConsumableItem(std::string_view productId) const {
    const Product* product = GetProduct(productId);
    return product && product->type == Product::Type::NonConsumable && !product->transactionId.empty() &&
           product->hasReceipt;
}

bool PurchaseListener::HasTransactionForAdRemover() const {
    return std::ranges::any_of(Payment::AD_REMOVING_IDS,
                               [this](const char* id) { return HasTransactionForNonConsumableItem(id); });
}

void PurchaseListener::AddButton(PurchaseButton& button) {
    activeButtons.emplace_back(&button);
}

void PurchaseListener::RemoveButton(const PurchaseButton& button) {
    // Drops every entry of the button, also when it was added more than once.
    std::erase(activeButtons, &button);
}

void PurchaseListener::RestorePurchases() {
    // The flag is set after `controller`, so it also guards the call below. The callback captures
    // nothing and does not depend on this instance still existing.
    if (!initializationComplete)
        return;
    controller->RestoreTransactions([](bool succeeded) {
        const std::string_view key = succeeded ? Strings::restore_purchase_succeed : Strings::restore_purchase_failed;
        Toaster::Toast(LocalizationManager::GetString(key), succeeded, !succeeded, false, {}, 0);
    });
}

void PurchaseListener::ConsumeItem(const std::string& productId) {
    const Product* product = GetProduct(productId);
    UserData_Global* save = GameManager::GetUserdata();
    if (!product || !save)
        return;
    if (product->transactionId.empty()) {
        IAPLogger::Log("Cannot consume ad remover");
        return;
    }
    IAPLogger::Log("ad remover transaction id : " + product->transactionId);
    save->SetNonConsumablConsumed(productId);
}

void PurchaseListener::ConsumeNoAdsAndEnergyItem() {
    for (const char* id : Payment::AD_REMOVING_IDS)
        ConsumeItem(id);
    // Turns the flag off whatever the loop did. The next OnInitialized passes on the store's
    // answer again.
    if (UserData_Global* save = GameManager::GetUserdata())
        save->EnabledAdRemover(false, false);
}
