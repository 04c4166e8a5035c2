/*
 * Drives the fade by animator triggers and does the waiting work when the fade ends. Each request
 * goes through StartFade, which stores the direction and the action; fadeToLevel then adds a scene
 * name. The animation reports its end through onFadeComplete, and OnFrame picks that up, running
 * the action if there is one and otherwise loading the scene. The theme is static, so the next
 * scene's fader starts in the colour that the last one ended with.
 */
#include "core/scenes/LevelFader.h"

#include "core/scenes/SceneLoading.h"
#include "core/scenes/SceneNames.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/graphics/Image.h"
#include "level/world/LevelDefData.h"
#include "platform/Log.h"
#include "presentation/water/BackgroundColors.h"

REGISTER_COMPONENT(LevelFader);

void LevelFader::Describe(Fields& fields) {
    FIELD(mAnimator);
    FIELD(mImage);
    FIELD(mBgImage);
    FIELD(mAvoidFadeIn);
    FIELD(mFadeSpeed);
    OPERATION(onFadeComplete);
    OPERATION(SetCanGoToNextScene);
    OPERATION_WITH(std::string, FadeToLevelFromButton);
}

void LevelFader::OnCreate() {
    sInstance = this;
    mAnimator->SetSpeed(mFadeSpeed);
    ApplyColor();
    if (mAvoidFadeIn)
        GetObject().SetActive(false);
}

void LevelFader::ApplyColor() {
    for (Image* image : {mImage.Get(), mBgImage.Get()})
        if (image)
            image->SetColor(BackgroundColors::getColor(sTheme));
}

void LevelFader::ResetTriggers() {
    mAnimator->ResetTrigger("FadeOut");
    mAnimator->ResetTrigger("FadeIn");
}

// Replaces whatever an earlier fade was still to do: its action and its scene are dropped without
// running.
void LevelFader::StartFade(bool fadeOut, Action action) {
    mIsFading = fadeOut;
    mFadeComplete = false;
    mLevelToLoad.clear();
    mActionAfterFade = std::move(action);
    // A finished fade-in switches the object off, so it has to be on again before the triggers are
    // set.
    GetObject().SetActive(true);
    // A trigger left over from an interrupted fade could otherwise start the opposite animation.
    ResetTriggers();
    mAnimator->SetTrigger(fadeOut ? "FadeOut" : "FadeIn");
    ApplyColor();
}

void LevelFader::FadeOutTo(Action action) {
    StartFade(true, std::move(action));
    if (mImage)
        mImage->SetAlpha(1);
}

void LevelFader::FadeInTo(Action action) {
    StartFade(false, std::move(action));
}

void LevelFader::fadeToLevel(const std::string& id, bool force, const LevelDefData* levelData) {
    if (mIsFading && !force)
        return;
    // Set before StartFade, which paints the images in the theme's colour.
    if (levelData && !levelData->mTheme.empty())
        sTheme = levelData->mTheme;
    StartFade(true, {});
    // Must follow StartFade, which clears the name.
    mLevelToLoad = id;
}

void LevelFader::FadeTo(Action action1, Action action2) {
    // Looks up the fader when it runs, not when it is made, since the first action may have
    // replaced or removed it.
    const Action change = [action1, action2] {
        if (action1)
            action1();
        if (sInstance)
            sInstance->FadeInTo(action2);
        else if (action2)
            action2();
    };
    if (!sInstance)
        change();
    else if (!sInstance->mIsFading)
        sInstance->FadeOutTo(change);
}

void LevelFader::OnFrame() {
    if (!mFadeComplete || !mCanGoToNextScene)
        return;
    mFadeComplete = false;
    // Both are emptied before either is used. The action may start another fade, and clearing them
    // afterwards would wipe out what that fade has stored.
    const Action action = std::exchange(mActionAfterFade, {});
    const std::string scene = std::exchange(mLevelToLoad, {});
    if (!mIsFading)
        GetObject().SetActive(false);  // Before the action, which may start another fade.
    if (action)
        action();
    else if (!scene.empty())
        StartLoadLevel(scene);
}

void LevelFader::StartLoadLevel(const std::string& levelToLoad) {
    if (levelToLoad != SceneNames::MENU && levelToLoad != SceneNames::LEVELS) {
        Log::Error("Cannot find scene!: {}", levelToLoad);
        FadeInTo({});
    } else if (SceneLoading::sInstance) {
        SceneLoading::sInstance->LoadAsync(levelToLoad);
    } else {
        Scenes::Load(levelToLoad);
    }
}
