/*
 * Reads the products from an asset and returns them with localized texts. PayoutEntry and
 * ProductEntry only add the Describe that reading needs; what they read is stored as plain Payout
 * and Product.
 */
#include "services/store/ProductCatalog.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "ui/localization/LocalizationManager.h"

namespace {

struct PayoutEntry : Payout {
    void Describe(Fields& fields) {
        FIELD(type);
        FIELD(subtype);
        FIELD(quantity);
    }
};

struct ProductEntry : Product {
    void Describe(Fields& fields) {
        FIELD(id);
        FIELD(type);
        FIELD(title);
        FIELD(description);
        FIELD(priceCents);
        std::vector<PayoutEntry> entries;
        fields.Field("payouts", entries);
        // Each entry is cut down to its Payout base, which loses nothing as long as PayoutEntry
        // has no fields of its own.
        payouts.assign(entries.begin(), entries.end());
    }
};

}  // namespace

void ProductCatalog::Describe(Fields& fields) {
    std::vector<ProductEntry> entries;
    fields.Field("products", entries);
    mProducts.insert(mProducts.end(), entries.begin(), entries.end());
}

std::vector<Product> ProductCatalog::LoadDefault() {
    const auto catalog = Resources::Load<ProductCatalog>("Shop/Products");
    // A copy, so the asset keeps its keys and a later call in another language can look them up
    // again.
    std::vector<Product> products = catalog ? catalog->mProducts : std::vector<Product>();
    for (Product& product : products) {
        product.title = LocalizationManager::LocalizeIfNeeded(product.title);
        product.description = LocalizationManager::LocalizeIfNeeded(product.description);
    }
    return products;
}
