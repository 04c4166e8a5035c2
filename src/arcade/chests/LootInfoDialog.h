/*
 * Declares a dialog whose title tells how many rewards a type of chest gives.
 */
#pragma once

#include "core/items/GameItem.h"
#include "ui/dialogs/Dialog.h"

class Text;

/// Says what a chest holds.
class LootInfoDialog : public Dialog {
public:
    using Dialog::Show;

    void Show(ChestItem::eChestType type);

    void Describe(Fields& fields) override;

private:
    Ref<Text> mTitle;
};
