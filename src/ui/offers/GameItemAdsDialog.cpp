/*
 * Sells one item for gems. CustomAwake turns the attached item into a ShopItem at the dialog's own
 * price, BuySkin passes that to the item detail dialog, and a finished purchase closes the offer
 * through CloseWithCallBack. The steps are reported under the item's id.
 */
#include "ui/offers/GameItemAdsDialog.h"

#include "core/GameManager.h"
#include "core/items/GameItem.h"
#include "core/items/GameItemManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Describe.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/store/GemPriceText.h"
#include "services/store/ShopItem.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(GameItemAdsDialog);

void GameItemAdsDialog::Describe(Fields& fields) {
    InternalAdsDialog::Describe(fields);
    FIELD(mPrice);
    FIELD(mPriceText);
    OPERATION(BuySkin);
}

void GameItemAdsDialog::CustomAwake() {
    InternalAdsDialog::CustomAwake();
    if (mPriceText) {
        mPriceText->mPrice = mPrice;
        mPriceText->UpdateText();
    }
    if (!mAttachedItem)
        return;
    mItemName = mAttachedItem->mId;
    mItemToBuy = std::make_shared<ShopItem>(mAttachedItem, 1);
    // The same amount as on the label, whatever cost the ShopItem came with.
    mItemToBuy->mCost = mPrice;
}

void GameItemAdsDialog::Show(Action onAdClosedCallback) {
    Report("show");
    InternalAdsDialog::Show(std::move(onAdClosedCallback));
}

void GameItemAdsDialog::CloseWithCallBack() {
    Report("close");
    InternalAdsDialog::CloseWithCallBack();
}

void GameItemAdsDialog::BuySkin() {
    UserData_Global* save = GameManager::GetUserdata();
    if (!mItemToBuy || !save)
        return;
    // This is only reported: with a price of 300 and a balance of 200 the code still goes on to
    // the detail dialog.
    if (!GameItemManager::IsOwned(mAttachedItem.get()) && save->GetUserCurrencyAmount() < mItemToBuy->mCost)
        Report("needGems");
    Report("needConfirm");
    // The offer may be gone by the time the purchase is done, hence the Ref, tested before use.
    if (Dialogs::sInstance)
        Dialogs::sInstance->ShowItemDetailDialog(mItemToBuy, [offer = Ref(this)] {
            if (offer) {
                offer->Report("buyDone");
                offer->CloseWithCallBack();
            }
        });
}

void GameItemAdsDialog::Report(const char* step) const {
    AnalyticsHelper::CustomAdsEvent("gameItem", step, mItemName);
}
