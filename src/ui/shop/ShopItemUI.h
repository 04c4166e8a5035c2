#pragma once

#include "engine/scene/Component.h"

class Animator;
class Button;
class Image;
class PurchaseButton;
class ShopDialogManager;
class ShopItem;
class Sprite;
class Text;

/// A tile of the shop, for something that costs gems. Its animator has the states "Appear" and "Pressed".
class ShopItemUI : public Component {
public:
    /// `itemIndex` is its turn to appear.
    virtual void SetView(ShopDialogManager& shop, std::shared_ptr<ShopItem> item, int itemIndex);
    virtual void UpdateView();
    virtual void OnClick(ShopDialogManager& shop);

    void PlayAppearAnim();
    void PlayAppearAnim(int itemIndex);
    void DisableAnimator();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { PlayAppearAnim(); }

protected:
    void ShowIcon(bool isSilhouette);

    std::shared_ptr<ShopItem> mShopItem;

private:
    void ShowOwned();
    void Play(std::string_view state);
    Routine AppearCR(float delay);

    Ref<Text> mName;
    Ref<Image> mIcon;
    Ref<Button> mBuyButton;
    Ref<Text> mBuyButtonText;
    Ref<Text> mQuantity;
    Ref<Animator> mAnimator;  // That of its own object unless set.
    Ref<SceneObject> mItemBgRoot;
    Ref<Image> mBgImage;
    std::shared_ptr<Sprite> mEquipedSprite;
    std::shared_ptr<Sprite> mUnequipedSprite;
    Ref<SceneObject> mPricePlaque;
    Ref<Text> mEquipedUnequipedText;

    int mItemIndex = -1;
    RoutineHandle mAppearing;
};

/// The tile of a store product, whose texts come from the store.
class ShopGemItemUI : public ShopItemUI {
public:
    void SetView(ShopDialogManager& shop, std::shared_ptr<ShopItem> item, int itemIndex) override;
    void UpdateView() override { ShowIcon(false); }

    void Describe(Fields& fields) override;

private:
    Ref<PurchaseButton> mIapButtonScript;  // Not on the tile's button, or a click would buy twice.
};

/// Leads to the special offer's dialog.
class ShopSpecialOfferItem : public ShopGemItemUI {
public:
    void OnClick(ShopDialogManager& shop) override;
};
