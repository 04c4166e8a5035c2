#pragma once

#include "core/items/RewardList.h"
#include "presentation/audio/MusicHold.h"
#include "ui/dialogs/Dialog.h"

class Image;
class ItemMoveToUIPos;

namespace Morvane {
class EasyCameraShake;
}

/// A chest shakes, opens and throws its rewards out. They have been granted already.
class ChestOpenDialog : public Dialog {
public:
    using Dialog::Close;

    void Show(ChestItem::eChestType type, RewardEntries rewards);  ///< Without rewards it closes at once.
    void Show() override { Show(ChestItem::eChestType::GOLD, {}); }
    void Close(bool instant, bool playAudio, bool isForcedToClose) override;

    // For the animation "Show", in this order.
    void StartShake();
    void SetChestOpen();
    void StartItemsReveal();

    void Describe(Fields& fields) override;
    void OnDestroy() override { DestroyContent(); }

private:
    using SpriteSet = std::vector<std::shared_ptr<Sprite>>;  // Closed, then open.

    void ShowChest(bool open);
    Routine RevealItems();
    void InstantiateContent(const RewardItemData& item, Vec3 dest);
    void DestroyContent();

    Ref<Image> mChestImage;
    SpriteSet mFreeChestSpriteSet;
    SpriteSet mGoldChestSpriteSet;
    std::shared_ptr<Template> mMoveToUiPrefab;
    Ref<Transform> mRevealedContentStart;
    std::vector<Ref<Transform>> mRevealedContentDestinations;  // The last takes all that have none.
    Ref<Morvane::EasyCameraShake> mShaker;

    RewardEntries mRewards;
    SpriteSet mCurrentSpriteSet;
    std::vector<Ref<ItemMoveToUIPos>> mInstantiatedContent;
    RoutineHandle mReveal;
    SilencedMusic mSilence;
};
