/*
 * Asks the sandbox store every frame which product it wants an answer for, and shows the sheet
 * while there is one. Answer only passes the choice on; the sheet goes in the next frame in which
 * Asking returns null.
 */
#include "services/standins/SandboxStoreSheet.h"

#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Platform.h"
#include "platform/store/SandboxStore.h"

REGISTER_COMPONENT(SandboxStoreSheet);

namespace {

// Null for any other kind of store, which OnFrame treats like having no question.
SandboxStore* Sandbox() {
    return dynamic_cast<SandboxStore*>(ThePlatform().store.get());
}

}  // namespace

void SandboxStoreSheet::Describe(Fields& fields) {
    FIELD(mSheet);
    FIELD(mTitle);
    FIELD(mPrice);
    OPERATION_WITH(bool, Answer);
}

void SandboxStoreSheet::Answer(bool buys) {
    if (SandboxStore* store = Sandbox())
        store->Answer(buys);
}

void SandboxStoreSheet::OnFrame() {
    const SandboxStore* store = Sandbox();
    const Product* product = store ? store->Asking() : nullptr;
    if (mSheet->IsActive() != (product != nullptr))
        mSheet->SetActive(product);
    if (!product)
        return;
    // Only a consumable shows its amount: the title "Gems" with a first payout of 80 reads "Gems
    // x80".
    const bool isPack = product->type == Product::Type::Consumable && !product->payouts.empty();
    mTitle->SetText(isPack ? fmt::format("{} x{}", product->title, product->payouts.front().quantity) : product->title);
    mPrice->SetText(product->priceString);
}
