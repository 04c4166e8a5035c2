/*
 * Offers the energy refill for its price in gems and closes itself once the purchase succeeds.
 * ShowIfNotFull is the entry that checks the save before calling Show, while the second button
 * leads through Dialogs to the game offer.
 */
#include "ui/counters/RefillEnergyDialog.h"

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(RefillEnergyDialog);

void RefillEnergyDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mRefillEnergyButton);
    FIELD(mRefillCostText);
    FIELD(mPanelInfoCurrency);
    OPERATION(ButtonBuyClicked);
}

void RefillEnergyDialog::CustomAwake() {
    sInstance = this;
    Dialog::CustomAwake();
    if (mRefillEnergyButton)
        mRefillEnergyButton->Clicked().Add(this, [this] { TryRefillEnergy(); });
    // Written once, here, since the price is a constant.
    if (mRefillCostText)
        mRefillCostText->SetText(std::to_string(GameManager::CONST_ENERGY_REFILL_COST));
}

void RefillEnergyDialog::ShowIfNotFull() {
    UserData_Global* save = GameManager::GetUserdata();
    if (!save || save->GetUserEnergy() == GameManager::CONST_MAX_ENERGY)
        return;
    // The gem panel stays hidden in the scene with index 0 and is chosen anew at each showing.
    SetShown(mPanelInfoCurrency, Scenes::ActiveIndex() != 0);
    Show();
}

// Closes only when BuyEnergyRefill reports success, so a refused purchase leaves the dialog open
// for another try.
void RefillEnergyDialog::TryRefillEnergy() {
    if (GameManager::BuyEnergyRefill())
        Close();
}

void RefillEnergyDialog::ButtonBuyClicked() {
    if (Dialogs::sInstance)
        Dialogs::sInstance->ShowBuyGameDialog("energyPannel");
    AnalyticsHelper::InfiniteEnergyRefillPopupClick();
}
