#pragma once

#include "core/items/RewardList.h"

/// A reward that is for sale.
class ShopItem : public RewardItemData {
public:
    using RewardItemData::RewardItemData;

    int mCost = 0;  ///< Gems
};
