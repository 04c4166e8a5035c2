#include "core/scenes/SceneLoading.h"

#include "core/Surviving.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scenes.h"
#include "ui/widgets/GroupFader.h"

REGISTER_COMPONENT(SceneLoading);

void SceneLoading::Describe(Fields& fields) {
    FIELD(mFader);
}

void SceneLoading::OnCreate() {
    BecomeSurvivingInstance(*this, sInstance);
}

void SceneLoading::OnStart() {
    if (Scenes::ActiveName() != "LoadingScene")
        return;
    mFader->FadeIn(true);
    LoadAsync("Menu");
}

void SceneLoading::ShowLoading() {
    if (sInstance)
        sInstance->mFader->FadeIn(false);
}

void SceneLoading::HideLoading() {
    if (sInstance)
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
