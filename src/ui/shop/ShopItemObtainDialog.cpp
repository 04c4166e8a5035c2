/*
 * Steps through a list of rewards, presenting each with text, picture and sound, and then runs the
 * waiting close actions. Both Show methods lead to Begin, which stores the list and calls Announce
 * for the reward at mIndex. The button or the timer calls Advance, which announces the next reward
 * or closes the dialog.
 */
#include "ui/shop/ShopItemObtainDialog.h"

#include "core/items/GameItem.h"
#include "core/items/GameItemManager.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "presentation/audio/AudioManager.h"
#include "services/store/ShopItem.h"
#include "ui/SetShown.h"
#include "ui/counters/UIResourcesValueManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/Strings.h"
#include "ui/tutorials/MenuTutorials.h"
#include "ui/widgets/InterractionBlocker.h"

REGISTER_COMPONENT(ShopItemObtainDialog);

namespace {

// An unlock is named without a count, whatever else the reward holds. Resources are named with
// their quantity, and other rewards by name alone.
std::string HeadlineOf(const RewardItemData& reward) {
    if (reward.mIsUnlock)
        return LocalizationManager::Format(Localization::Strings::item_unlocked, reward.GetName());
    const std::string what =
        reward.ContainsResources() ? reward.mItemRef->CountedName(reward.mQuantity) : reward.GetName();
    return LocalizationManager::Format(Localization::Strings::item_obtained, what);
}

}  // namespace

void ShopItemObtainDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mContent);
    FIELD(mItemDescription);
    FIELD(mCountLayout);
    FIELD(mQuantity);
    FIELD(mImage);
    FIELD(mOkButton);
    FIELD(mItemVisualLayoutGroup);
    FIELD(mAutoCloseDelay);
}

void ShopItemObtainDialog::CustomAwake() {
    Dialog::CustomAwake();
    mOkButton->Clicked().Add(this, [this] { Advance(); });
}

// A missing item still runs the action, so the caller's flow goes on. mIsList is left as it is, so
// a single reward shown over a list doesn't cancel the unblocking due at the close.
void ShopItemObtainDialog::Show(const std::shared_ptr<RewardItemData>& item, Action closeCallback, bool autoClose) {
    if (item)
        Begin({item}, 0, std::move(closeCallback), autoClose);
    else if (closeCallback)
        closeCallback();
}

void ShopItemObtainDialog::Show(RewardEntries rewards, size_t startIndex, Action closeCallback, bool autoClose) {
    // The start index counts what remains after this. Of two rewards with a null between them,
    // index 1 is the second reward and index 2 finds nothing to show.
    std::erase(rewards, nullptr);
    if (startIndex < rewards.size()) {
        mIsList = true;
        Begin(std::move(rewards), startIndex, std::move(closeCallback), autoClose);
        return;
    }
    InterractionBlocker::SetBlocking(false);
    if (closeCallback)
        closeCallback();
}

void ShopItemObtainDialog::Begin(RewardEntries rewards, size_t index, Action closeCallback, bool autoClose) {
    // Replaces the rewards under way, while actions already waiting stay queued.
    mRewards = std::move(rewards);
    mIndex = index;
    if (closeCallback)
        mActionAfterClose.push_back(std::move(closeCallback));
    mAutoClose = autoClose;
    mRewardContainsMap = false;
    Announce();
}

void ShopItemObtainDialog::Announce() {
    const RewardItemData& reward = *mRewards[mIndex];
    FillContent(reward);
    AudioManager::PlaySound(reward.GetItemId() == GameItemManager::GEM_ITEM_ID ? "GreatItemObtained" : "ItemObtained");
    // Gathered over all the rewards announced, since Close needs to know whether a map was among
    // them.
    mRewardContainsMap |= dynamic_cast<const AreaUnlockItem*>(reward.mItemRef.get()) != nullptr;
    // Each reward gets the full delay, however the one before was dismissed.
    mCurrentDelay = mAutoCloseDelay;
    if (mShown)
        ReplayShow();
    else
        Show();
}

void ShopItemObtainDialog::FillContent(const RewardItemData& reward) {
    // Advance may have hidden the picture for the previous reward.
    mItemVisualLayoutGroup->SetAlpha(1);
    mContent->SetText(HeadlineOf(reward));
    mItemDescription->SetText(reward.GetDescritpion());
    mImage->SetSprite(reward.GetIcon());
    mQuantity->SetText(fmt::format("x{}", reward.GetQuantity()));
    // A shop entry decides for itself whether to show its count; other rewards show it unless they
    // are unlocks.
    const auto* entry = dynamic_cast<const ShopItem*>(&reward);
    SetShown(mCountLayout, !reward.mIsUnlock && (!entry || entry->ShowQuantity()));
}

void ShopItemObtainDialog::OnFrame() {
    if (!mShown || !mAutoClose)
        return;
    mCurrentDelay -= Time::Delta();
    if (mCurrentDelay <= 0)
        Advance();
}

void ShopItemObtainDialog::Advance() {
    // Stops a late click or timer tick after the last reward, when mIndex equals the size.
    if (!mShown || mIndex >= mRewards.size())
        return;
    // Must come before mIndex moves on, while the picture still stands for this reward.
    MenuTutorials::SetUIDestinationForItem(mRewards[mIndex].get(), GetObject().Parent(),
                                           mImage->GetTransform().Position());
    if (mRewards[mIndex]->mMoveToUI)
        mItemVisualLayoutGroup->SetAlpha(0);
    // With two rewards, the first call moves 0 to 1 and announces the second; the next reaches 2
    // and closes.
    if (++mIndex == mRewards.size()) {
        Close();
        return;
    }
    // Once the first reward is dismissed, the rest advance by timer even if the caller asked for
    // no automatic close.
    mAutoClose = true;
    Announce();
}

void ShopItemObtainDialog::Close(bool instant, bool playAudio, bool) {
    // Keeps a second Close from lifting the block or asking for the update again.
    if (!mShown)
        return;
    // Closed before the actions run, since one of them may show it again.
    Dialog::Close(instant, playAudio, false);
    if (std::exchange(mIsList, false))
        InterractionBlocker::SetBlocking(false);
    // A map piece that flies to the map button asks for the update when it lands.
    if (!mRewardContainsMap || std::ranges::none_of(mRewards, &RewardItemData::mMoveToUI))
        UIResourcesValueManager::AskForValuesUpdate(false);
    // The queue is emptied before the loop, so an action that shows the dialog again queues its
    // own action for the next close without disturbing this pass.
    for (const Action& action : std::exchange(mActionAfterClose, {}))
        action();
}
