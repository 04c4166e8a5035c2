#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Shows the price of a product in the text on its object.
class ProductPriceText : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    std::string mProductId;
};

/// Shows, in the text on its object, what the special offer saves over buying its parts.
class GemDiscountCompute : public Component {
public:
    static constexpr const char* BASE_GEM_PRODUCT_ID = "com.zuna.vantrel.smallchest";

    std::string GetDiscount() const;  ///< Empty while the store does not know the products.
    void UpdateText();

    void Describe(Fields& fields) override;
    void OnStart() override { UpdateText(); }

    int mEstimatedGemsSaved = 0;  ///< The gems in the offer.
    bool mInPercent = false;      ///< The share saved, in place of the amount.
};
