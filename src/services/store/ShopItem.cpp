/*
 * Answers what the shop asks about an entry. Unique entries take their texts from their item and
 * the others from RewardItemData, while entries sold through the store ask PurchaseListener, whose
 * first use starts the store.
 */
#include "services/store/ShopItem.h"

#include "core/items/GameItemManager.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Template.h"
#include "services/store/PurchaseListener.h"
#include "ui/localization/LocalizationManager.h"

// Lists its fields by hand, so a new one has to be added here or copies lose it. PurchaseListener
// announces such a copy.
ShopItem::ShopItem(const ShopItem& item)
    : RewardItemData(item),
      mCost(item.mCost),
      mUseIAP(item.mUseIAP),
      mIapProductId(item.mIapProductId),
      mRewardOverride(item.mRewardOverride),
      mPremium(item.mPremium) {}

void ShopItem::Describe(Fields& fields) {
    RewardItemData::Describe(fields);
    FIELD(mCost);
    FIELD(mUseIAP);
    FIELD(mIapProductId);
    FIELD(mRewardOverride);
    FIELD(mPremium);
    FIELD(mPrefabUIOverride);
    FIELD(mHideIfNoAds);
}

std::string ShopItem::GetName() const {
    return IsUnique() ? mItemRef->localizedName() : RewardItemData::GetName();
}

std::string ShopItem::GetDescritpion() const {
    return IsUnique() ? mItemRef->description() : RewardItemData::GetDescritpion();
}

// False for an item that is not unique, however many the player has.
bool ShopItem::IsOwned() const {
    return IsUnique() && GameItemManager::IsOwned(mItemRef.get());
}

bool ShopItem::IsUnlocked() const {
    return mItemRef && GameItemManager::IsUnlocked(mItemRef.get());
}

bool ShopItem::IsNonAvailableIAP() const {
    if (!mUseIAP)
        return false;
    const PurchaseListener& store = PurchaseListener::Instance();
    // Before the store is ready the first test already makes this true. A consumable stays
    // available after it was bought, since only non-consumables count in the second.
    return !store.IsAvailableToPurchase(mIapProductId) || store.HasTransactionForNonConsumableItem(mIapProductId);
}

void ShopData::Describe(Fields& fields) {
    FIELD(mName);
    FIELD(mDescription);
    FIELD(mTabIcon);
    FIELD(mItemList);
    FIELD(mUIForItem);
}

std::string ShopData::localizedName() const {
    return LocalizationManager::LocalizeIfNeeded(mName);
}

std::string ShopData::description() const {
    return LocalizationManager::LocalizeIfNeeded(mDescription);
}
