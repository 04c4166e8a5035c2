/*
 * Keeps a list of receipts in a JSON file and answers the listener through callbacks posted for
 * later, so no listener call happens inside the game's own request. Initialize must come first,
 * since the other operations use the listener it stores. A purchase goes from InitiatePurchase,
 * which only notes the product, through Answer to Charge, which writes an unconfirmed receipt, and
 * then to Deliver. Deliver confirms the receipt once the listener has completed it; Start delivers
 * again whatever is still unconfirmed.
 */
#include "platform/store/SandboxStore.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Guid.h"
#include "platform/Log.h"
#include "platform/Platform.h"

// The member names become the JSON keys. Reading throws when one is absent, and Start then reports
// a failed initialization.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SandboxStore::Receipt, productId, transactionId, confirmed)

namespace {

bool HasTrouble(std::string_view trouble) {
    return ThePlatform().configuration.Text("store.trouble") == trouble;
}

void Later(std::function<void()> answer) {
    ThePlatform().answers.Post(std::move(answer));
}

}  // namespace

void SandboxStore::Initialize(std::vector<Product> catalogue, Listener& listener) {
    mListener = &listener;
    mProducts = std::move(catalogue);
    for (Product& product : mProducts) {
        product.storeSpecificId = product.id;
        // The cents are padded to two digits: 1205 gives "12,05€".
        product.priceString = fmt::format("{},{:02}€", product.priceCents / 100, product.priceCents % 100);
        product.isoCurrencyCode = "EUR";
        product.availableToPurchase = true;
    }
    Later([this] { Start(); });
}

// Without its receipts it does not open at all: the game would take their absence for purchases never made.
void SandboxStore::Start() {
    if (mProducts.empty())
        return mListener->OnInitializeFailed(InitializationFailure::NoProductsAvailable, {});
    if (HasTrouble("unavailable"))
        return mListener->OnInitializeFailed(InitializationFailure::PurchasingUnavailable, {});
    try {
        if (const Files& files = ThePlatform().files; files.Exists(FILE_NAME))
            nlohmann::json::parse(files.ReadText(FILE_NAME)).get_to(mReceipts);
    } catch (const std::exception& error) {
        return mListener->OnInitializeFailed(InitializationFailure::PurchasingUnavailable, error.what());
    }
    // Ownership is marked before OnInitialized, so the listener already finds it in Products().
    for (const Receipt& receipt : mReceipts)
        NoteOwnership(receipt);
    mListener->OnInitialized(*this);
    // It walks a copy, because Deliver replaces mReceipts through Keep and would invalidate the
    // loop.
    for (const Receipt& receipt : std::vector(mReceipts))
        if (!receipt.confirmed)
            Deliver(receipt);
}

void SandboxStore::InitiatePurchase(const std::string& productId) {
    const Product* product = Find(productId);
    if (!product)
        Fail(productId, PurchaseFailure::ProductUnavailable);
    else if (Asking())
        Fail(productId, PurchaseFailure::ExistingPurchasePending);
    else if (product->hasReceipt)
        Fail(productId, PurchaseFailure::DuplicateTransaction);
    else
        mAskingId = productId;
}

void SandboxStore::Answer(bool buys) {
    if (!Asking())
        return;
    // The id is taken out first, so the sheet is down whichever way the answer goes.
    const std::string productId = std::exchange(mAskingId, {});
    if (!buys)
        Fail(productId, PurchaseFailure::UserCancelled);
    else if (HasTrouble("decline"))
        Fail(productId, PurchaseFailure::PaymentDeclined);
    else
        Charge(productId);
}

void SandboxStore::Charge(const std::string& productId) {
    const Receipt receipt{productId, "sandbox-" + NewGuid()};
    std::vector<Receipt> receipts = mReceipts;
    receipts.push_back(receipt);
    // The receipt is on disk before anything is announced. If the game ends before delivery, the
    // next Start finds it unconfirmed and delivers it. The deferred case relies on the same path.
    if (!Keep(std::move(receipts)))
        Fail(productId, PurchaseFailure::Unknown);
    else if (HasTrouble("defer"))
        Later([this, productId] { mListener->OnPurchaseDeferred(*Find(productId)); });
    else
        Later([this, receipt] { Deliver(receipt); });
}

void SandboxStore::NoteOwnership(const Receipt& receipt) {
    // Consumables are passed over, so they can be bought again; so is a receipt whose product has
    // left the catalogue.
    const auto product = std::ranges::find(mProducts, receipt.productId, &Product::id);
    if (product != mProducts.end() && product->type == Product::Type::NonConsumable) {
        product->transactionId = receipt.transactionId;
        product->hasReceipt = true;
    }
}

void SandboxStore::Deliver(const Receipt& receipt) {
    const Product* known = Find(receipt.productId);
    if (!known)
        return;
    NoteOwnership(receipt);
    // The transaction goes on a copy, which keeps a consumable's entry in the catalogue free of
    // it.
    Product bought = *known;
    bought.transactionId = receipt.transactionId;
    bought.hasReceipt = true;
    if (mListener->ProcessPurchase(bought) != Processing::Complete)
        return;
    // Only the receipt with this transaction changes, and earlier confirmations stay. If the write
    // fails, the receipt remains unconfirmed and the purchase comes again.
    std::vector<Receipt> receipts = mReceipts;
    for (Receipt& each : receipts)
        each.confirmed |= each.transactionId == receipt.transactionId;
    Keep(std::move(receipts));
}

void SandboxStore::RestoreTransactions(std::function<void(bool)> done) {
    Later([this, done] {
        const bool succeeds = !HasTrouble("noRestore");
        done(succeeds);
        // Only non-consumables ever have hasReceipt set here. They are delivered even if their
        // receipt was confirmed long ago.
        for (const Product& product : mProducts)
            if (succeeds && product.hasReceipt)
                Deliver({product.id, product.transactionId});
    });
}

void SandboxStore::Fail(const std::string& productId, PurchaseFailure reason) {
    Later([this, productId, reason] { mListener->OnPurchaseFailed(Find(productId), reason); });
}

// Memory follows the disk: mReceipts is replaced only after the write has succeeded.
bool SandboxStore::Keep(std::vector<Receipt> receipts) {
    try {
        ThePlatform().files.WriteText(FILE_NAME, nlohmann::json(receipts).dump(2));
    } catch (const FileError& error) {
        Log::Warning("The sandbox store cannot keep its receipts: {}", error.what());
        return false;
    }
    mReceipts = std::move(receipts);
    return true;
}
