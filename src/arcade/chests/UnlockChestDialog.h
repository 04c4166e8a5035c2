#pragma once

#include <chrono>
#include <vector>

#include "core/items/GameItem.h"
#include "engine/math/Color.h"
#include "ui/dialogs/Dialog.h"

class Button;
class Image;
class Text;

/// The held chests, which open after a wait, for gems or for a video, and the free chest, which takes both a wait and
/// a video.
class UnlockChestDialog : public Dialog {
public:
    using Dialog::Close;
    using Dialog::Show;

    void Show(bool autoOpen);  ///< `autoOpen` opens a chest that is ready.
    void Close(bool instant, bool playAudio, bool isForcedToClose) override;

    void UpdateView();
    void UpdateExtraChestView();

    void TryOpenChest();
    void OpenViaAds(bool adWatched);
    void OpenFreeChest(bool adWatched);
    void OpenChest();  ///< Whether or not its time is up.
    static void OpenLootInfo(ChestItem::eChestType chestType);

    void Describe(Fields& fields) override;
    void CustomAwake() override;
    void OnFrame() override;

    std::shared_ptr<ChestItem> mRewardChestData;

private:
    bool HasChestToOpen() const;
    void ShowChests();
    void ShowOffers();
    void Reveal(ChestItem::eChestType type, int rewardCount);

    Ref<Image> mMainChest;
    std::vector<Ref<Image>> mOtherChests;
    Ref<Button> mOpenButton;
    Ref<SceneObject> mRewardedAdButton;
    Ref<Image> mButtonImg;
    Color mButtonBg = WHITE;  // Buttons are drawn boxes, so their backgrounds are colours.
    Color mButtonBgPrice = WHITE;
    Ref<Text> mGemCost;
    Ref<SceneObject> mGemCostPatch;
    Ref<Text> mOpenNow;
    Ref<Text> mOpenNowFree;
    Ref<Text> mTimerText;
    Ref<Text> mNoChestText;
    Ref<Text> mExtraChestTimer;
    Ref<SceneObject> mOpenFreeExtraChestButton;
    Ref<Button> mInfoBtnGoldChest;
    Ref<Button> mInfoBtnFreeChest;

    // As shown.
    int mChestCount = 0;
    std::chrono::seconds mRemainingChestTime{};
    std::chrono::seconds mRemainingExtraChestTime{};
    int mCurrentOpenPrice = 0;

    float mUpdateDelay = 0;  // Seconds for which the view rests.
};
