#pragma once

#include "services/store/PurchaseListener.h"
#include "ui/offers/InternalAdsDialog.h"

class PurchaseButton;

/// An offer whose buy button starts a store purchase. It listens to the store for as long as it is shown, and closes
/// when the purchase is made; a failed one leaves it open.
class StoreOfferDialog : public InternalAdsDialog, public PurchaseListener::IOnItemPurchasedListener {
public:
    using Dialog::Close;
    using Dialog::Show;
    void Show(Action onAdClosedCallback) override;
    void Close(bool instant, bool playAudio, bool isForced) override;

    void OnButtonBuyClicked();
    void OnItemPurchased(bool purchased, std::string_view itemId) override;

    void Describe(Fields& fields) override;

private:
    virtual void Report(const char* step) const = 0;

    bool mBuyClickLogged = false;
};

/// Offers one product of the store.
class IapAdsDialog : public StoreOfferDialog {
public:
    using Dialog::Show;
    void Show(Action onAdClosedCallback) override;
    void CloseWithCallBack() override;

    void Describe(Fields& fields) override;

private:
    void Report(const char* step) const override;

    Ref<PurchaseButton> mPurchaseButton;
    std::string mItemName;  // the product's id, for the reports
};

/// Lets the player choose between supporting the game with a purchase and going on with ads.
class SupportDevBuyAd : public StoreOfferDialog {
public:
    void CloseAndAd();

    void Describe(Fields& fields) override;

private:
    void Report(const char* step) const override;
};
