/*
 * Answers what a reward shows and contains, and adapts reward lists to players who have no use for
 * energy. An entry's own name, description and icon take precedence over those of its item.
 * Adapting builds a new list and leaves the loaded asset untouched, though entries that pass
 * unchanged are shared with it.
 */
#include "core/items/RewardList.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/render/sprites/Sprite.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/localization/LocalizationManager.h"

namespace {

bool EnergyIsOfUse() {
    const UserData_Global* save = GameManager::GetUserdata();
    return save && !save->AdRemoverEnabled() && !GameManager::IsDemoMode() && AnalyticsHelper::IsEnergyEnabled();
}

std::shared_ptr<RewardItemData> GemReward(int gems) {
    // Without a manager or a gem item the reward has no item; its quantity then reads as 0 and
    // GrantReward passes it over.
    const GameItemManager* items = GameItemManager::GetInstance();
    return std::make_shared<RewardItemData>(items ? items->GetItemById(GameItemManager::GEM_ITEM_ID) : nullptr, gems);
}

}  // namespace

// The Asset part starts fresh instead of being copied. The item and icon are shared with the
// source, not duplicated.
RewardItemData::RewardItemData(const RewardItemData& data)
    : Asset(),
      mItemRef(data.mItemRef),
      mQuantity(data.mQuantity),
      mIsUnlock(data.mIsUnlock),
      mName(data.mName),
      mDescription(data.mDescription),
      mIcon(data.mIcon) {}

void RewardItemData::Describe(Fields& fields) {
    FIELD(mItemRef);
    FIELD(mQuantity);
    FIELD(mIsUnlock);
    FIELD(mName);
    FIELD(mDescription);
    FIELD(mIcon);
}

std::string RewardItemData::GetName() const {
    return mName.empty() && mItemRef ? mItemRef->localizedName() : LocalizationManager::LocalizeIfNeeded(mName);
}

std::string RewardItemData::GetDescritpion() const {
    return mDescription.empty() && mItemRef ? mItemRef->description()
                                            : LocalizationManager::LocalizeIfNeeded(mDescription);
}

std::shared_ptr<Sprite> RewardItemData::GetIcon() const {
    return !mIcon && mItemRef ? mItemRef->mIcon : mIcon;
}

std::string_view RewardItemData::GetItemId() const {
    return mItemRef ? mItemRef->mId : std::string_view();
}

// A unique item counts once whatever quantity its file states, and an entry without an item counts
// as none.
int RewardItemData::GetQuantity() const {
    if (!mItemRef)
        return 0;
    return mItemRef->Unique() ? 1 : mQuantity;
}

// The item's type decides, so the three checks below need both a ResourceItem and the matching id.
bool RewardItemData::ContainsResources() const {
    return dynamic_cast<const ResourceItem*>(mItemRef.get()) != nullptr;
}

bool RewardItemData::ContainsEnergy() const {
    return ContainsResources() && GetItemId() == GameItemManager::ENERGY_RESOURCE_ITEM_ID;
}

bool RewardItemData::ContainsGem() const {
    return ContainsResources() && GetItemId() == GameItemManager::GEM_ITEM_ID;
}

bool RewardItemData::ContainsPower() const {
    return ContainsResources() && GetItemId() == GameItemManager::POWER_RESOURCE_ITEM_ID;
}

std::shared_ptr<RewardList> RewardList::Named(std::string_view resource) {
    return resource.empty() ? nullptr : Resources::Load<RewardList>(resource);
}

void RewardList::Describe(Fields& fields) {
    FIELD(mItemList);
}

bool RewardList::ContainsCharacter() const {
    return std::ranges::any_of(mItemList, [](const auto& entry) {
        return entry && dynamic_cast<const CharacterItem*>(entry->mItemRef.get());
    });
}

RewardEntries RewardList::GetAdptedItemList() const {
    if (EnergyIsOfUse())
        return mItemList;
    RewardEntries adapted;
    int gems = 0;
    size_t gemPosition = 0;
    for (size_t i = 0; i < mItemList.size(); ++i) {
        const auto& entry = mItemList[i];
        if (!entry)
            continue;
        if (entry->ContainsEnergy()) {
            // Energy is turned into gems at ENERGY_TO_GEM_VALUE, but in a demo run it is dropped
            // without compensation.
            gems += GameManager::IsDemoMode() ? 0 : GameItemManager::ENERGY_TO_GEM_VALUE * entry->GetQuantity();
        } else if (entry->ContainsGem()) {
            gems += entry->mQuantity;
            // This is an index into the original list; the last gem entry sets it, and without one
            // the gems go to the front.
            gemPosition = i;
        } else if (AnalyticsHelper::IsEnergyEnabled() ||
                   entry->GetItemId() != GameItemManager::UNLMITED_ENERGY_ITEM_ID) {
            // Other rewards keep their order. The unlimited energy item is left out only when
            // energy is switched off altogether, not merely because the player has removed ads or
            // plays a demo.
            adapted.push_back(entry);
        }
    }
    // All gems become one entry. Outside a demo, 5 energy, 20 gems and a skin leave the skin alone
    // in the new list, and 25 gems are inserted at position 1, after it. The minimum is needed
    // because dropped entries can make the new list shorter than that position.
    if (gems > 0)
        adapted.insert(adapted.begin() + std::min(gemPosition, adapted.size()), GemReward(gems));
    return adapted;
}
