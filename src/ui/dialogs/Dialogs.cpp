/*
 * Opens the scene's dialogs and keeps track of those that are open. Some are objects held
 * directly, while others come from a DialogSource and are obtained at each showing, either from
 * the scene or as a new copy. A dialog reports its own opening and closing, which fills two static
 * lists: one for the back key and one for dialogs destroyed after closing. The lists are shared by
 * all managers and emptied when a manager is destroyed.
 */
#include "ui/dialogs/Dialogs.h"

#include "core/scenes/SceneNames.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "screens/launch/LevelDialogUI.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/consent/PrivacyPolicyAndTosConsent.h"
#include "services/store/IAPDialog.h"
#include "services/store/ShopItem.h"
#include "ui/consent/AgeSelectionDialog.h"
#include "ui/consent/TosDialog.h"
#include "ui/counters/RefillEnergyDialog.h"
#include "ui/dialogs/CurrencyPanel.h"
#include "ui/dialogs/Dialog.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/messages/OkDialog.h"
#include "ui/messages/Toaster.h"
#include "ui/messages/YesNoDialog.h"
#include "ui/offers/InternalAdsDialog.h"
#include "ui/shop/ShopDialogManager.h"
#include "ui/shop/ShopItemObtainDialog.h"
#include "ui/widgets/InterractionBlocker.h"

REGISTER_COMPONENT(Dialogs);

namespace {

// Takes null, so that callers can pass a reference the scene has left empty.
void Show(Dialog* dialog) {
    if (dialog)
        dialog->Show();
}

void Close(Dialog* dialog) {
    if (dialog)
        dialog->Close();
}

// Handles both kinds of source: a copy can be reached only through the remembered instance, a
// scene object also through its source. When both lead to the same dialog, the second close finds
// it no longer shown. The instance is emptied before its close runs.
void CloseAndForget(Ref<Dialog>& shown, const DialogSource& source) {
    Close(std::exchange(shown, nullptr));
    if (source.object)
        Close(source.object->GetComponent<Dialog>());
}

// A dialog already listed keeps its place, so the order stays that of opening.
void AppendOnce(std::vector<Ref<Dialog>>& list, Dialog& dialog) {
    if (std::ranges::find(list, &dialog, &Ref<Dialog>::Get) == list.end())
        list.emplace_back(&dialog);
}

}  // namespace

void Dialogs::Describe(Fields& fields) {
    FIELD(mYesNoDialog);
    FIELD(mTosDialog);
    FIELD(mEnergyRefillDialog);
    FIELD(mInviteToRateDialog);
    FIELD(mBuyGameDialog);
    FIELD(mShopDialog);
    FIELD(mIAPDialog);
    FIELD(mIAPTransactionDialog);
    FIELD(mItemObtainDialog);
    FIELD(mLevelDialog);
    FIELD(mGlobalMapDialog);
    FIELD(mInfiniteModeDialog);
    FIELD(mCurrencyPanel);
    FIELD(mOkDialog);
    FIELD(mAgeSelectDialog);
    FIELD(mSpecialOfferDialog);
    FIELD(mQrCodeDialog);
    FIELD(mPowerIncentiveDialog);
    FIELD(mSkipLevelDialog);
    FIELD(mHintLevelDialog);
    FIELD(mArcadeOptions);
    FIELD(mBuyBonusDialog);
    FIELD(mUnlockChestDialog);
    FIELD(mLostRewardChestDialog);
    FIELD(mRewardChestOpenDialog);
    FIELD(mChestLootInfoDialog);

    OPERATION_WITH(std::string, Toast);
    OPERATION_WITH(std::string, ShowOkDialog);
    OPERATION_WITH(std::string, ShowBuyGameDialog);
    OPERATION(CloseAllDialogs);
    OPERATION(OpenShop);
    OPERATION(OpenGemsShop);
    OPERATION(OpenPowerShop);
    OPERATION_WITH(bool, OpenShopWithParam);
    OPERATION_WITH(bool, OpenGemsShopWithParam);
    OPERATION_WITH(bool, OpenPowerShopWithParam);
    OPERATION(InviteToRate);
    OPERATION(ShowEnergyRefillDialog);
    OPERATION(CreateAndShowSpeicalOfferDialog);
    OPERATION(CreateAndShowQRCodeDialog);
    OPERATION(CreateAndShowSkipLevelDialog);
    OPERATION(CreateAndShowHintLevelDialog);
    OPERATION(CreateAndShowArcadeOptions);
    OPERATION(OpenGlobalMap);
    OPERATION(OpenInfiniteModeDialog);
}

