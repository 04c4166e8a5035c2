#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class Animator;
class Image;
struct LevelDefData;

/// Covers the screen in the colour of the level's theme while the scene, or something in it, changes. Each scene has
/// its own, which uncovers the screen when the scene starts.
class LevelFader : public Component {
public:
    using Action = std::function<void()>;

    static inline Ref<LevelFader> sInstance;
    static inline std::string sTheme = "Default";  ///< Of the last level faded to.

    static bool isInFade() { return sInstance && sInstance->mIsFading; }  ///< From a fade-out to the next fade-in.
    /// Fades out, runs the first, fades in, runs the second. Without a fader both run at once; during a fade, neither.
    static void FadeTo(Action action1, Action action2 = {});

    /// To "Menu" or "Levels". Nothing during a fade-out, unless forced. `levelData`, if any, gives the colour.
    void fadeToLevel(const std::string& id, bool force, const LevelDefData* levelData);
    void FadeToLevelFromButton(const std::string& id) { fadeToLevel(id, false, nullptr); }
    void FadeOutTo(Action action);
    void FadeInTo(Action action);
    void StartLoadLevel(const std::string& levelToLoad);  ///< An unknown name is logged, and uncovers the screen.
    void ResetTriggers();

    // For the animation.
    void onFadeComplete() { mFadeComplete = true; }
    void SetCanGoToNextScene() { mCanGoToNextScene = true; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void StartFade(bool fadeOut, Action action);
    void ApplyColor();

    Ref<Animator> mAnimator;
    Ref<Image> mImage;
    Ref<Image> mBgImage;
    bool mAvoidFadeIn = false;
    float mFadeSpeed = 1;

    std::string mLevelToLoad;
    Action mActionAfterFade;
    bool mIsFading = false;
    bool mFadeComplete = false;
    bool mCanGoToNextScene = true;
};
