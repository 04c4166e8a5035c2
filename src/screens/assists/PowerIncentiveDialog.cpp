/*
 * Gives the first power item for free and sells the later ones, going by a flag in the save. The
 * choice made when the dialog shows sets its contents and button text, and the click follows it.
 * Both ways meet in HandOverPower, which adds one item and opens the rewards dialog.
 */
#include "screens/assists/PowerIncentiveDialog.h"

#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "services/store/GemPriceText.h"
#include "services/store/ShopItem.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/tutorials/TutorialController.h"

REGISTER_COMPONENT(PowerIncentiveDialog);

void PowerIncentiveDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mMagnetBuyContent);
    FIELD(mMagnetPromoContent);
    FIELD(mCancelButton);
    FIELD(mOkButton);
    FIELD(mOkButtontext);
    FIELD(mGemPriceText);
    FIELD(mPowerPrice);
}

void PowerIncentiveDialog::CustomAwake() {
    Dialog::CustomAwake();
    if (mOkButton)
        mOkButton->Clicked().Add(this, [this] { OnClick(); });
}

void PowerIncentiveDialog::Show() {
    using namespace Localization;
    const UserData_Global* save = GameManager::GetUserdata();
    // Kept for as long as the dialog shows, so that the click does what was offered. It is true
    // only with a save present, which is why OnClick can use the save unchecked in that case.
    mIsGiven = save && !save->PowerTutoViewed();
    SetShown(mMagnetPromoContent, mIsGiven);
    SetShown(mMagnetBuyContent, !mIsGiven);
    SetShown(mCancelButton, !mIsGiven);
    SetShown(mGemPriceText, !mIsGiven);
    if (mGemPriceText) {
        mGemPriceText->mPrice = mPowerPrice;
        mGemPriceText->UpdateText();
    }
    if (mOkButtontext)
        mOkButtontext->SetText(LocalizationManager::GetString(mIsGiven ? Strings::obtain : Strings::buy));
    AssistDialog::Show();
}

void PowerIncentiveDialog::OnClick() {
    if (!mShown || !GameItemManager::sInstance)
        return;
    if (mIsGiven) {
        // From here on Show picks the paid offer.
        GameManager::GetUserdata()->SetPowerTutoViewed(true);
        HandOverPower(TutorialController::StartSkipperTutorial);
    } else {
        TryBuyPower();
    }
    // This also runs when the purchase fails for lack of gems; TryPay has then asked for the shop
    // already. It must stay last, since TryPay needs the dialog to be showing.
    Close();
}

void PowerIncentiveDialog::TryBuyPower() {
    if (GameItemManager::sInstance && TryPay(mPowerPrice, false))
        HandOverPower({});
}

void PowerIncentiveDialog::HandOverPower(std::function<void()> afterReward) {
    GameItemManager& items = *GameItemManager::sInstance;
    items.ModifyPowerResourceCount(1, false);
    // Built at the first handover and reused after that. It only tells the rewards dialog what to
    // show; the item itself was added above.
    if (!mShopItem) {
        mShopItem = std::make_shared<ShopItem>(items.GetItemById(GameItemManager::POWER_RESOURCE_ITEM_ID), 1);
        mShopItem->mCost = mPowerPrice;
    }
    if (Dialogs::sInstance)
        Dialogs::sInstance->ShowRewardsObtainedDialog(mShopItem, std::move(afterReward));
}
