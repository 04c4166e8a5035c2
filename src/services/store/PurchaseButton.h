#pragma once

#include <string>

#include "engine/scene/Component.h"

class RewardList;
class Text;

/// Shows a product of the store in its texts, and makes the button on its object, if there is one, buy it.
class PurchaseButton : public Component {
public:
    void PurchaseProduct();
    void UpdateText();  ///< Nothing while the store does not know the product.

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string mProductId;

private:
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Text> priceText;
    std::shared_ptr<RewardList> mRewardList;  // What the purchase announces.
    std::string mSource;                      // For the reports.
};

/// The store restores purchases by itself, so this hides its button.
class RestorePurchasesButton : public Component {
public:
    void OnStart() override;
};
