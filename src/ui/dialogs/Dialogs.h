#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/items/GameItem.h"
#include "core/userdata/UserDataFwd.h"
#include "engine/scene/SceneObject.h"
#include "services/store/PurchaseListener.h"
#include "ui/dialogs/DialogSource.h"

class CurrencyPanel;
class Dialog;
class IAPDialog;
class LevelDialogUI;
class RefillEnergyDialog;
class RewardItemData;
class RewardList;
class ShopDialogManager;
class ShopItem;
class ShopItemObtainDialog;
class TosDialog;
class TransactionPanel;
class YesNoDialog;

/// The scene's dialog manager, through which everything opens dialogs. An entry point whose dialog the scene does not
/// have does nothing. An action may be empty, and may be run long after its caller is gone: hold objects in a `Ref`.
class Dialogs : public Component {
public:
    using Action = std::function<void()>;

    static inline Ref<Dialogs> sInstance;

    /// The back key: closes the newest dialog that allows it. False when there is none.
    static bool CloseVisibleDialog();
    void CloseAllDialogs();

    // For `Dialog`.
    static void RegisterDialogOpen(Dialog& dialog);
    static void UnregisterDialogOpen(const Dialog& dialog);

    // Messages and questions.
    void Toast(const std::string& contentText, bool autoHide = true, bool blocking = false, bool useLongTime = false,
               Action clickAction = {}, float delay = 0);
    void ShowOkDialog(const std::string& content);
    static Dialog* ShowYesNoDialog(const std::string& title, Action onYes, Action onNo, bool cancelable);

    /// Asks whichever of the terms and the age is not answered yet, then runs `callback`.
    void ShowPrivacyDialogsOrContinue(Action callback);
    void CreateAndShowAgeSelectDialog(Action onAgeSelected);

    // Offers.
    void InviteToRate();
    void ShowEnergyRefillDialog();  ///< Nothing at full energy.
    void HideRefillEnergyDialog();
    void ShowBuyGameDialog(const std::string& source);  ///< Without a network it says so instead.
    void HideBuyGameDialog();
    void ShowInternalAds(const DialogSource& dialog, Action onAdClosedCallback);  ///< Without one the action runs now.
    Dialog* CreateAndShowSpeicalOfferDialog();
    void CreateAndShowQRCodeDialog();

    // The shop, on its skins, gems or powers tab, with or without a gem counter of its own.
    void OpenShop() { OpenShopWithParam(false); }
    void OpenShopWithParam(bool showGemCount);
    void OpenGemsShop() { OpenGemsShopWithParam(false); }
    void OpenGemsShopWithParam(bool showGemCount);
    void OpenPowerShop() { OpenPowerShopWithParam(false); }
    void OpenPowerShopWithParam(bool showGemCount);
    void RefreshShopDialog();
    void ShowItemDetailDialog(const std::shared_ptr<ShopItem>& item, Action onBuyDoneCallback);

    /// The store's own window. `oneShotListener` hears how the purchase that the player starts there ends.
    template <class Listener>
    void ShowIAPDialog(Listener& oneShotListener) {
        PurchaseListener::Instance().SetPurchaseListenerOneShot(oneShotListener);
        ShowPurchaseWindow();
    }
    void HideIAPDialog();
    TransactionPanel* CreateAndShowIAPTransactionDialog();

    /// The gem counter over a dialog. Nothing in the menu, which has its own.
    void ShowHideCurrencyPanel(bool show, bool clickable);

    // Help in a level.
    Dialog* CreateAndShowPowerIncentiveDialog();
    void CreateAndShowSkipLevelDialog();
    void CloseSkipLeveDialog();
    void CreateAndShowHintLevelDialog();
    void CloseHintLeveDialog();

    // Rewards that have been granted. The action runs in any case, and a list lifts the input block first.
    void ShowRewardsObtainedDialog(const std::shared_ptr<RewardItemData>& reward, Action closeCallback);
    void ShowRewardsObtainedDialog(const RewardList* rewardList, Action closeCallback);

    // The map and the arcade.
    void ShowLevelDialogOrStartLevel(const UserData_Level* level);
    void OpenGlobalMap();
    void OpenInfiniteModeDialog();
    void CreateAndShowArcadeOptions();
    void CreateAndShowBuyBonuslDialog(std::shared_ptr<ArcadeBonusItem> item, int amount, int price,
                                      Action onBonusBought);
    void CreateAndShowChestDialog(bool autoOpen);
    void CreateAndShowLostRewardChestDialog(Action leaveCallback);
    void CreateAndShowChestOpenDialog(ChestItem::eChestType type, std::vector<std::shared_ptr<RewardItemData>> rewards);
    void CreateAndShowChestLootInfoDialog(ChestItem::eChestType type);

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }
    void OnDestroy() override;

private:
    enum class SceneObjectFate { AsFlagged, Survives };

    /// The first half of create-and-show: the active dialog to be shown, or null.
    template <class T>
    T* Create(const DialogSource& source, SceneObjectFate fate = SceneObjectFate::AsFlagged) {
        SceneObject* object = Obtain(source, fate);
        return object ? object->GetComponent<T>() : nullptr;
    }

    SceneObject* Obtain(const DialogSource& source, SceneObjectFate fate);
    void ShowPurchaseWindow();
    Dialog* CreateAndShow(const DialogSource& source, SceneObjectFate fate = SceneObjectFate::AsFlagged);

    // Both in the order of opening.
    static inline std::vector<Ref<Dialog>> sCloseableOpenedDialogs;
    static inline std::vector<Ref<Dialog>> sDynamicallyCreatedDialogs;

    Ref<YesNoDialog> mYesNoDialog;
    Ref<TosDialog> mTosDialog;
    Ref<RefillEnergyDialog> mEnergyRefillDialog;
    Ref<Dialog> mInviteToRateDialog;
    Ref<Dialog> mBuyGameDialog;
    Ref<ShopDialogManager> mShopDialog;
    Ref<IAPDialog> mIAPDialog;
    Ref<ShopItemObtainDialog> mItemObtainDialog;
    Ref<LevelDialogUI> mLevelDialog;
    Ref<Dialog> mGlobalMapDialog;
    Ref<Dialog> mInfiniteModeDialog;
    Ref<CurrencyPanel> mCurrencyPanel;

    DialogSource mOkDialog;
    DialogSource mAgeSelectDialog;
    DialogSource mSpecialOfferDialog;
    DialogSource mIAPTransactionDialog;
    DialogSource mQrCodeDialog;
    DialogSource mPowerIncentiveDialog;
    DialogSource mSkipLevelDialog;
    DialogSource mHintLevelDialog;
    DialogSource mArcadeOptions;
    DialogSource mBuyBonusDialog;
    DialogSource mUnlockChestDialog;
    DialogSource mLostRewardChestDialog;
    DialogSource mRewardChestOpenDialog;
    DialogSource mChestLootInfoDialog;

    Ref<Dialog> mSkipLevelDialogInstance;
    Ref<Dialog> mHintLevelDialogInstance;
};
