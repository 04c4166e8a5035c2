/*
 * Runs two offers that sell through the store and report their steps to analytics.
 * StoreOfferDialog registers as a one-shot purchase listener on Show and again on each buy click,
 * and takes itself off on Close; a successful purchase arrives in OnItemPurchased and closes the
 * offer. The subclasses supply Report and so choose the event the steps go to.
 */
#include "ui/offers/StoreOffers.h"

#include "engine/scene/Describe.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/store/PurchaseButton.h"

REGISTER_COMPONENT(IapAdsDialog);
REGISTER_COMPONENT(SupportDevBuyAd);

void StoreOfferDialog::Describe(Fields& fields) {
    InternalAdsDialog::Describe(fields);
    OPERATION(OnButtonBuyClicked);
}

void StoreOfferDialog::Show(Action onAdClosedCallback) {
    mBuyClickLogged = false;
    PurchaseListener::Instance().SetPurchaseListenerOneShot(*this);
    InternalAdsDialog::Show(std::move(onAdClosedCallback));
}

void StoreOfferDialog::Close(bool instant, bool playAudio, bool) {
    PurchaseListener::Instance().ClearPurchaseListenerOneShot(*this);
    InternalAdsDialog::Close(instant, playAudio, false);
}

void StoreOfferDialog::OnButtonBuyClicked() {
    // A failed purchase has used the listener up, and the player may try again.
    PurchaseListener::Instance().SetPurchaseListenerOneShot(*this);
    // One report for each showing, however often the button is pressed; Show resets the flag.
    if (!std::exchange(mBuyClickLogged, true))
        Report("buyClick");
}

void StoreOfferDialog::OnItemPurchased(bool purchased, std::string_view) {
    if (!purchased)
        return;
    Report("buyDone");
    CloseWithCallBack();
}

void IapAdsDialog::Describe(Fields& fields) {
    StoreOfferDialog::Describe(fields);
    FIELD(mPurchaseButton);
}

void IapAdsDialog::Show(Action onAdClosedCallback) {
    // The name must be set before the first report, which carries it.
    if (mPurchaseButton)
        mItemName = mPurchaseButton->mProductId;
    Report("show");
    StoreOfferDialog::Show(std::move(onAdClosedCallback));
}

void IapAdsDialog::CloseWithCallBack() {
    Report("close");
    StoreOfferDialog::CloseWithCallBack();
}

void IapAdsDialog::Report(const char* step) const {
    AnalyticsHelper::CustomAdsEvent("iap", step, mItemName);
}

void SupportDevBuyAd::Describe(Fields& fields) {
    StoreOfferDialog::Describe(fields);
    OPERATION(CloseAndAd);
}

void SupportDevBuyAd::CloseAndAd() {
    if (!mShown)
        return;
    Report("continueWithAds");
    Close();
    // Taking the callback hands it to the ads manager and empties the member, so this dialog
    // cannot run it as well.
    AdsManager::StaticShowOrPrepareInterstitial(TakeCallback(), false);
}

void SupportDevBuyAd::Report(const char* step) const {
    AnalyticsHelper::SupportUsEvent(step);
}
