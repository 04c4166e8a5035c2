/*
 * Fills a confirmation dialog from one shop entry and hands that entry back to the shop when the
 * player agrees. Show stores the shop, the entry and the action that Confirm needs later, and
 * Close takes down the currency panel if it was asked for.
 */
#include "ui/shop/ShopItemDetailsDialog.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "services/store/ShopItem.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/shop/ShopDialogManager.h"

REGISTER_COMPONENT(ShopItemDetailsDialog);

void ShopItemDetailsDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mTitle);
    FIELD(mDescription);
    FIELD(mCountLayout);
    FIELD(mQuantity);
    FIELD(mCost);
    FIELD(mImage);
    FIELD(mConfirmButton);
}

void ShopItemDetailsDialog::CustomAwake() {
    Dialog::CustomAwake();
    // Added once here, not in Show, so repeated showings don't pile up handlers.
    mConfirmButton->Clicked().Add(this, [this] { Confirm(); });
}

void ShopItemDetailsDialog::Show(ShopDialogManager& shopManager, std::shared_ptr<ShopItem> item,
                                 std::function<void()> onBuyDoneCallback, bool showCurrencyPanel) {
    if (!item)
        return;
    mShop = &shopManager;
    mItem = std::move(item);
    mOnBuyDone = std::move(onBuyDoneCallback);

    mTitle->SetText(mItem->GetName());
    mDescription->SetText(mItem->GetDescritpion());
    // An entry without a description leaves no empty text box.
    SetShown(mDescription, !mDescription->GetText().empty());
    mCost->SetText(std::to_string(mItem->mCost));
    mImage->SetSprite(mItem->GetIcon());
    mQuantity->SetText(fmt::format("x{}", mItem->mQuantity));
    SetShown(mCountLayout, mItem->ShowQuantity());

    // A later Show without the panel must not clear the flag, or Close would leave the panel up.
    mShowCurrency |= showCurrencyPanel;
    if (showCurrencyPanel && Dialogs::sInstance)
        Dialogs::sInstance->ShowHideCurrencyPanel(true, false);
    GetObject().SetAsLastSibling();
    Show();
}

// A purchase closes the dialog, and so does a failed one over an open shop. If the shop is closed,
// the dialog stays and the gems shop is opened.
void ShopItemDetailsDialog::Confirm() {
    if (!mShown || !mShop)
        return;
    // With too few gems, a shop that is open has turned to its gems tab.
    if (mShop->BuyItem(mItem, mOnBuyDone) || mShop->IsShown())
        Close();
    else if (Dialogs::sInstance)
        Dialogs::sInstance->OpenGemsShop();
}

void ShopItemDetailsDialog::Close(bool instant, bool playAudio, bool) {
    if (mShowCurrency && Dialogs::sInstance)
        Dialogs::sInstance->ShowHideCurrencyPanel(false, false);
    Dialog::Close(instant, playAudio, false);
}
