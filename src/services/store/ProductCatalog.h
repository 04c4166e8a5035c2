#pragma once

#include "engine/assets/Asset.h"
#include "platform/store/Store.h"

/// What the game sells for money. A title or a description may be a "<key>" of the string tables.
class ProductCatalog : public Asset {
public:
    static std::vector<Product> LoadDefault();  ///< In the player's language. Empty when there is none.

    void Describe(Fields& fields) override;

private:
    std::vector<Product> mProducts;
};
