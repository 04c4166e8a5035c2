#include "services/store/PurchaseListener.h"

#include <utility>

void PurchaseListener::ClearOneShotListener(const IOnItemPurchasedListener& listener) {
    if (sListener == &listener)
        sListener = nullptr;
}

void PurchaseListener::OnPurchaseCompleted(bool completed) {
    if (IOnItemPurchasedListener* listener = std::exchange(sListener, nullptr); listener && sListenerOwner)
        listener->OnItemPurchased(completed, {});
}
