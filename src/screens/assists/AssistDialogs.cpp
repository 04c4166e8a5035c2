/*
 * Sells a hint or a skip for gems. Both dialogs go through one payment step, which checks the
 * balance, takes the price and saves; only when it succeeds do they close and have the
 * LevelManager act. The gem panel appears with the dialog and goes when it closes.
 */
#include "screens/assists/AssistDialogs.h"

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "level/flow/LevelManager.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(HintLevelDialog);
REGISTER_COMPONENT(SkipLevelDialog);

namespace {

void ShowGems(bool show) {
    if (Dialogs::sInstance)
        Dialogs::sInstance->ShowHideCurrencyPanel(show, false);
}

}  // namespace

void AssistDialog::Show() {
    ShowGems(true);
    Dialog::Show();
}

void AssistDialog::Close(bool instant, bool playAudio, bool) {
    // Closing a dialog that is not showing leaves the gem panel as it is.
    if (mShown)
        ShowGems(false);
    Dialog::Close(instant, playAudio, false);
}

bool AssistDialog::TryPay(int price, bool shopShowsGems) {
    UserData_Global* save = GameManager::GetUserdata();
    if (!mShown || !save)
        return false;
    // A balance equal to the price is enough: at a price of 50, 50 gems pay and leave 0, while 49
    // lead to the shop.
    if (save->GetUserCurrencyAmount() < price) {
        if (Dialogs::sInstance)
            Dialogs::sInstance->OpenGemsShopWithParam(shopShowsGems);
        return false;
    }
    save->ModifyCurrencyAmount(-price, false, false);
    GameManager::SaveUserData(false, true);
    return true;
}

void HintLevelDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mPayButton);
    FIELD(mHintCostText);
}

void HintLevelDialog::OnStart() {
    if (mPayButton)
        mPayButton->Clicked().Add(this, [this] { PayForHint(); });
    if (mHintCostText)
        mHintCostText->SetText(std::to_string(GameManager::CONST_HINT_LEVEL_COST));
}

void HintLevelDialog::PayForHint() {
    // The level is tested first because TryPay takes the gems: without a level the short circuit
    // returns before anything is charged.
    if (!LevelManager::currentLevelDefData() || !TryPay(GameManager::CONST_HINT_LEVEL_COST, true))
        return;
    // Closing has to follow the payment, since TryPay refuses once the dialog is no longer shown.
    Close();
    LevelManager::instance()->PlayHintLevel(true, false);
}

void SkipLevelDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mPayButton);
    FIELD(mSkipCostText);
}

void SkipLevelDialog::OnStart() {
    if (mPayButton)
        mPayButton->Clicked().Add(this, [this] { PayToSkip(); });
    if (mSkipCostText)
        mSkipCostText->SetText(std::to_string(GameManager::CONST_SKIP_LEVEL_COST));
}

void SkipLevelDialog::PayToSkip() {
    // The order matters as it does for the hint: level, then payment, then closing.
    if (!LevelManager::currentLevelDefData() || !TryPay(GameManager::CONST_SKIP_LEVEL_COST, true))
        return;
    Close();
    LevelManager::instance()->SkipLevel(true, false);
}
