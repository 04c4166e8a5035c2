#pragma once

#include <memory>

#include "screens/assists/AssistDialogs.h"

class GemPriceText;
class ShopItem;

/// Offers one use of a power: free the first time, for gems after that.
class PowerIncentiveDialog : public AssistDialog {
public:
    void Show() override;
    void OnClick();  ///< Takes the offer, and closes.
    void TryBuyPower();

    void Describe(Fields& fields) override;
    void CustomAwake() override;

private:
    void HandOverPower(std::function<void()> afterReward);

    Ref<SceneObject> mMagnetBuyContent;
    Ref<SceneObject> mMagnetPromoContent;
    Ref<Button> mCancelButton;
    Ref<Button> mOkButton;
    Ref<Text> mOkButtontext;
    Ref<GemPriceText> mGemPriceText;
    int mPowerPrice = 0;  // Gems.

    bool mIsGiven = false;
    std::shared_ptr<ShopItem> mShopItem;
};
