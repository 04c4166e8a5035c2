#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "ui/tutorials/DialogSystemData.h"

class Animator;
class HighLightControler;
class Image;
class Text;

/// The speech box of one side. Its animator starts in "Enter".
class DialogUILayout final : public Component {
public:
    void Fill(const DialogSentenceData& sentence, std::string_view text);
    void Show(bool islast);
    void Hide();
    void Disable();  ///< At the end of "Exit".
    bool IsAnimating() const;
    bool TurnPage();  ///< False on the last.

    void Describe(Fields& fields) override;

    bool mHaveText = false;
    Ref<Text> mContentText;

private:
    Ref<Image> mTapToNext;
    Ref<Image> mFace;
    Ref<Text> mName;
    Ref<Animator> mAnimator;
    bool mIsLast = false;
};

/// Shows a conversation, a sentence to a tap. Each change of speaker changes the side.
class DialogSystemUI final : public Component {
public:
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 1;
    static inline int mCurrentSelectedLayout = LEFT;

    static void Simulateclick(Button* button);

    void ShowDialog(std::shared_ptr<const DialogSystemData> data);  ///< It must have a sentence.
    void HideDialog();
    void OnContinueDialog();
    void HideHilighter();

    void Describe(Fields& fields) override;
    void OnCreate() override { mLayouts = {mLayoutLeft, mLayoutRight}; }

private:
    DialogUILayout& Box() const { return *mLayouts[mCurrentSelectedLayout]; }
    static int OtherSide() { return mCurrentSelectedLayout == LEFT ? RIGHT : LEFT; }

    void ShowCurrentSentence();
    void AimSpotlight();
    void OnTargetPressed(Button* target);

    Ref<DialogUILayout> mLayoutLeft;
    Ref<DialogUILayout> mLayoutRight;
    Ref<SceneObject> mClickableBg;
    std::shared_ptr<Font> mDefaultSpriteAsset;
    Ref<HighLightControler> mHilightControler;

    std::array<Ref<DialogUILayout>, 2> mLayouts;
    Ref<Button> mBackgroundBlockingButton;
    std::shared_ptr<const DialogSystemData> mCurrentDialog;
    int mCurrentSelectedSentence = 0;
    bool mShown = false;
};
