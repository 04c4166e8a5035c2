#pragma once

#include <functional>

#include "core/items/RewardList.h"
#include "ui/dialogs/Dialog.h"

class Button;
class CanvasGroup;
class Image;
class Text;

/// Announces rewards, one after the other. It grants nothing. However it ends, the close action runs once; after a list
/// of rewards, even an empty one, the input block is lifted first.
class ShopItemObtainDialog : public Dialog {
public:
    using Action = std::function<void()>;
    using Dialog::Close;
    using Dialog::Show;

    void Show(const std::shared_ptr<RewardItemData>& item, Action closeCallback, bool autoClose);
    void Show(RewardEntries rewards, size_t startIndex, Action closeCallback, bool autoClose);
    void Close(bool instant, bool playAudio, bool isForced) override;

    void Describe(Fields& fields) override;
    void CustomAwake() override;
    void OnFrame() override;

private:
    void Begin(RewardEntries rewards, size_t index, Action closeCallback, bool autoClose);
    void Announce();
    void Advance();
    void FillContent(const RewardItemData& reward);

    Ref<Text> mContent;
    Ref<Text> mItemDescription;
    Ref<SceneObject> mCountLayout;
    Ref<Text> mQuantity;
    Ref<Image> mImage;
    Ref<Button> mOkButton;
    Ref<CanvasGroup> mItemVisualLayoutGroup;
    float mAutoCloseDelay = 1;  // seconds for each reward

    RewardEntries mRewards;
    size_t mIndex = 0;
    bool mIsList = false;
    std::vector<Action> mActionAfterClose;  // More than one if it was asked for again while it was open.
    bool mRewardContainsMap = false;
    bool mAutoClose = false;
    float mCurrentDelay = 0;
};