void Dialogs::OnDestroy() {
    sCloseableOpenedDialogs.clear();
    sDynamicallyCreatedDialogs.clear();
}

// The two flags are independent, so a dialog may be in both lists or in neither. They are read at
// this moment and must be set before the dialog is shown.
void Dialogs::RegisterDialogOpen(Dialog& dialog) {
    if (dialog.mDestroyAfterClose)
        AppendOnce(sDynamicallyCreatedDialogs, dialog);
    if (dialog.mCanBeClosedByBackAction)
        AppendOnce(sCloseableOpenedDialogs, dialog);
}

// Erases from both lists without looking at the flags, which may have changed since the opening.
void Dialogs::UnregisterDialogOpen(const Dialog& dialog) {
    std::erase(sDynamicallyCreatedDialogs, &dialog);
    std::erase(sCloseableOpenedDialogs, &dialog);
}

bool Dialogs::CloseVisibleDialog() {
    // A dialog destroyed without being closed leaves an empty reference, which must go before the
    // last entry is used.
    std::erase(sCloseableOpenedDialogs, nullptr);
    if (sCloseableOpenedDialogs.empty())
        return false;
    // The dialog decides what the back key does to it, as CloseOnBackAction can be overridden. The
    // key counts as handled either way.
    sCloseableOpenedDialogs.back()->CloseOnBackAction();
    return true;
}

// Closes the dialogs named here, then those flagged to be destroyed. A new dialog held in a field
// needs its own line unless it carries that flag.
void Dialogs::CloseAllDialogs() {
    if (mLevelDialog)
        mLevelDialog->Close();
    Close(mEnergyRefillDialog);
    HideIAPDialog();
    Close(mBuyGameDialog);
    Close(mYesNoDialog);
    Close(mShopDialog);
    Close(mInfiniteModeDialog);
    Close(mItemObtainDialog);
    // Walks a copy of the list, because each close erases its dialog from the original.
    for (Dialog* copy : std::vector(sDynamicallyCreatedDialogs)) {
        if (copy)
            copy->ForceClose();
    }
}

SceneObject* Dialogs::Obtain(const DialogSource& source, SceneObjectFate fate) {
    // A scene object exists only once, so destroying it after its first close would leave nothing
    // to show the next time. The flag is cleared before the dialog is shown and thus before it
    // registers. A copy keeps its flag, since the next showing makes another.
    if (source.object && fate == SceneObjectFate::Survives) {
        if (Dialog* dialog = source.object->GetComponent<Dialog>())
            dialog->mDestroyAfterClose = false;
    }
    return source.Obtain(GetObject());
}

// Returns null when the source yields no object or the object has no Dialog component.
Dialog* Dialogs::CreateAndShow(const DialogSource& source, SceneObjectFate fate) {
    Dialog* dialog = Create<Dialog>(source, fate);
    Show(dialog);
    return dialog;
}

void Dialogs::Toast(const std::string& contentText, bool autoHide, bool blocking, bool useLongTime, Action clickAction,
                    float delay) {
    Toaster::Toast(contentText, autoHide, blocking, useLongTime, std::move(clickAction), delay);
}

void Dialogs::ShowOkDialog(const std::string& content) {
    if (OkDialog* dialog = Create<OkDialog>(mOkDialog))
        dialog->Show(content);
}

Dialog* Dialogs::ShowYesNoDialog(const std::string& title, Action onYes, Action onNo, bool cancelable) {
    // Being static, it also has to cope with there being no manager. It then returns null and runs
    // neither action.
    YesNoDialog* dialog = sInstance ? sInstance->mYesNoDialog.Get() : nullptr;
    if (dialog)
        dialog->Show(title, std::move(onYes), std::move(onNo), cancelable);
    return dialog;
}

// Opens at most one dialog: the terms come before the age, and the callback is handed to whichever
// is asked. It runs at once only when both are already settled.
void Dialogs::ShowPrivacyDialogsOrContinue(Action callback) {
    if (!PrivacyPolicyAndTosConsent::UserHasAccepted()) {
        if (mTosDialog)
            mTosDialog->ShowTosDialog(std::move(callback));
    } else if (!PrivacyPolicyAndTosConsent::IsUserAgeSet()) {
        CreateAndShowAgeSelectDialog(std::move(callback));
    } else if (callback) {
        callback();
    }
}

void Dialogs::CreateAndShowAgeSelectDialog(Action onAgeSelected) {
    if (auto* dialog = Create<AgeSelectionDialog>(mAgeSelectDialog, SceneObjectFate::Survives))
        dialog->Show(std::move(onAgeSelected));
}

