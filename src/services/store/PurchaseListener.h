#pragma once

#include <string_view>

#include "engine/scene/Ref.h"

/// Hears from the store.
class PurchaseListener {
public:
    class IOnItemPurchasedListener {
    public:
        virtual void OnItemPurchased(bool purchased, std::string_view itemId) = 0;

    protected:
        ~IOnItemPurchasedListener() = default;
    };

    /// It is told once, when the next purchase ends, unless it has been destroyed by then.
    template <class T>
    static void SetOneShotListener(T& listener) {
        sListener = &listener;
        sListenerOwner = &listener;
    }

    /// Leaves a listener alone that has taken its place since.
    static void ClearOneShotListener(const IOnItemPurchasedListener& listener);

    static void OnPurchaseCompleted(bool completed);

private:
    static inline IOnItemPurchasedListener* sListener = nullptr;
    static inline Ref<const Referable> sListenerOwner;
};
