/*
 * Holds the bonuses picked before a run in a static list, which does not depend on one manager's
 * life, and turns them into active behaviors when Init is called. Init indexes the behaviors by
 * kind and hands the choice to SelectForRun, which pays for it. During the run, events reach the
 * selected behaviors through Tell, or through Offer where the answer matters; Offer gathers the
 * kinds that were used up and reports them together.
 */
#include "arcade/bonuses/ArcadeBonusesManager.h"

#include "core/items/GameItemManager.h"
#include "engine/scene/Describe.h"
#include "services/achievements/VantrelAchievements.h"

namespace {

bool IsOwned(const ArcadeBonusItem* item) {
    return item && GameItemManager::GetItemAmount(item->mId) > 0;
}

}  // namespace

void ArcadeBonusesManager::Describe(Fields& fields) {
    FIELD(mAllBonusesBehaviorList);
}

// The item's flag must be set before the call. Choosing an item twice adds it once, and an item
// that is not owned changes nothing.
void ArcadeBonusesManager::SelectBonusForNextRun(const std::shared_ptr<ArcadeBonusItem>& item) {
    if (!IsOwned(item.get()))
        return;
    if (!item->isSelected())
        std::erase(sSelectedBonusItemList, item);
    else if (std::ranges::find(sSelectedBonusItemList, item) == sSelectedBonusItemList.end())
        sSelectedBonusItemList.push_back(item);
}

void ArcadeBonusesManager::ResetProcessState() {
    sSelectedBonusItemList.clear();
}

void ArcadeBonusesManager::Init() {
    mAllBonusesBehaviorArray = {};
    for (ArcadeBonusBehavior* behavior : mAllBonusesBehaviorList)
        if (behavior && behavior->mBehaviorType < eArcadeBonus::COUNT)
            mAllBonusesBehaviorArray[static_cast<size_t>(behavior->mBehaviorType)] = behavior;
    // The exchange empties the choice, so it counts for one run only.
    SelectForRun(std::exchange(sSelectedBonusItemList, {}));
}

ArcadeBonusBehavior* ArcadeBonusesManager::BehaviorOf(eArcadeBonus kind) const {
    return kind < eArcadeBonus::COUNT ? mAllBonusesBehaviorArray[static_cast<size_t>(kind)].Get() : nullptr;
}

void ArcadeBonusesManager::SelectForRun(const Items& bonusList) {
    // Must come before the clear, because Tell goes through the list that is about to be emptied.
    Tell(&ArcadeBonusBehavior::ResetBonus);
    mRunSelectedBonusBehaviors.clear();
    for (const auto& item : bonusList) {
        // Ownership is checked for each entry as stock is spent: with one item held but listed
        // twice, the second entry is skipped. An item whose kind has no behavior is not charged.
        if (!IsOwned(item.get()) || !BehaviorOf(item->mBonus))
            continue;
        mRunSelectedBonusBehaviors.emplace_back(BehaviorOf(item->mBonus));
        GameItemManager::ConsumeInventoryItem(item->mId);
    }
}

ArcadeBonusesManager::Kinds ArcadeBonusesManager::GetSelectedBonuses() const {
    Kinds kinds;
    for (const ArcadeBonusBehavior* behavior : mRunSelectedBonusBehaviors)
        if (behavior)
            kinds.push_back(behavior->mBehaviorType);
    return kinds;
}

void ArcadeBonusesManager::Tell(void (ArcadeBonusBehavior::*hook)()) {
    for (ArcadeBonusBehavior* behavior : mRunSelectedBonusBehaviors)
        if (behavior)
            (behavior->*hook)();
}

void ArcadeBonusesManager::Offer(bool (ArcadeBonusBehavior::*hook)()) {
    for (ArcadeBonusBehavior* behavior : mRunSelectedBonusBehaviors)
        if (behavior && (behavior->*hook)())
            mConsumedBonuses.push_back(behavior->mBehaviorType);
    CallBonusConsumedCallbackIfNeeded();
}

// An event that used nothing up gives no achievement and no callback. The list is cleared
// afterwards, so the next event reports only its own kinds.
void ArcadeBonusesManager::CallBonusConsumedCallbackIfNeeded() {
    if (mConsumedBonuses.empty())
        return;
    VantrelAchievements::SetAchievement(VantrelAchievements::sAch_POWER_USED);
    if (mOnBonusesConsumedCallback)
        mOnBonusesConsumedCallback(mConsumedBonuses);
    mConsumedBonuses.clear();
}
