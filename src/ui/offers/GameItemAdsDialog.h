/*
 * Declares an offer with its own gem price, which reports its sale from showing to closing.
 */
#pragma once

#include "ui/offers/InternalAdsDialog.h"

class GemPriceText;
class ShopItem;

/// Offers its attached item for gems.
class GameItemAdsDialog : public InternalAdsDialog {
public:
    using Dialog::Show;
    void Show(Action onAdClosedCallback) override;
    void CloseWithCallBack() override;
    void BuySkin();

    void Describe(Fields& fields) override;
    void CustomAwake() override;

private:
    void Report(const char* step) const;

    int mPrice = 0;  // gems
    Ref<GemPriceText> mPriceText;

    // Stays null when no item is attached, and BuySkin then does nothing.
    std::shared_ptr<ShopItem> mItemToBuy;
    std::string mItemName;
};
