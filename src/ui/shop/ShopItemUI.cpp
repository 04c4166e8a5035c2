/*
 * Draws one shop entry as a tile and turns a click into a purchase, a change of equipment or a
 * question. SetView must come first, because UpdateView and OnClick use mShopItem unchecked. After
 * that the shop can repeat UpdateView whenever ownership or equipment changes, and PlayAppearAnim
 * whenever the tile should enter again. The two derived tiles change what is set up or what a
 * click does.
 */
#include "ui/shop/ShopItemUI.h"

#include "core/items/GameItemManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "presentation/audio/AudioManager.h"
#include "services/store/PurchaseButton.h"
#include "services/store/PurchaseListener.h"
#include "services/store/ShopItem.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shop/ShopDialogManager.h"

REGISTER_COMPONENT(ShopItemUI);
REGISTER_COMPONENT(ShopGemItemUI);
REGISTER_COMPONENT(ShopSpecialOfferItem);

using namespace Localization;

namespace {

constexpr float SECONDS_BETWEEN_TILES = 0.1f;
constexpr Color SILHOUETTE{0, 0, 0, 1};

// Lets a tile layout leave out any of its texts.
void Write(Text* text, const std::string& content) {
    if (text)
        text->SetText(content);
}

}  // namespace

void ShopItemUI::Describe(Fields& fields) {
    FIELD(mName);
    FIELD(mIcon);
    FIELD(mBuyButton);
    FIELD(mBuyButtonText);
    FIELD(mQuantity);
    FIELD(mAnimator);
    FIELD(mItemBgRoot);
    FIELD(mBgImage);
    FIELD(mEquipedSprite);
    FIELD(mUnequipedSprite);
    FIELD(mPricePlaque);
    FIELD(mEquipedUnequipedText);
    OPERATION(PlayAppearAnim);
    OPERATION(DisableAnimator);
}

void ShopItemUI::OnCreate() {
    // An animator set through the fields wins over one found on the object.
    if (!mAnimator)
        mAnimator = GetComponent<Animator>();
}

void ShopItemUI::SetView(ShopDialogManager& shop, std::shared_ptr<ShopItem> item, int itemIndex) {
    mShopItem = std::move(item);
    UpdateView();
    if (mBuyButton) {
        // Clears earlier handlers, or a tile set up twice would act twice on one click. The new
        // handler holds the shop by reference, so the shop must outlive it.
        mBuyButton->Clicked().RemoveAll();
        mBuyButton->Clicked().Add(&shop, [this, &shop] { OnClick(shop); });
    }
    PlayAppearAnim(itemIndex);
}

void ShopItemUI::ShowIcon(bool isSilhouette) {
    if (!mIcon)
        return;
    mIcon->SetSprite(mShopItem->GetIcon());
    // White is set explicitly, so an item that has been unlocked since loses its silhouette.
    mIcon->SetColor(isSilhouette ? SILHOUETTE : WHITE);
}

void ShopItemUI::UpdateView() {
    const bool isOwned = mShopItem->IsOwned();
    // Ownership wins: an owned item is not drawn as locked, even if its unlock condition fails.
    const bool isLocked = !isOwned && !mShopItem->IsUnlocked();
    Write(mName, mShopItem->GetName());
    ShowIcon(isLocked);
    SetShown(mQuantity, mShopItem->ShowQuantity());
    Write(mQuantity, fmt::format("x{}", mShopItem->mQuantity));
    SetShown(mPricePlaque, !isOwned);
    SetShown(mEquipedUnequipedText, isOwned);
    // Of the items not owned, a locked one shows the locked label, and an unlocked one at 120
    // shows 120 followed by the sprite.
    if (isOwned)
        ShowOwned();
    else
        Write(mBuyButtonText, isLocked ? LocalizationManager::GetString(Strings::item_locked)
                                       : fmt::format("{}<sprite=6>", mShopItem->mCost));
}

void ShopItemUI::ShowOwned() {
    // Without a GameItemManager the item counts as not worn and offers to be selected.
    const bool isWorn = GameItemManager::sInstance && GameItemManager::sInstance->IsEquiped(mShopItem->mItemRef.get());
    const std::string label = LocalizationManager::GetString(isWorn ? Strings::equipped : Strings::select);
    Write(mEquipedUnequipedText, label);
    Write(mBuyButtonText, label);
    if (const auto& sprite = isWorn ? mEquipedSprite : mUnequipedSprite; sprite && mBgImage)
        mBgImage->SetSprite(sprite);
}

void ShopItemUI::OnClick(ShopDialogManager& shop) {
    if (shop.IsAnnouncing())  // The second half of a double tap.
        return;
    Play("Pressed");
    AudioManager::PlaySound("UI_touch");
    // A locked tile still gives the press animation and sound, but goes no further.
    if (!mShopItem->IsUnlocked() || !GameItemManager::sInstance)
        return;
    // The order decides. A store purchase comes before the ownership check, an owned item is
    // equipped instead of bought, a power is bought at once, and anything else is confirmed in the
    // details dialog.
    if (mShopItem->mUseIAP) {
        PurchaseListener::Instance().InitiatePurchase(mShopItem, "shop");
    } else if (mShopItem->IsOwned()) {
        GameItemManager::sInstance->Equip(mShopItem->mItemRef, true);
        // The tile of the item worn before must change its label too.
        shop.UpdateAllViews();
    } else if (mShopItem->ContainsPower()) {
        shop.BuyItem(mShopItem, {});
    } else {
        shop.ShowItem(mShopItem, {}, false);
    }
}

void ShopItemUI::PlayAppearAnim(int itemIndex) {
    mItemIndex = itemIndex;
    PlayAppearAnim();
}

void ShopItemUI::PlayAppearAnim() {
    SetShown(mItemBgRoot, false);
    // Cancels an entrance still waiting, so that a replay doesn't start the animation twice.
    mAppearing.Stop();
    // Turn 4 starts after 0.4 seconds. That is the second tile of a shop being opened, whose place
    // 1 is raised by 3.
    if (mItemIndex >= 0 && mAnimator)
        mAppearing = StartRoutine(AppearCR(static_cast<float>(mItemIndex) * SECONDS_BETWEEN_TILES));
}

Routine ShopItemUI::AppearCR(float delay) {
    co_await Seconds(delay);
    Play("Appear");
}

void ShopItemUI::Play(std::string_view state) {
    if (!mAnimator)
        return;
    // DisableAnimator may have switched it off since the last state was played.
    mAnimator->SetEnabled(true);
    mAnimator->Play(state);
}

void ShopItemUI::DisableAnimator() {
    if (mAnimator)
        mAnimator->SetEnabled(false);
}

void ShopGemItemUI::Describe(Fields& fields) {
    ShopItemUI::Describe(fields);
    FIELD(mIapButtonScript);
}

void ShopGemItemUI::SetView(ShopDialogManager& shop, std::shared_ptr<ShopItem> item, int itemIndex) {
    // The product id is read before the last line moves the item away. The item must not be null
    // when there is a store button.
    if (mIapButtonScript) {
        mIapButtonScript->mProductId = item->mIapProductId;
        mIapButtonScript->UpdateText();
    }
    ShopItemUI::SetView(shop, std::move(item), itemIndex);
}

// Replaces the whole base click, so neither the entry's lock nor its price plays a part.
void ShopSpecialOfferItem::OnClick(ShopDialogManager&) {
    AudioManager::PlaySound("UI_touch");
    if (Dialogs::sInstance)
        Dialogs::sInstance->CreateAndShowSpeicalOfferDialog();
}
