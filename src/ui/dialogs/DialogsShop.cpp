// The ways into the shop and the store.
#include "services/store/IAPDialog.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/shop/ShopDialogManager.h"
#include "ui/shop/TransactionPanel.h"

using enum ShopDialogManager::E_SHOP;

// Unlike the arcade entry points, the shop ones create nothing: they forward to `mShopDialog`, and
// without it the call does nothing and reports nothing. The `Open` functions differ just in the
// tab they pass.
void Dialogs::OpenShopWithParam(bool showGemCount) {
    if (mShopDialog)
        mShopDialog->Show(eSKINS, showGemCount);
}

void Dialogs::OpenGemsShopWithParam(bool showGemCount) {
    if (mShopDialog)
        mShopDialog->Show(eGEMS, showGemCount);
}

void Dialogs::OpenPowerShopWithParam(bool showGemCount) {
    if (mShopDialog)
        mShopDialog->Show(ePOWERS, showGemCount);
}

void Dialogs::RefreshShopDialog() {
    if (mShopDialog)
        mShopDialog->Refresh();
}

// Without a shop dialog the callback is dropped uncalled.
void Dialogs::ShowItemDetailDialog(const std::shared_ptr<ShopItem>& item, Action onBuyDoneCallback) {
    if (mShopDialog)
        mShopDialog->ShowItem(item, std::move(onBuyDoneCallback), true);
}

void Dialogs::ShowPurchaseWindow() {
    if (mIAPDialog)
        mIAPDialog->Show();
}

void Dialogs::HideIAPDialog() {
    if (mIAPDialog)
        mIAPDialog->Hide();
}

TransactionPanel* Dialogs::CreateAndShowIAPTransactionDialog() {
    auto* panel = Create<TransactionPanel>(mIAPTransactionDialog);
    if (panel)
        panel->Show();
    // May be null, when `Create` gave no panel, so the caller has to test it before use.
    return panel;
}
