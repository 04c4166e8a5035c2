/*
 * Ties a shop button to the purchase listener. The button is on the listener's list while enabled,
 * and fills its texts in OnEnable if the store is ready; otherwise they wait for a later
 * UpdateText. A click runs PurchaseProduct, which checks the catalog, starts the purchase and
 * shows a toast if it cannot start.
 */
#include "services/store/PurchaseButton.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Log.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/store/PurchaseListener.h"
#include "services/store/ShopItem.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/messages/Toaster.h"

REGISTER_COMPONENT(PurchaseButton);
REGISTER_COMPONENT(RestorePurchasesButton);

namespace {

// A button may go without any of its texts.
void SetTextContent(Text* text, const std::string& content) {
    if (text)
        text->SetText(content);
}

}  // namespace

void PurchaseButton::Describe(Fields& fields) {
    FIELD(mProductId);
    FIELD(titleText);
    FIELD(descriptionText);
    FIELD(priceText);
    FIELD(mRewardList);
    FIELD(mSource);
}

// Without a product id no handler is added, and a click does nothing.
void PurchaseButton::OnStart() {
    if (mProductId.empty())
        Log::Error("The purchase button {} has no product id", GetObject().Path());
    else if (Button* button = GetComponent<Button>())
        button->Clicked().Add(this, [this] { PurchaseProduct(); });
}

void PurchaseButton::OnEnable() {
    PurchaseListener::Instance().AddButton(*this);
    if (PurchaseListener::initializationComplete)
        UpdateText();
}

// Must mirror OnEnable, or the listener would keep a reference to a button that is disabled or
// gone.
void PurchaseButton::OnDisable() {
    PurchaseListener::Instance().RemoveButton(*this);
}

void PurchaseButton::PurchaseProduct() {
    // Sent before the checks, so it also counts clicks that lead to no purchase.
    AnalyticsHelper::InAppPurchaseClick(mProductId, mSource);
    PurchaseListener& store = PurchaseListener::Instance();
    if (!store.HasProductInCatalog(mProductId)) {
        Log::Warning("The product catalog has no product with the ID \"{}\"", mProductId);
        return;
    }
    // Only a reward list with items needs a ShopItem, which carries it along with the purchase.
    // With no list or an empty one, the product id alone is enough.
    std::shared_ptr<ShopItem> entry;
    if (mRewardList && !mRewardList->mItemList.empty()) {
        entry = std::make_shared<ShopItem>();
        entry->mIapProductId = mProductId;
        entry->mRewardOverride = mRewardList;
    }
    if (!(entry ? store.InitiatePurchase(entry, mSource) : store.InitiatePurchase(mProductId, mSource)))
        Toaster::Toast(LocalizationManager::GetString(Localization::Strings::in_app_purchase_not_available), false,
                       true, false, {}, 0);
}

void PurchaseButton::UpdateText() {
    const Product* product = PurchaseListener::Instance().GetProduct(mProductId);
    // For an unknown product the texts stay as they are.
    if (!product)
        return;
    SetTextContent(titleText, product->title);
    // A payout takes the place of the description: a first payout of 500 reads "X500".
    SetTextContent(descriptionText, product->payouts.empty() ? product->description
                                                             : fmt::format("X{}", product->payouts.front().quantity));
    SetTextContent(priceText, product->priceString);
}

// The whole object is turned off, along with anything attached to it.
void RestorePurchasesButton::OnStart() {
    GetObject().SetActive(false);
}
