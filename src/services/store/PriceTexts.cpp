/*
 * Fills texts from the products that the purchase listener knows. ProductPriceText shows one
 * product's price. GemDiscountCompute values the offer's gems at the rate of the base pack, adds
 * the ad remover, and compares that sum with the price of the offer.
 */
#include "services/store/PriceTexts.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Text.h"
#include "services/store/PurchaseListener.h"
#include "ui/localization/LocalizationManager.h"

REGISTER_COMPONENT(ProductPriceText);
REGISTER_COMPONENT(GemDiscountCompute);

void ProductPriceText::Describe(Fields& fields) {
    FIELD(mProductId);
}

void ProductPriceText::OnStart() {
    Text* text = GetComponent<Text>();
    if (!text || mProductId.empty())
        return;
    const Product* product = PurchaseListener::Instance().GetProduct(mProductId);
    text->SetText(product ? product->priceString : "1,99€");
}

void GemDiscountCompute::Describe(Fields& fields) {
    FIELD(mEstimatedGemsSaved);
    FIELD(mInPercent);
}

void GemDiscountCompute::UpdateText() {
    if (Text* text = GetComponent<Text>())
        text->SetText(GetDiscount());
}

std::string GemDiscountCompute::GetDiscount() const {
    constexpr int PERCENT_STEP = 5;
    const PurchaseListener& store = PurchaseListener::Instance();
    const Product* pack = store.GetProduct(BASE_GEM_PRODUCT_ID);
    const Product* adRemover = store.GetProduct(PurchaseListener::AD_REMOVER_ITEM_ID);
    const Product* offer = store.GetProduct(PurchaseListener::SPECIAL_OFFER_ITEM_ID);
    // The truncated quantity is a divisor below, and anything under 1 would make it zero or
    // negative.
    if (!pack || !adRemover || !offer || pack->payouts.empty() || pack->payouts.front().quantity < 1)
        return {};

    // In cents.
    const double gemsValue = 1.0 * pack->priceCents * mEstimatedGemsSaved / std::trunc(pack->payouts.front().quantity);
    // With 100 gems for 200 cents, 500 gems are valued at 1000. An ad remover at 300 makes the
    // worth 1300, and an offer at 880 then saves 420.
    const double worth = gemsValue + adRemover->priceCents;
    const double saved = worth - offer->priceCents;
    // Whole-number division cuts to steps of 5: 420 of 1300 is 32 percent, shown as "-30%".
    if (mInPercent)
        return worth > 0 ? fmt::format("-{}%", static_cast<int>(100 * saved / worth) / PERCENT_STEP * PERCENT_STEP)
                         : "";
    // Rounded to whole cents, then shown in units, so 420 reads "4.20".
    return LocalizationManager::Format(Localization::Strings::save_money_title,
                                       fmt::format("{:.2f}", std::round(saved) / 100), pack->isoCurrencyCode);
}
