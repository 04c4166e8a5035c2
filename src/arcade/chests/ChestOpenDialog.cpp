/*
 * Plays the opening of a chest whose rewards are handed in. Show stores them, draws the chest
 * closed, silences the music and opens the dialog, whose animation calls the shake, the open
 * sprite and the reveal in turn. The reveal is a routine that sends an icon for each reward from
 * the start point to a slot and then plays the animation for the close button. Close ends the
 * routine, removes the icons and releases the music.
 */
#include "arcade/chests/ChestOpenDialog.h"

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "presentation/motion/EasyCameraShake.h"
#include "ui/SetContent.h"
#include "ui/counters/ItemMoveToUIPos.h"

REGISTER_COMPONENT(ChestOpenDialog);

namespace {

constexpr float SECONDS_BETWEEN_REWARDS = 0.2f;

}  // namespace

void ChestOpenDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mChestImage);
    FIELD(mFreeChestSpriteSet);
    FIELD(mGoldChestSpriteSet);
    FIELD(mMoveToUiPrefab);
    FIELD(mRevealedContentStart);
    FIELD(mRevealedContentDestinations);
    FIELD(mShaker);
    OPERATION(StartShake);
    OPERATION(SetChestOpen);
    OPERATION(StartItemsReveal);
}

void ChestOpenDialog::Show(ChestItem::eChestType type, RewardEntries rewards) {
    mRewards = std::move(rewards);
    // Null entries go first, so RevealItems can dereference every reward, and a list of nothing
    // but nulls counts as empty.
    std::erase(mRewards, nullptr);
    if (mRewards.empty()) {
        mShown = true;
        return Close(true, false, false);
    }
    mCurrentSpriteSet = type == ChestItem::eChestType::FREE ? mFreeChestSpriteSet : mGoldChestSpriteSet;
    ShowChest(false);
    DestroyContent();
    mSilence.Take();
    Dialog::Show();
}

void ChestOpenDialog::Close(bool instant, bool playAudio, bool isForcedToClose) {
    // Stopped before the icons are destroyed, or the routine could add new ones after the
    // clean-up.
    mReveal.Stop();
    DestroyContent();
    mSilence.Release();
    Dialog::Close(instant, playAudio, isForcedToClose);
}

// A set with a single sprite shows it both closed and open, and an empty set leaves the image as
// it is.
void ChestOpenDialog::ShowChest(bool open) {
    if (!mCurrentSpriteSet.empty())
        SetContent(mChestImage, open ? mCurrentSpriteSet.back() : mCurrentSpriteSet.front());
}

void ChestOpenDialog::StartShake() {
    AudioManager::PlaySound("chest_open_suspens");
    if (!mShaker)
        return;
    mShaker->SetEnabled(true);
    mShaker->Shake(false);
}

void ChestOpenDialog::SetChestOpen() {
    ShowChest(true);
    AudioManager::PlaySound("UI_lock_open");
}

void ChestOpenDialog::StartItemsReveal() {
    mReveal = StartRoutine(RevealItems());
}

Routine ChestOpenDialog::RevealItems() {
    const auto& slots = mRevealedContentDestinations;
    for (size_t index = 0; index < mRewards.size(); ++index) {
        AudioManager::PlaySound("ItemObtained");
        // Rewards past the last slot share it: with 3 slots, the fifth reward has index 4 and goes
        // to slot 2. Without slots no icon is made, but the sounds and pauses stay.
        if (const Transform* slot = slots.empty() ? nullptr : slots[std::min(index, slots.size() - 1)].Get())
            InstantiateContent(*mRewards[index], slot->Position());
        if (index + 1 == mRewards.size())
            AudioManager::PlaySound("chest_open_stinger");
        co_await Seconds(SECONDS_BETWEEN_REWARDS);
    }
    Play("ShowCloseButton");
}

void ChestOpenDialog::InstantiateContent(const RewardItemData& item, Vec3 dest) {
    auto* icon = mMoveToUiPrefab ? mMoveToUiPrefab->Instantiate<ItemMoveToUIPos>(GetObject().Parent()) : nullptr;
    if (!icon)
        return;
    if (mRevealedContentStart)
        icon->GetTransform().SetPosition(mRevealedContentStart->Position());
    icon->SetIcon(item.GetIcon());
    icon->mDiseappearAtEnd = icon->mUpdateResourceUiAtEnd = false;
    icon->MoveTo(dest);
    mInstantiatedContent.emplace_back(icon);
}

void ChestOpenDialog::DestroyContent() {
    // The list is emptied before the icons are destroyed, so a repeated call from Show, Close or
    // OnDestroy finds nothing to do. Icons that are already gone are skipped.
    for (ItemMoveToUIPos* icon : std::exchange(mInstantiatedContent, {}))
        if (icon)
            icon->SelfDestroy();
}
