/*
 * Sells the opening of lost chests for gems, or lets the player give them up. Show copies their
 * number from the arcade record and derives the price from it. Paying leads to OpenLostChests,
 * which clears the record and passes the rewards to the chest dialog; LeaveIt clears the record
 * too, but runs the caller's callback instead.
 */
#include "arcade/chests/LostRewardChestDialog.h"

#include "arcade/ArcadeRecord.h"
#include "engine/scene/Describe.h"
#include "ui/SetContent.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"

REGISTER_COMPONENT(LostRewardChestDialog);

namespace {

// Null without an item manager, or when the item under that id is not a ChestItem.
std::shared_ptr<ChestItem> RewardChest() {
    const GameItemManager* items = GameItemManager::sInstance;
    return std::dynamic_pointer_cast<ChestItem>(items ? items->GetItemById(GameItemManager::REWARD_CHEST_ITEM_ID)
                                                      : nullptr);
}

void ForgetLostChests() {
    if (UserData_Arcade* record = ArcadeRecord())
        record->ResetLostChestAmount();
}

}  // namespace

void LostRewardChestDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mTitle);
    FIELD(mCostText);
    OPERATION(LeaveIt);
    OPERATION(TryOpenLostChests);
}

int LostRewardChestDialog::Price() const {
    return mLostChestAmount * GameManager::CONST_REWARD_CHEST_OPEN_COST;
}

void LostRewardChestDialog::Show(std::function<void()> leaveCallback) {
    mLeaveCallback = std::move(leaveCallback);
    mLostChestAmount = ArcadeRecord() ? ArcadeRecord()->mLostChestAmount : 0;
    SetContent(mTitle, LocalizationManager::GetString(Localization::Strings::arcade_new_chest_no_more_space));
    SetContent(mCostText, Price());
    if (Dialogs::sInstance)
        Dialogs::sInstance->ShowHideCurrencyPanel(true, true);
    Show();
}

void LostRewardChestDialog::Close(bool instant, bool playAudio, bool isForced) {
    // A Close while the dialog is not shown leaves the currency panel alone.
    if (IsShown() && Dialogs::sInstance)
        Dialogs::sInstance->ShowHideCurrencyPanel(false, false);
    Dialog::Close(instant, playAudio, isForced);
}

void LostRewardChestDialog::LeaveIt() {
    ForgetLostChests();
    Close();
    // The callback is taken out before it runs, so it runs once at most and may show this dialog
    // again with a new one.
    if (const auto leave = std::exchange(mLeaveCallback, {}))
        leave();
}

void LostRewardChestDialog::TryOpenLostChests() {
    // The chest is looked up before the payment, so no gems are asked for when there is nothing to
    // open.
    if (IsShown() && RewardChest())
        GameManager::PayGemsForAction(Price(), [this] { OpenLostChests(); });
}

void LostRewardChestDialog::OpenLostChests() {
    const std::shared_ptr<ChestItem> chest = RewardChest();
    if (!chest)
        return;
    ForgetLostChests();
    // All chests are opened as one: 3 lost chests ask for three times the rewards of one. The
    // count becomes 0 in the same step.
    auto rewards = chest->OpenChest(std::exchange(mLostChestAmount, 0) * GameManager::CONST_REWARD_CHEST_ITEM_COUNT);
    if (Dialogs::sInstance)
        Dialogs::sInstance->CreateAndShowChestOpenDialog(ChestItem::eChestType::GOLD, std::move(rewards));
    Close();
}
