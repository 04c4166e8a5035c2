/*
 * Turns a bought product into changes of the save, and adds the transaction id to a file for the
 * day. Settle makes all its changes in memory first and saves once, after which the file is
 * written. Its answer depends on the save alone.
 */
#include "services/store/Payment.h"

#include <fmt/chrono.h>

#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/assets/EnumNames.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "services/store/IAPDialog.h"

namespace {

void ProcessPayout(const std::vector<Payout>& payouts, UserData_Global& save) {
    // Every payout is logged, but one of another type or subtype changes nothing here.
    for (const Payout& payout : payouts) {
        IAPLogger::Log(fmt::format("Obtained: {} {} {}", payout.quantity, EnumName(payout.type), payout.subtype));
        const int quantity = static_cast<int>(payout.quantity);
        if (payout.type == Payout::Type::Currency)
            save.ModifyCurrencyAmount(quantity, true, false);
        else if (payout.type == Payout::Type::Resource && payout.subtype == "power" && GameItemManager::sInstance)
            GameItemManager::sInstance->ModifyPowerResourceCount(quantity, true);
    }
}

void WriteTransactionToFile(const std::string& transactionId) {
    Files& files = ThePlatform().files;
    const Files::Path path =
        files.Folder() / "IAP" / fmt::format("{:%m_%d_%Y}.bin", ThePlatform().clock->UtcCalendar());
    IAPLogger::Log("create dir: " + path.parent_path().native());
    try {
        // The day's ids are read and written back with the new one on its own line. A failure is
        // only logged, because the purchase is already saved by then.
        files.WriteText(path, (files.Exists(path) ? files.ReadText(path) : "") + transactionId + "\n");
    } catch (const FileError& error) {
        Log::Warning("failed to write transaction id: {}", error.what());
    }
}

}  // namespace

bool Payment::RemovesAds(std::string_view productId) {
    return std::ranges::find(AD_REMOVING_IDS, productId) != AD_REMOVING_IDS.end();
}

bool Payment::Settle(const Product& product, UserData_Global& save) {
    // A transaction without an id cannot be told from the next one, so only those with one are noted.
    const bool hasId = !product.transactionId.empty();
    const std::string note = "iap_" + product.transactionId;
    // ProcessedProductId blocks by product, whatever the transaction. The note blocks by
    // transaction, so a consumable pays out again under a new id, while a repeat of the same id
    // pays nothing.
    const bool isProcessed = std::ranges::count(save.ProcessedProductId(), product.id) > 0;
    if (!isProcessed && !(hasId && save.UserProperties().Get(note)))
        ProcessPayout(product.payouts, save);
    // This has to follow the check above, which would otherwise find the new note and pay nothing.
    if (hasId)
        save.UserProperties().Set(note, product.id);
    if (!isProcessed && product.type == Product::Type::NonConsumable)
        save.SetNonConsumablePurchased(product.id);
    // Outside the payout check, so a purchase that is delivered again still enables the ad
    // remover.
    if (RemovesAds(product.id))
        save.EnabledAdRemover(true, false);

    if (!GameManager::SaveUserDataNow())
        return false;
    WriteTransactionToFile(product.transactionId);
    return true;
}
