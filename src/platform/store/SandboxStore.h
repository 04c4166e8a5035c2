#pragma once

#include "platform/store/Store.h"

/// Stands in for a store, and charges nothing. Whoever draws the screen asks it which product waits for the player's
/// answer. Its receipts are in the data folder; a deferred purchase is approved by the next launch.
///
/// The setting "store.trouble" is empty, or one of: unavailable, decline, defer, noRestore.
class SandboxStore final : public Store {
public:
    static constexpr const char* FILE_NAME = "SandboxStore/receipts.json";

    struct Receipt {
        std::string productId;
        std::string transactionId;
        bool confirmed = false;
    };

    void Initialize(std::vector<Product> catalogue, Listener& listener) override;
    const std::vector<Product>& Products() const override { return mProducts; }
    void InitiatePurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

    const Product* Asking() const { return Find(mAskingId); }  ///< Null while no sheet is up.
    void Answer(bool buys);

    const std::vector<Receipt>& Receipts() const { return mReceipts; }

private:
    void Start();
    void Charge(const std::string& productId);
    void Deliver(const Receipt& receipt);
    void NoteOwnership(const Receipt& receipt);
    void Fail(const std::string& productId, PurchaseFailure reason);
    bool Keep(std::vector<Receipt> receipts);

    Listener* mListener = nullptr;
    std::vector<Product> mProducts;
    std::vector<Receipt> mReceipts;  // As they are on the disk.
    std::string mAskingId;
};