void Dialogs::InviteToRate() {
    Show(mInviteToRateDialog);
}

void Dialogs::ShowEnergyRefillDialog() {
    if (mEnergyRefillDialog)
        mEnergyRefillDialog->ShowIfNotFull();
}

void Dialogs::HideRefillEnergyDialog() {
    Close(mEnergyRefillDialog);
}

void Dialogs::ShowBuyGameDialog(const std::string& source) {
    if (!ThePlatform().device.isNetworkReachable()) {
        ShowOkDialog(LocalizationManager::GetString(Localization::Strings::action_need_internet));
    } else if (mBuyGameDialog) {
        mBuyGameDialog->Show();
        // Kept in the dialog for the later report of its buy button, while the next line reports
        // the display itself.
        mBuyGameDialog->SetOpenSource(source);
        AnalyticsHelper::BuyGameDialogDisplayed(source);
    }
}

void Dialogs::HideBuyGameDialog() {
    Close(mBuyGameDialog);
}

void Dialogs::ShowInternalAds(const DialogSource& dialog, Action onAdClosedCallback) {
    if (auto* offer = Create<InternalAdsDialog>(dialog, SceneObjectFate::Survives))
        offer->Show(std::move(onAdClosedCallback));
    else if (onAdClosedCallback)
        onAdClosedCallback();
}

Dialog* Dialogs::CreateAndShowSpeicalOfferDialog() {
    return CreateAndShow(mSpecialOfferDialog);
}

void Dialogs::CreateAndShowQRCodeDialog() {
    CreateAndShow(mQrCodeDialog, SceneObjectFate::Survives);
}

void Dialogs::ShowHideCurrencyPanel(bool show, bool clickable) {
    // In the menu both showing and hiding are ignored.
    if (!mCurrencyPanel || Scenes::ActiveName() == SceneNames::MENU)
        return;
    if (show)
        mCurrencyPanel->Show(clickable);
    else
        mCurrencyPanel->Close();
}

Dialog* Dialogs::CreateAndShowPowerIncentiveDialog() {
    return CreateAndShow(mPowerIncentiveDialog);
}

void Dialogs::CreateAndShowSkipLevelDialog() {
    // Remembered because a copy made from a template cannot be found again through its source.
    mSkipLevelDialogInstance = CreateAndShow(mSkipLevelDialog);
}

void Dialogs::CloseSkipLeveDialog() {
    CloseAndForget(mSkipLevelDialogInstance, mSkipLevelDialog);
}

void Dialogs::CreateAndShowHintLevelDialog() {
    mHintLevelDialogInstance = CreateAndShow(mHintLevelDialog);
}

void Dialogs::CloseHintLeveDialog() {
    CloseAndForget(mHintLevelDialogInstance, mHintLevelDialog);
}

void Dialogs::ShowRewardsObtainedDialog(const std::shared_ptr<RewardItemData>& reward, Action closeCallback) {
    // The cast gives null for an empty reward as well as for one that is not a shop item. A shop
    // item with an override shows the override's list instead of itself.
    if (const auto* entry = dynamic_cast<const ShopItem*>(reward.get()); entry && entry->mRewardOverride)
        ShowRewardsObtainedDialog(entry->mRewardOverride.get(), std::move(closeCallback));
    else if (mItemObtainDialog)
        mItemObtainDialog->Show(reward, std::move(closeCallback), true);
    else if (closeCallback)
        closeCallback();
}

// The action runs exactly once from here or is handed to the dialog to run on closing.
void Dialogs::ShowRewardsObtainedDialog(const RewardList* rewardList, Action closeCallback) {
    if (mItemObtainDialog && rewardList) {
        mItemObtainDialog->Show(rewardList->GetAdptedItemList(), 0, std::move(closeCallback), true);
        return;
    }
    // No dialog opens on this path, so the input block is lifted here, before the action, which
    // may need input.
    InterractionBlocker::SetBlocking(false);
    if (closeCallback)
        closeCallback();
}

void Dialogs::ShowLevelDialogOrStartLevel(const UserData_Level* level) {
    if (mLevelDialog && level)
        mLevelDialog->ShowDialogOrStartLevel(*level);
}

void Dialogs::OpenGlobalMap() {
    Show(mGlobalMapDialog);
}

void Dialogs::OpenInfiniteModeDialog() {
    Show(mInfiniteModeDialog);
}

void Dialogs::CreateAndShowArcadeOptions() {
    // Survives, so that options placed in the scene can be opened again after a close.
    CreateAndShow(mArcadeOptions, SceneObjectFate::Survives);
}
