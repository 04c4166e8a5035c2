/*
 * Shows one bonus as ticked, owned or missing, and turns a click into a change of the tick or an
 * offer to buy. The tick lives in the item itself, so icons of the same item share it. Each
 * refresh reports the item to the callback, if one is set, and then redraws.
 */
#include "arcade/launch/GameBonusIcon.h"

#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "engine/scene/Describe.h"
#include "ui/SetContent.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(GameBonusIcon);

namespace {

constexpr int PACK_SIZE = 3;

}  // namespace

void GameBonusIcon::Describe(Fields& fields) {
    FIELD(mGameItem);
    FIELD(mImage);
    FIELD(mSelectedImage);
    FIELD(mCheckMark);
    FIELD(mAdd);
    FIELD(mCountText);
    OPERATION(OnClick);
}

void GameBonusIcon::OnEnable() {
    if (mGameItem)
        SetContent(mImage, mGameItem->mIcon);
    UpdateContentAndSelect();
}

int GameBonusIcon::Amount() const {
    return mGameItem ? GameItemManager::GetItemAmount(mGameItem->mId) : 0;
}

void GameBonusIcon::UpdateContentAndSelect() {
    if (!mGameItem)
        return;
    // Turns an unset choice into a ticked one, and keeps a choice already made.
    mGameItem->mSelected = mGameItem->mSelected.value_or(true);
    if (mOnSelectedCallback)
        mOnSelectedCallback(mGameItem);
    UpdateContent(mGameItem->isSelected());
}

void GameBonusIcon::UpdateContent(bool select) {
    const bool isOwned = Amount() > 0;
    SetContent(mCountText, isOwned ? std::to_string(Amount()) : "+");
    // With 3 owned, a ticked icon shows the check mark and an unticked one the number 3; with none
    // owned only the add picture is left of these.
    SetShown(mSelectedImage, isOwned && select);
    SetShown(mCheckMark, isOwned && select);
    SetShown(mCountText, isOwned && !select);
    SetShown(mAdd, !isOwned);
}

void GameBonusIcon::OnClick() {
    // The amount is 0 without an item, so the item exists wherever the tick is flipped.
    if (Amount() > 0)
        mGameItem->mSelected = !mGameItem->isSelected();
    else
        OfferPack();
    UpdateContentAndSelect();
}

void GameBonusIcon::OfferPack() {
    if (Dialogs::sInstance)
        Dialogs::sInstance->CreateAndShowBuyBonuslDialog(mGameItem, PACK_SIZE, GameManager::CONST_BONUS_PACK_COST,
                                                         Later(this, &GameBonusIcon::UpdateContentAndSelect));
}
