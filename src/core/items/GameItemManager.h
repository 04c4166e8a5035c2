#pragma once

#include <map>

#include "core/items/GameItem.h"
#include "core/items/SkinManager.h"
#include "core/userdata/UserDataFwd.h"
#include "engine/scene/Component.h"

class RewardList;

/// The item catalogue, and the front of the player's inventory. It lives for the whole run. An item may be null.
class GameItemManager : public Component {
public:
    static constexpr const char* GEM_ITEM_ID = "obj_GemResource";
    static constexpr const char* POWER_RESOURCE_ITEM_ID = "obj_PowerResource";
    static constexpr const char* ENERGY_RESOURCE_ITEM_ID = "obj_EnergyResource";
    static constexpr const char* REWARD_CHEST_ITEM_ID = "obj_RewardChest";
    static constexpr const char* UNLMITED_ENERGY_ITEM_ID = "obj_UnlimitedEnergyItem";
    static constexpr int ENERGY_TO_GEM_VALUE = 1;
    static constexpr int POWER_TO_GEM_VALUE = 55;

    static inline Ref<GameItemManager> sInstance;
    static GameItemManager* GetInstance() { return sInstance; }
    static SkinManager* GetSkinManager() { return sInstance ? &sInstance->mSkinManager : nullptr; }

    void Describe(Fields& fields) override;
    void OnCreate() override;

    std::shared_ptr<GameItem> GetItemById(std::string_view id) const;
    bool IsAvailable(std::string_view itemId) const { return mItemsByKey.contains(itemId); }

    // The two questions leave an empty entry in the inventory for an item that had none.
    static bool IsOwned(const GameItem* item);
    static bool IsUnlocked(const GameItem* item);  ///< Only a skin can be locked.
    static void Unlock(const GameItem* item);
    bool IsEquiped(const GameItem* item) const;
    void Equip(const std::shared_ptr<GameItem>& item, bool save);  ///< Only a skin can be equipped.

    static int GetItemAmount(std::string_view itemId);
    static void ConsumeInventoryItem(std::string_view itemId);
    static void GrantReward(const RewardList* rewards);
    /// Adds no more than fit under `maxAmount`. Answers the change.
    static int UpdateChestAmountInInventory(int amount, int maxAmount);

    int GetPowerResourceCount();
    int ModifyPowerResourceCount(int delta, bool saveOnCloudNow);  ///< Answers the new count, which stops at 0.

    // For the game manager, when it replaces the save.
    void SetDefaultPlayerInventory();
    void ConvertPowerToGems();
    static void ResetCache();

    std::shared_ptr<GameItemList> mGameItems;
    SkinManager mSkinManager;

private:
    void LoadList();
    UserData_InventoryItem* PowerEntry();

    std::map<std::string, std::shared_ptr<GameItem>, std::less<>> mItemsByKey;
    Ref<UserData_InventoryItem> mPowerResourceItem;
};
