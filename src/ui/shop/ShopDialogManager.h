#pragma once

#include <functional>
#include <vector>

#include "services/store/PurchaseListener.h"
#include "ui/dialogs/Dialog.h"

class CanvasGroup;
class GameItem;
class ScrollView;
class ShopData;
class ShopItem;
class ShopItemDetailsDialog;
class ShopItemObtainDialog;
class ShopItemUI;
class Template;
class Text;
class UITab;

/// The shop: a tab for each `ShopData`, with a tile for each entry that can be had. In demo mode it does not open.
class ShopDialogManager : public Dialog, public PurchaseListener::IOnItemPurchasedListener {
public:
    enum class E_SHOP { eGEMS, ePOWERS, eSKINS, eCLOTHES };
    using Action = std::function<void()>;
    using Dialog::Close;

    void Show() override;  ///< On the gems tab, and unreported.
    void Show(E_SHOP shop, bool showGemCount);
    void Close(bool instant, bool playAudio, bool isForcedToClose) override;
    static bool ShowDemoModeWarning();  ///< Whether it had to.

    void ShowShop(int index);  ///< Selects that tab.
    void Refresh();            ///< Builds the selected tab anew, while the shop is open.
    void UpdateAllViews();
    void GoToTop();
    void SetFadeStart();

    /// Asks whether to buy it. The action, which may be empty, runs when it has been bought.
    void ShowItem(const std::shared_ptr<ShopItem>& item, Action onBuyDoneCallback, bool showCurrencyPanel);
    /// Buys it for gems and announces it, then runs the action. False with too few, which turns an open shop to its
    /// gems tab.
    bool BuyItem(std::shared_ptr<ShopItem> shopItem, Action onBuyDoneCallback);
    /// The payment, without a look at the purse. False, and free, when it would give nothing.
    static bool BuyItem(const std::shared_ptr<GameItem>& item, int cost, int quantity, bool isUnique,
                        bool equipAfterBuy);
    bool IsAnnouncing() const;

    void ShowPurchaseWindow();
    void OnItemPurchased(bool purchased, std::string_view itemId) override;

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void OnShow(E_SHOP shop);
    void AddTabForShops();
    void BuildTab(int index);
    void ReplayTab();
    void AddTiles(const ShopData& shop);
    Routine EnableScroll();

    std::vector<std::shared_ptr<ShopData>> mShops;  // In the order of E_SHOP.
    Ref<SceneObject> mContentLayout;
    Ref<Text> mShopTitleText;
    Ref<Text> mShopDescriptionText;
    Ref<ScrollView> mScroll;
    Ref<SceneObject> mNoConnection;
    Ref<SceneObject> mServiceUnavailable;
    std::shared_ptr<Template> mTabPrefab;
    Ref<SceneObject> mTabParent;
    Ref<ShopItemDetailsDialog> mItemDetailsDialog;
    Ref<ShopItemObtainDialog> mItemObtainDialog;
    Ref<CanvasGroup> mGroupToFade;
    Ref<SceneObject> mGemCounter;
    float mFadeDuration = 0.5f;  // seconds
    float mFadeStartDelay = 0.8f;

    std::vector<Ref<ShopItemUI>> mGeneratedItems;
    std::vector<Ref<UITab>> mGeneratedtabs;
    int mSelectedTab = 0;
    double mFadeStart = 0;
};
