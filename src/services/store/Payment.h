#pragma once

#include <array>

#include "core/userdata/UserDataFwd.h"
#include "services/store/PurchaseListener.h"

/// What a bought product does to the save.
namespace Payment {

inline constexpr std::array AD_REMOVING_IDS{PurchaseListener::AD_REMOVER_ITEM_ID,
                                            PurchaseListener::SPECIAL_OFFER_ITEM_ID,
                                            PurchaseListener::SPECIAL_OFFER_2_ITEM_ID};

bool RemovesAds(std::string_view productId);

/// Pays the product out, unless the save has had this transaction, and notes that in the same write: a save holds both
/// or neither. True once it is on the disk; until then the store must not be told that the purchase is complete.
bool Settle(const Product& product, UserData_Global& save);

}  // namespace Payment
