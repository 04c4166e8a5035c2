/*
 * Describes the fields that item files carry, words an item's name and count for display, and
 * draws the contents of chests. Each derived type lists its parent's fields before its own.
 * Opening a chest changes the player's inventory through GameManager, one draw at a time, and asks
 * for a save once at the end. The catalogue is checked as it is read, because ids are also the
 * keys of the inventory.
 */
#include "core/items/GameItem.h"

#include <set>

#include "core/GameManager.h"
#include "core/items/RewardList.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Template.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/tutorials/DialogSystemData.h"

REGISTER_ASSET(ResourceItem);
REGISTER_ASSET(ArcadeBonusItem);
REGISTER_ASSET(ChestItem);
REGISTER_ASSET(CharacterItem);
REGISTER_ASSET(AreaUnlockItem);

void GameItem::Describe(Fields& fields) {
    FIELD(mId);
    FIELD(mName);
    FIELD(mCountedName);
    FIELD(mDescription);
    FIELD(mIcon);
}

std::string GameItem::localizedName() const {
    return LocalizationManager::LocalizeIfNeeded(mName);
}

std::string GameItem::CountedName(int count) const {
    if (mCountedName.empty())
        return fmt::format("{} {}", count, localizedName());
    return LocalizationManager::FillSlots(LocalizationManager::LocalizeIfNeeded(mCountedName), {std::to_string(count)});
}

std::string GameItem::description() const {
    return LocalizationManager::LocalizeIfNeeded(mDescription);
}

// Null fails both casts, so it is answered "Object", as are chests, bonuses and area unlocks.
std::string_view GameItem::GetStringType(const GameItem* item) {
    if (dynamic_cast<const CharacterItem*>(item))
        return "Character";
    return dynamic_cast<const ResourceItem*>(item) ? "Resource" : "Object";
}

void ResourceItem::Describe(Fields& fields) {
    GameItem::Describe(fields);
    FIELD(mAlternativeIcon);
    FIELD(mResourcetypeId);
}

void ArcadeBonusItem::Describe(Fields& fields) {
    GameItem::Describe(fields);
    FIELD(mBonus);
}

void ChestItem::Describe(Fields& fields) {
    GameItem::Describe(fields);
    FIELD(mPickArray);
}

RewardEntries ChestItem::OpenChest(int count) const {
    constexpr size_t PICKS_DRAWN_FROM = 3;
    std::vector<std::shared_ptr<GameItem>> picks = mPickArray;
    // The resize cuts a longer list and pads a shorter one with nulls, which the next line removes
    // along with empty slots. With five picks of which the second is null, the first and third
    // remain; the fourth does not move up.
    picks.resize(PICKS_DRAWN_FROM);
    std::erase(picks, nullptr);

    RewardEntries rewards;
    for (int i = 0; i < count && !picks.empty(); ++i) {
        // A drawn item stays among the picks, so one chest can give the same item more than once.
        const auto& item = picks[Random().Range(0, static_cast<int>(picks.size()))];
        rewards.push_back(std::make_shared<RewardItemData>(item, 1));
        GameManager::UpdateInventory(item->mId, 1, item->Unique(), false);
    }
    GameManager::SaveUserData(false, true);
    return rewards;
}

void MapItem::Describe(Fields& fields) {
    GameItem::Describe(fields);
    FIELD(mMapSprite);
}

void CharacterItem::Describe(Fields& fields) {
    MapItem::Describe(fields);
    FIELD(mDialogdata);
    FIELD(mOwnByDefault);
    FIELD(mUnlockByDefault);
    FIELD(mPlayerPrefab);
}

void AreaUnlockItem::Describe(Fields& fields) {
    MapItem::Describe(fields);
    FIELD(mAreaId);
}

void GameItemList::Describe(Fields& fields) {
    FIELD(mItemList);
}

void GameItemList::Read(const DataValue& data) {
    // The base class must fill mItemList first. The set holds views into the ids of those items,
    // which stay alive and unchanged during the loop.
    Asset::Read(data);
    std::set<std::string_view> ids;
    for (const auto& item : mItemList)
        if (!item || !ids.insert(item->mId).second)
            data.Fail("every entry must be an item with an id of its own");
}
