// The entry points of the arcade's bonus and chest dialogs.

#include "arcade/chests/ChestOpenDialog.h"
#include "arcade/chests/LootInfoDialog.h"
#include "arcade/chests/LostRewardChestDialog.h"
#include "arcade/chests/UnlockChestDialog.h"
#include "arcade/launch/BuyBonusDialog.h"
#include "ui/dialogs/Dialogs.h"

// As in the functions below, `Create` gets the member that belongs to the dialog, and `Show` runs
// only when a pointer comes back. A null `item` ends the call before `Create` is reached, so no
// dialog is made for it.
void Dialogs::CreateAndShowBuyBonuslDialog(std::shared_ptr<ArcadeBonusItem> item, int amount, int price,
                                           Action onBonusBought) {
    if (auto* dialog = item ? Create<BuyBonusDialog>(mBuyBonusDialog) : nullptr)
        dialog->Show(std::move(item), amount, price, std::move(onBonusBought));
}

void Dialogs::CreateAndShowChestDialog(bool autoOpen) {
    if (auto* dialog = Create<UnlockChestDialog>(mUnlockChestDialog))
        dialog->Show(autoOpen);
}

void Dialogs::CreateAndShowLostRewardChestDialog(Action leaveCallback) {
    // When `Create` gives null, `leaveCallback` is dropped here without being called, so a caller
    // must not count on it to carry on.
    if (auto* dialog = Create<LostRewardChestDialog>(mLostRewardChestDialog))
        dialog->Show(std::move(leaveCallback));
}

void Dialogs::CreateAndShowChestOpenDialog(ChestItem::eChestType type, RewardEntries rewards) {
    if (auto* dialog = Create<ChestOpenDialog>(mRewardChestOpenDialog))
        dialog->Show(type, std::move(rewards));
}

void Dialogs::CreateAndShowChestLootInfoDialog(ChestItem::eChestType type) {
    // This dialog alone names a `SceneObjectFate`; the other calls here take the default of
    // `Create`.
    if (auto* dialog = Create<LootInfoDialog>(mChestLootInfoDialog, SceneObjectFate::Survives))
        dialog->Show(type);
}
