#pragma once

#include <functional>
#include <string>
#include <vector>

struct Payout {
    enum class Type { Other, Currency, Resource };

    Type type = Type::Other;
    std::string subtype;
    float quantity = 0;
};

struct Product {
    enum class Type { Consumable, NonConsumable };

    // As the game defines it.
    std::string id;
    Type type = Type::Consumable;
    std::vector<Payout> payouts;

    // As the store sells it, in the player's language and money.
    std::string storeSpecificId;
    std::string title;
    std::string description;
    int priceCents = 0;
    std::string priceString;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;

    // Of its purchase. A consumable has them only while it is being delivered.
    std::string transactionId;
    bool hasReceipt = false;
};

/// The device's store for products inside the game. It answers later, on the main loop.
class Store {
public:
    enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable };
    enum class PurchaseFailure {
        ExistingPurchasePending,
        ProductUnavailable,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown
    };
    enum class Processing { Complete, Pending };

    class Listener {
    public:
        virtual void OnInitialized(Store& controller) = 0;
        virtual void OnInitializeFailed(InitializationFailure reason, std::string_view message) = 0;
        /// A purchase comes again at every launch until this has answered `Complete` and the store has noted that.
        virtual Processing ProcessPurchase(const Product& product) = 0;
        virtual void OnPurchaseFailed(const Product* product,
                                      PurchaseFailure reason) = 0;    ///< Null for an unknown one.
        virtual void OnPurchaseDeferred(const Product& product) = 0;  ///< It waits for somebody's approval.

    protected:
        ~Listener() = default;
    };

    virtual ~Store() = default;

    virtual void Initialize(std::vector<Product> catalogue, Listener& listener) = 0;
    virtual const std::vector<Product>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Delivers once more whatever was bought for good.
    virtual void RestoreTransactions(std::function<void(bool succeeded)> done) = 0;

    const Product* Find(std::string_view productId) const {
        for (const Product& product : Products())
            if (product.id == productId)
                return &product;
        return nullptr;
    }
};
