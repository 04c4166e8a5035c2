#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Animator;
class CanvasGroup;
class Text;

namespace Morvane {
class EasyEffectColor;
}

/// The score card: it is shown, captured to a PNG file, and handed to whatever the device shares with.
class ScoreScreenshot : public Component {
public:
    static inline Ref<ScoreScreenshot> sInstance;

    static void ShareScore(int score);  ///< What a share button does.
    static bool HideOnback();           ///< The back key. False if there was no card to hide.

    void OpenAndTakeScreenShot(int score);  ///< Nothing while one is waiting for its capture.
    void TakeScreenShot();                  ///< Only of a card that is shown.
    void StartScreenShot();
    void HideScreenShot();
    void OnHideAnimationEnds();

    std::string PickCatchPhrase() const;
    static std::filesystem::path ScreenShotName();

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }

private:
    Routine CaptureAndShare();
    std::filesystem::path SaveCapture() const;
    void SetHideable(bool hideable);
    void Play(std::string_view state);

    Ref<SceneObject> mScorePanel;
    Ref<SceneObject> mBlackBG;
    Ref<Text> mScoreText;
    Ref<Transform> mShotArea;  // The picture reaches from here to the screen's top right.
    Ref<Morvane::EasyEffectColor> mWhiteEffect;
    Ref<Animator> mAnimator;
    Ref<CanvasGroup> mCanvasGroup;
    std::vector<std::string> mCatchPhrasePool;  // Keys.

    bool mTakeShot = false;
    bool mCanBeHidden = false;
};
