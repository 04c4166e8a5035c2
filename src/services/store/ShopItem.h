#pragma once

#include "core/items/RewardList.h"

/// A reward that is for sale, for gems or through the store.
class ShopItem : public RewardItemData {
public:
    using RewardItemData::RewardItemData;
    ShopItem() = default;
    ShopItem(const ShopItem& item);  ///< Without what only its tab needs.

    void Describe(Fields& fields) override;

    // A unique item speaks for itself.
    std::string GetName() const override;
    std::string GetDescritpion() const override;

    bool ShowQuantity() const { return mQuantity > 0 && !IsUnique(); }
    bool IsOwned() const;
    bool IsUnlocked() const;         ///< False without an item.
    bool IsNonAvailableIAP() const;  ///< The store cannot sell it now, or has sold it for good.

    int mCost = 0;  ///< Gems
    bool mUseIAP = false;
    std::string mIapProductId;
    std::shared_ptr<RewardList> mRewardOverride;  ///< Announced in its place. It grants nothing.
    bool mPremium = false;
    std::shared_ptr<Template> mPrefabUIOverride;  ///< A `ShopItemUI`, in place of its tab's.
    bool mHideIfNoAds = false;

private:
    bool IsUnique() const { return mItemRef && mItemRef->Unique(); }
};

/// One tab of the shop.
class ShopData : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string localizedName() const;
    std::string description() const;  ///< In the player's language.

    std::string mName;  ///< A text, or "<key>" of the string tables.
    std::string mDescription;
    std::shared_ptr<Sprite> mTabIcon;
    std::vector<std::shared_ptr<ShopItem>> mItemList;
    std::shared_ptr<Template> mUIForItem;  ///< A `ShopItemUI`.
};
