#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "platform/store/Store.h"

class PurchaseButton;
class ShopItem;
class TransactionPanel;

/// Everything between the game and the store: it starts purchases, one at a time, and pays out each exactly once,
/// wherever the game may be stopped. There is one for the whole run.
class PurchaseListener final : public Store::Listener {
public:
    static constexpr const char* AD_REMOVER_ITEM_ID = "com.zuna.vantrel.removeads";
    static constexpr const char* SPECIAL_OFFER_ITEM_ID = "com.zuna.vantrel.specialoffer";
    static constexpr const char* SPECIAL_OFFER_2_ITEM_ID = "com.zuna.vantrel.specialoffer2";

    class IOnItemPurchasedListener {
    public:
        virtual void OnItemPurchased(bool purchased, std::string_view itemId) = 0;

    protected:
        ~IOnItemPurchasedListener() = default;
    };

    static inline bool initializationComplete = false;

    static PurchaseListener& Instance();  ///< Its first use starts the store.
    static void InitializePurchasing();   ///< Nothing with an empty catalogue.
    /// Lets go of the store, so that the next use starts the store that the platform has then.
    static void ResetProcessState();

    /// False when the store is not ready, or is busy with another product. The entry is what will be announced.
    bool InitiatePurchase(const std::shared_ptr<ShopItem>& item, const std::string& clickSource);
    bool InitiatePurchase(const std::string& productID, const std::string& clickSource);

    /// It is told once, when the next purchase that the player starts has ended, unless it is destroyed by then.
    template <class T>
    void SetPurchaseListenerOneShot(T& listener) {
        mListener = &listener;
        mListenerOwner = &listener;
    }
    /// Leaves a listener alone that has taken its place since.
    void ClearPurchaseListenerOneShot(const IOnItemPurchasedListener& listener);

    const Product* GetProduct(std::string_view productID) const;  ///< Null until the store is ready.
    bool HasProductInCatalog(std::string_view productID) const;
    bool IsAvailableToPurchase(std::string_view productId) const;
    bool HasTransactionForNonConsumableItem(std::string_view productId) const;
    bool HasTransactionForAdRemover() const;

    // Their texts are filled in when the store is ready.
    void AddButton(PurchaseButton& button);
    void RemoveButton(const PurchaseButton& button);

    void RestorePurchases();

    // For developers: the save forgets the purchase. The store does not.
    void ConsumeItem(const std::string& productId);
    void ConsumeNoAdsAndEnergyItem();

    void OnInitialized(Store& store) override;
    void OnInitializeFailed(Store::InitializationFailure reason, std::string_view message) override;
    Store::Processing ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product* product, Store::PurchaseFailure reason) override;
    void OnPurchaseDeferred(const Product& product) override;
    void OnPurchaseCompleted(bool completed);  ///< Ends the running purchase.

private:
    PurchaseListener() = default;

    bool Start(const std::string& productId, std::shared_ptr<ShopItem> entry, const std::string& clickSource);
    bool IsRunning(const Product& product) const { return product.id == mPendingProductId; }

    static inline std::unique_ptr<PurchaseListener> instance;

    std::vector<Product> catalog;
    Store* controller = nullptr;  // Null until it is ready.
    std::vector<Ref<PurchaseButton>> activeButtons;

    // The running purchase. The store may deliver other products meanwhile, which leave these alone.
    std::string mPendingProductId;
    std::shared_ptr<ShopItem> mPendingSourceShopItem;
    std::string mPendingClickSource;  // Stays until the next one starts.
    Ref<TransactionPanel> mCurrentIAPTransactionDialog;
    IOnItemPurchasedListener* mListener = nullptr;
    Ref<const Referable> mListenerOwner;
};
