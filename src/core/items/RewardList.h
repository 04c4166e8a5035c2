#pragma once

#include "core/items/GameItem.h"
#include "engine/math/Math.h"

/// One reward: some units of an item, or its unlocking.
class RewardItemData : public Asset {
public:
    RewardItemData() = default;
    RewardItemData(std::shared_ptr<GameItem> item, int quantity) : mItemRef(std::move(item)), mQuantity(quantity) {}
    RewardItemData(const RewardItemData& data);  ///< The copy is not on its way to a counter.

    void Describe(Fields& fields) override;

    // The entry's own, or else the item's. Texts are in the player's language.
    virtual std::string GetName() const;
    virtual std::string GetDescritpion() const;
    std::shared_ptr<Sprite> GetIcon() const;

    std::string_view GetItemId() const;  ///< Empty without an item.
    int GetQuantity() const;             ///< 1 of a unique item; 0 without one.
    bool ContainsResources() const;
    bool ContainsEnergy() const;
    bool ContainsGem() const;
    bool ContainsPower() const;

    std::shared_ptr<GameItem> mItemRef;
    int mQuantity = 0;
    bool mIsUnlock = false;  ///< It unlocks the item, and gives none.
    std::string mName;
    std::string mDescription;
    std::shared_ptr<Sprite> mIcon;

    // Its flight to a counter, for the screens that show it.
    Vec3 mUIDest{};
    bool mMoveToUI = false;
};

using RewardEntries = std::vector<std::shared_ptr<RewardItemData>>;

/// Rewards that are given together.
class RewardList : public Asset {
public:
    static std::shared_ptr<RewardList> Named(std::string_view resource);  ///< Null for an empty name.

    void Describe(Fields& fields) override;

    bool ContainsCharacter() const;
    /// The entries to show and to grant. For a player who has no use for energy, it comes as gems.
    RewardEntries GetAdptedItemList() const;

    RewardEntries mItemList;
};
