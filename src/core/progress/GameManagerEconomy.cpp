// Energy, gems and the inventory.
#include <algorithm>

#include "core/Dates.h"
#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "core/userdata/UserData_Global.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/store/PurchaseListener.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/messages/Toaster.h"

namespace {

constexpr int SECONDS_PER_POINT = GameManager::CONST_ENERGY_RENEWAL_DELAY_IN_SECONDS;

// Fails without a save or with too few gems, and then opens the gem shop if the dialogs exist. On
// success the callers save, once what was paid for has been granted.
bool TakeGems(int price) {
    UserData_Global* save = GameManager::GetUserdata();
    if (!save || save->GetUserCurrencyAmount() < price) {
        if (Dialogs::sInstance)
            Dialogs::sInstance->OpenGemsShop();
        return false;
    }
    save->ModifyCurrencyAmount(-price, false, false);
    return true;
}

bool ChangeCount(UserData_InventoryItem& item, int delta, bool isUnique) {
    // The sum is made in 64 bits and then clamped, so 3 - 5 gives 0 and a count near INT32_MAX
    // cannot wrap around.
    const auto count = static_cast<int>(std::clamp<int64_t>(int64_t{item.mCount} + delta, 0, INT32_MAX));
    // A unique item that is already held refuses another: 1 + 1 gives 2 and fails, while 1 - 1
    // gives 0 and goes through.
    if (isUnique && count > 0 && item.mCount > 0)
        return false;
    item.mCount = isUnique ? std::min(count, 1) : count;
    // An item stays unlocked when its count falls back to 0.
    item.mUnlocked |= count > 0;
    return true;
}

}  // namespace

int64_t GameManager::GetDeltaLastConsumeInSeconds() {
    return sInstance ? SecondsSince(GetUserdata()->mLastConsumeTimestampSeconds) : 0;
}

void GameManager::RefillUserEnergy() {
    UserData_Global* save = GetUserdata();
    if (!save || save->GetUserEnergy() >= CONST_MAX_ENERGY)
        return;
    const int64_t waited = GetDeltaLastConsumeInSeconds();
    // The limit is 5 * 1200 = 6000 seconds. A wait of exactly 6000 takes the branch below, which
    // also gives 5 points.
    if (waited > CONST_MAX_ENERGY * SECONDS_PER_POINT) {
        if (save->IncreaseEnergyValue(CONST_MAX_ENERGY, false))
            SaveUserData(false, true);
    } else if (const int points = static_cast<int>(waited / SECONDS_PER_POINT); points > 0) {
        // The stamp moves by whole points only, so the rest of the wait counts toward the next
        // one. After 3000 seconds, 2 points are given, the stamp moves by 2400 and 600 seconds
        // remain.
        save->mLastConsumeTimestampSeconds += points * SECONDS_PER_POINT;
        save->IncreaseEnergyValue(points, false);
        SaveUserData(false, false);
    }
}

std::chrono::seconds GameManager::GetRemainingTimeBeforeFullEnergy() {
    const int64_t missing = sInstance ? int64_t{CONST_MAX_ENERGY} - GetUserdata()->GetUserEnergy() : 0;
    // With 3 of 5 points and 500 seconds waited, 2 * 1200 - 500 = 1900 seconds remain. A wait
    // longer than needed gives 0 instead of a negative time.
    return std::chrono::seconds(std::max<int64_t>(0, missing * SECONDS_PER_POINT - GetDeltaLastConsumeInSeconds()));
}

bool GameManager::BuyEnergyRefill() {
    UserData_Global* save = GetUserdata();
    if (!save || save->GetUserEnergy() >= CONST_MAX_ENERGY)
        return false;
    // God mode is asked first, so that no gems are taken in it.
    if (!IsGodMode() && !TakeGems(CONST_ENERGY_REFILL_COST))
        return false;
    save->IncreaseEnergyValue(CONST_MAX_ENERGY, false);
    if (!IsGodMode())
        AnalyticsHelper::EnergyRefillWithGems();
    SaveUserData(false, true);
    return true;
}

void GameManager::PayGemsForAction(int price, const Action& callback) {
    if (!TakeGems(price))
        return;
    // The callback runs before the save, so one save covers both the price and what the callback
    // changed.
    if (callback)
        callback();
    SaveUserData(false, true);
}

void GameManager::ConsumeNoAdsAndEnergyItem() {
    PurchaseListener::Instance().ConsumeNoAdsAndEnergyItem();
    Toaster::Toast("No Ads & Energy item consumed!", false, true, false, {}, 0);
}

bool GameManager::UpdateInventory(std::string_view itemid, int deltaCount, bool isUnique, bool saveAfterUpdate) {
    UserData_Global* save = GetUserdata();
    if (!save || deltaCount == 0 || itemid.empty())
        return false;
    // Gems and energy go to counters of the save and ignore `isUnique`. Any other id gets an
    // inventory entry, and a refused change returns before the save.
    if (itemid == GameItemManager::GEM_ITEM_ID)
        save->ModifyCurrencyAmount(deltaCount, false, true);
    else if (itemid == GameItemManager::ENERGY_RESOURCE_ITEM_ID)
        save->IncreaseEnergyValue(deltaCount, true);
    else if (!ChangeCount(save->GetInventoryItemOrCreate(itemid), deltaCount, isUnique))
        return false;
    if (saveAfterUpdate)
        SaveUserData(false, true);
    return true;
}

bool GameManager::UpdateInventory(const UserData_InventoryItem* item, bool saveOnCloudNow) {
    if (!item)
        return false;
    if (saveOnCloudNow)
        SaveUserData_ForceNextCloudSave();
    SaveUserData(false, true);
    return true;
}

void GameManager::RemoveFromInventory(std::string_view itemid) {
    UserData_Global* save = GetUserdata();
    if (!save)
        return;
    const UserData_InventoryItem* entry = &save->GetInventoryItemOrCreate(itemid);
    if (!entry->mJustCreated)
        SaveUserData(false, true);
    // The entry is matched by its address, not by its id.
    std::erase_if(save->mInventory, [entry](const auto& item) { return item.get() == entry; });
}

void GameManager::SetEquiped(std::string_view itemid, bool equiped, bool saveAfterUpdate) {
    if (UserData_Global* save = GetUserdata())
        save->GetInventoryItemOrCreate(itemid).mEquipped = equiped;
    // Without `saveAfterUpdate` the flag waits for a later save, as in a change of skin.
    if (saveAfterUpdate)
        SaveUserData(false, true);
}
