/*
 * Shows one bonus pack with its price, and on purchase charges gems, adds the items to the
 * inventory and shows the reward. Show keeps the item, amount, price and callback, from which Buy
 * later builds the pack. The currency panel is on show for as long as the dialog is.
 */
#include "arcade/launch/BuyBonusDialog.h"

#include "core/GameManager.h"
#include "engine/scene/Describe.h"
#include "services/store/ShopItem.h"
#include "ui/SetContent.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(BuyBonusDialog);

void BuyBonusDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mContent);
    FIELD(mDescription);
    FIELD(mPriceText);
    FIELD(mIcons);
    OPERATION(Buy);
}

void BuyBonusDialog::Show(std::shared_ptr<ArcadeBonusItem> item, int amount, int price,
                          std::function<void()> onBonusBought) {
    mOnBonusBought = std::move(onBonusBought);
    mBonusItem = std::move(item);
    mPrice = price;
    mAmount = amount;

    SetContent(mContent, mBonusItem->CountedName(amount));
    SetContent(mDescription, mBonusItem->description());
    SetContent(mPriceText, price);
    for (Image* icon : mIcons)
        SetContent(icon, mBonusItem->mIcon);
    if (Dialogs::sInstance)
        Dialogs::sInstance->ShowHideCurrencyPanel(true, false);
    Show();
}

void BuyBonusDialog::Buy() {
    // A press while the dialog is not shown, or with no item set, costs nothing.
    if (!IsShown() || !mBonusItem)
        return;
    const auto pack = std::make_shared<ShopItem>(mBonusItem, mAmount);
    pack->mName = mBonusItem->localizedName();
    pack->mCost = mPrice;
    // The action holds the local pack by reference, so it has to run before Buy returns. Inside it
    // the inventory changes first, so that the callback reads the new amount.
    GameManager::PayGemsForAction(pack->mCost, [&] {
        GameManager::UpdateInventory(mBonusItem->mId, pack->mQuantity, mBonusItem->Unique(), true);
        if (Dialogs::sInstance)
            Dialogs::sInstance->ShowRewardsObtainedDialog(pack, {});
        if (mOnBonusBought)
            mOnBonusBought();
        Close();
    });
}

void BuyBonusDialog::Close(bool instant, bool playAudio, bool isForced) {
    // Closing a dialog that is not shown leaves the currency panel alone.
    if (IsShown() && Dialogs::sInstance)
        Dialogs::sInstance->ShowHideCurrencyPanel(false, false);
    Dialog::Close(instant, playAudio, isForced);
}
