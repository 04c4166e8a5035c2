#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/dialogs/Dialog.h"

class ArcadeBonusItem;
class Image;
class Text;

/// Sells a pack of one bonus for gems.
class BuyBonusDialog : public Dialog {
public:
    using Dialog::Close;
    using Dialog::Show;

    void Show(std::shared_ptr<ArcadeBonusItem> item, int amount, int price, std::function<void()> onBonusBought);
    void Buy();  ///< With too few gems it opens the shop, and stays open.
    void Close(bool instant, bool playAudio, bool isForced) override;

    void Describe(Fields& fields) override;

private:
    Ref<Text> mContent;
    Ref<Text> mDescription;
    Ref<Text> mPriceText;
    std::vector<Ref<Image>> mIcons;

    std::function<void()> mOnBonusBought;
    std::shared_ptr<ArcadeBonusItem> mBonusItem;
    int mPrice = 0;
    int mAmount = 0;
};
