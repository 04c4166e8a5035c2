#pragma once

#include "ui/dialogs/Dialog.h"

class Button;
class Text;

/// Sells a full refill of energy for gems, and leads to the offer that ends the need for it.
class RefillEnergyDialog : public Dialog {
public:
    static inline Ref<RefillEnergyDialog> sInstance;

    void ShowIfNotFull();
    void TryRefillEnergy();  ///< With too few gems it stays open under the shop.
    void ButtonBuyClicked();

    void Describe(Fields& fields) override;
    void CustomAwake() override;

private:
    Ref<Button> mRefillEnergyButton;
    Ref<Text> mRefillCostText;
    Ref<SceneObject> mPanelInfoCurrency;
};
