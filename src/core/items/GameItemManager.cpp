/*
 * Looks items up by id and puts the rules for owning, unlocking, equipping and rewarding in front
 * of the inventory, which itself lives in the player save. Changes to counts go mostly through
 * GameManager::UpdateInventory, while skins are handed to mSkinManager. The entry for power is
 * cached between calls, so ResetCache has to run whenever the save is replaced.
 */
#include "core/items/GameItemManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Surviving.h"
#include "core/items/RewardList.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Describe.h"

namespace {

/// Made if it is missing. Null without a save or an id.
UserData_InventoryItem* EntryOf(std::string_view itemId) {
    UserData_Global* save = GameManager::GetUserdata();
    return save && !itemId.empty() ? &save->GetInventoryItemOrCreate(itemId) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(GameItemManager);

void GameItemManager::Describe(Fields& fields) {
    FIELD(mGameItems);
    FIELD(mSkinManager);
}

void GameItemManager::OnCreate() {
    if (BecomeSurvivingInstance(*this, sInstance))
        LoadList();
}

void GameItemManager::LoadList() {
    // An empty catalogue stands in for a missing one, so that the loops over mGameItems need no
    // null check.
    if (!mGameItems)
        mGameItems = std::make_shared<GameItemList>();
    for (const auto& item : mGameItems->mItemList)
        mItemsByKey.emplace(item->mId, item);
}

std::shared_ptr<GameItem> GameItemManager::GetItemById(std::string_view id) const {
    const auto found = mItemsByKey.find(id);
    return found != mItemsByKey.end() ? found->second : nullptr;
}

void GameItemManager::SetDefaultPlayerInventory() {
    mSkinManager.SetDefault();
    for (const auto& item : mGameItems->mItemList) {
        const auto* skin = dynamic_cast<const CharacterItem*>(item.get());
        // Owning comes first: a skin with both flags is given to the player and gets no separate
        // unlock.
        if (skin && skin->mOwnByDefault)
            GameManager::UpdateInventory(skin->mId, 1, true, false);
        else if (skin && skin->mUnlockByDefault)
            Unlock(skin);
    }
}

// An entry alone does not mean ownership, since unlocking a skin or merely asking about an item
// creates one with no count.
bool GameItemManager::IsOwned(const GameItem* item) {
    const UserData_InventoryItem* entry = item ? EntryOf(item->mId) : nullptr;
    return entry && entry->mCount > 0;
}

bool GameItemManager::IsUnlocked(const GameItem* item) {
    // The cast gives null for a null item as well as for anything that is not a skin, and both
    // count as unlocked.
    const auto* skin = dynamic_cast<const CharacterItem*>(item);
    if (!skin || skin->mUnlockByDefault)
        return true;
    const UserData_InventoryItem* entry = EntryOf(skin->mId);
    return entry && entry->mUnlocked;
}

void GameItemManager::Unlock(const GameItem* item) {
    UserData_Global* save = GameManager::GetUserdata();
    if (!item || !save)
        return;
    // An area is unlocked in the save itself and gets no inventory entry here. Other items have
    // their entry marked, with the count left alone, so an unlocked skin still has to be acquired.
    if (const auto* area = dynamic_cast<const AreaUnlockItem*>(item)) {
        if (!area->mAreaId.empty())
            save->UnlockArea(area->mAreaId, false);
    } else if (UserData_InventoryItem* entry = EntryOf(item->mId)) {
        entry->mUnlocked = true;
        GameManager::UpdateInventory(entry, false);
    }
}

bool GameItemManager::IsEquiped(const GameItem* item) const {
    // Compares addresses, not ids: another object with the same id is not the equipped one.
    return item && item == mSkinManager.SelectedCharacter().get();
}

void GameItemManager::Equip(const std::shared_ptr<GameItem>& item, bool save) {
    if (auto skin = std::dynamic_pointer_cast<CharacterItem>(item))
        mSkinManager.SetCurrentSkin(std::move(skin), save);
}

int GameItemManager::GetItemAmount(std::string_view itemId) {
    const UserData_Global* save = GameManager::GetUserdata();
    return save && !itemId.empty() ? save->GetInventoryItemCount(itemId) : 0;
}

void GameItemManager::ConsumeInventoryItem(std::string_view itemId) {
    GameManager::UpdateInventory(itemId, -1, false, true);
}

void GameItemManager::GrantReward(const RewardList* rewards) {
    if (!rewards)
        return;
    // The adapted list is used, so a player for whom energy is useless receives gems in its place.
    // Entries can be null there, or have no item.
    for (const auto& entry : rewards->GetAdptedItemList()) {
        if (!entry || !entry->mItemRef)
            continue;
        if (entry->mIsUnlock)
            Unlock(entry->mItemRef.get());
        else
            GameManager::UpdateInventory(entry->GetItemId(), entry->GetQuantity(), entry->mItemRef->Unique(), false);
    }
    // One request covers the whole list, which is why the updates above pass false for saving.
    GameManager::SaveUserData(false, true);
}

int GameItemManager::UpdateChestAmountInInventory(int amount, int maxAmount) {
    const int held = GetItemAmount(REWARD_CHEST_ITEM_ID);
    // A full stock refuses additions and an empty one refuses removals; neither asks for a save.
    if (amount > 0 ? held >= maxAmount : held <= 0)
        return 0;
    // With 4 chests held, a maximum of 5 and an amount of 3, only 1 is added and answered.
    if (amount > 0)
        amount = std::min(amount, maxAmount - held);
    GameManager::UpdateInventory(REWARD_CHEST_ITEM_ID, amount, false, true);
    return amount;
}

UserData_InventoryItem* GameItemManager::PowerEntry() {
    // A failed lookup is not remembered, so the next call tries again once there is a save.
    if (!mPowerResourceItem)
        mPowerResourceItem = EntryOf(POWER_RESOURCE_ITEM_ID);
    return mPowerResourceItem;
}

int GameItemManager::GetPowerResourceCount() {
    const UserData_InventoryItem* power = PowerEntry();
    return power ? power->mCount : 0;
}

int GameItemManager::ModifyPowerResourceCount(int delta, bool saveOnCloudNow) {
    UserData_InventoryItem* power = PowerEntry();
    if (!power)
        return 0;
    // The count is changed directly in the entry, and the call below then has it saved. A delta of
    // -5 on a count of 3 leaves 0.
    power->mCount = std::max(0, power->mCount + delta);
    GameManager::UpdateInventory(power, saveOnCloudNow);
    return power->mCount;
}

void GameItemManager::ConvertPowerToGems() {
    // The cap keeps the product below within an int: at most 39,045,157 units are converted at
    // once, worth 2,147,483,635 gems. Power beyond that stays in the inventory.
    const int held = std::min(GetItemAmount(POWER_RESOURCE_ITEM_ID), INT32_MAX / POWER_TO_GEM_VALUE);
    if (held <= 0)
        return;
    ModifyPowerResourceCount(-held, false);
    // The save needs no null check here, because without one the amount held is 0 and the method
    // has already returned.
    GameManager::GetUserdata()->ModifyCurrencyAmount(held * POWER_TO_GEM_VALUE, false, false);
}

void GameItemManager::ResetCache() {
    if (sInstance)
        sInstance->mPowerResourceItem = nullptr;
}
