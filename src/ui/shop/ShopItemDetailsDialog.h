#pragma once

#include <functional>

#include "ui/dialogs/Dialog.h"

class Button;
class Image;
class ShopDialogManager;
class ShopItem;
class Text;

/// Shows what an entry of the shop is and costs, and asks before it is bought.
class ShopItemDetailsDialog : public Dialog {
public:
    using Dialog::Close;
    using Dialog::Show;

    void Show(ShopDialogManager& shopManager, std::shared_ptr<ShopItem> item, std::function<void()> onBuyDoneCallback,
              bool showCurrencyPanel);
    void Close(bool instant, bool playAudio, bool isForced) override;

    void Describe(Fields& fields) override;
    void CustomAwake() override;

private:
    void Confirm();

    Ref<Text> mTitle;
    Ref<Text> mDescription;
    Ref<SceneObject> mCountLayout;
    Ref<Text> mQuantity;
    Ref<Text> mCost;
    Ref<Image> mImage;
    Ref<Button> mConfirmButton;

    Ref<ShopDialogManager> mShop;
    std::shared_ptr<ShopItem> mItem;
    std::function<void()> mOnBuyDone;
    bool mShowCurrency = false;  // Once asked for, the panel is hidden at every close.
};
