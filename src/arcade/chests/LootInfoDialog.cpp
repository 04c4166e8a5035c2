/*
 * Puts the number of rewards that a type of chest gives into the title and shows the dialog.
 */
#include "arcade/chests/LootInfoDialog.h"

#include "core/progress/Tuning.h"
#include "engine/scene/Describe.h"
#include "ui/SetContent.h"
#include "ui/localization/LocalizationManager.h"

REGISTER_COMPONENT(LootInfoDialog);

void LootInfoDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mTitle);
}

void LootInfoDialog::Show(ChestItem::eChestType type) {
    // Any type but GOLD gets the free chest's count.
    const int rewards = type == ChestItem::eChestType::GOLD ? Tuning::CONST_REWARD_CHEST_ITEM_COUNT
                                                            : Tuning::CONST_REWARD_FREE_CHEST_ITEM_COUNT;
    // Set before Show, so the dialog opens with the right number.
    SetContent(mTitle, LocalizationManager::Format(Localization::Strings::loot_info_title, rewards));
    Show();
}
