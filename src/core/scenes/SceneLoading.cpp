/*
 * Loads scenes in the background and keeps an overlay up until they are done. Both LoadAsync
 * overloads start the load first and then a routine that shows the overlay, checks the progress
 * once a frame and hides it at 1. ShowLoading and HideLoading share mIsShown, so repeated calls do
 * not restart a fade.
 */
#include "core/scenes/SceneLoading.h"

#include "core/Surviving.h"
#include "core/scenes/SceneNames.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/widgets/GroupFader.h"

REGISTER_COMPONENT(SceneLoading);

void SceneLoading::Describe(Fields& fields) {
    FIELD(mFader);
    FIELD(mPicture);
}

void SceneLoading::OnCreate() {
    BecomeSurvivingInstance(*this, sInstance);
}

void SceneLoading::OnStart() {
    if (Scenes::ActiveName() != SceneNames::LOADING)
        return;
    mFader->FadeIn(true);
    // Set by hand because the fader was called directly. ShowLoading, which LoadAsync reaches
    // next, then leaves the overlay alone.
    mIsShown = true;
    LoadAsync(SceneNames::MENU);
}

void SceneLoading::OnAfterFrame() {
    constexpr float PICTURE_SHOWS_FROM = 0.6f;
    const float cover = mFader->mCanvasGroup->Alpha();
    mPicture->GetObject().SetActive(cover > PICTURE_SHOWS_FROM);
    // Spreads the cover from 0.6 to 1 over the full range: at 0.8 the picture is half visible.
    mPicture->SetAlpha(InverseLerp(PICTURE_SHOWS_FROM, 1, cover));
}

void SceneLoading::ShowLoading() {
    if (sInstance && !std::exchange(sInstance->mIsShown, true))
        sInstance->mFader->FadeIn(false);
}

void SceneLoading::HideLoading() {
    if (sInstance && std::exchange(sInstance->mIsShown, false))
        sInstance->mFader->FadeOut();
}

void SceneLoading::LoadAsync(std::string_view scene) {
    Scenes::LoadAsync(scene);
    StartRoutine(CoverUntilLoaded());
}

void SceneLoading::LoadAsync(int index) {
    Scenes::LoadAsync(index);
    StartRoutine(CoverUntilLoaded());
}

Routine SceneLoading::CoverUntilLoaded() {
    ShowLoading();
    while (Scenes::LoadProgress() < 1)
        co_await EndOfFrame();
    HideLoading();
}
