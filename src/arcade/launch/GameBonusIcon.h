#pragma once

#include <functional>

#include "core/items/GameItem.h"
#include "engine/scene/Component.h"

class Image;
class Text;

/// A bonus that the player can tick for the next run, or buy when there is none left.
class GameBonusIcon : public Component {
public:
    void OnClick();
    void UpdateContentAndSelect();  ///< One that the player has never unticked counts as ticked.
    void UpdateContent(bool select);
    eArcadeBonus GetArcadeBonusEnum() const { return mGameItem->mBonus; }

    void Describe(Fields& fields) override;
    void OnEnable() override;

    std::shared_ptr<ArcadeBonusItem> mGameItem;
    std::function<void(const std::shared_ptr<ArcadeBonusItem>&)> mOnSelectedCallback;

private:
    int Amount() const;
    void OfferPack();

    Ref<Image> mImage;
    Ref<Image> mSelectedImage;
    Ref<Image> mCheckMark;
    Ref<Image> mAdd;
    Ref<Text> mCountText;
};
