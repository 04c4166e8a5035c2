#include "presentation/helpers/EasyFadeHierarchy.h"

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/text/WorldText.h"

REGISTER_COMPONENT(EasyFadeHierarchy);

template <class T>
std::vector<EasyFadeHierarchy::ObjectContainer> EasyFadeHierarchy::Collect() const {
    std::vector<ObjectContainer> found;
    for (T* renderer : GetObject().GetComponentsInChildren<T>())
        found.push_back({renderer, renderer->mColor.a});
    return found;
}

void EasyFadeHierarchy::Init() {
    mSpriteRendererList = Collect<SpriteRenderer>();
    mTextMeshList = Collect<WorldText>();
}

void EasyFadeHierarchy::StartFadeOut(float timeFadeOut, float delay) {
    if (delay != 0) {
        StartRoutine(StartFadeOutLater(timeFadeOut, delay));
        return;
    }
    mfadeOutStarted = true;
    mTimeFadeGlobal = timeFadeOut;
}

Routine EasyFadeHierarchy::StartFadeOutLater(float timeFadeOut, float delay) {
    mFadeOutDelayed = true;
    co_await Seconds(delay);
    StartFadeOut(timeFadeOut, 0);
    mFadeOutDelayed = false;
}

void EasyFadeHierarchy::OnFrame() {
    if (!mfadeOutStarted)
        return;
    mTimeFadeAccu += Time::Delta();
    const float left = 1 - Progress(mTimeFadeAccu, mTimeFadeGlobal);
    for (const auto* list : {&mSpriteRendererList, &mTextMeshList})
        for (const auto& [renderer, initialAlpha] : *list)
            if (renderer)
                renderer->mColor.a = left * initialAlpha;

    if (mTimeFadeAccu >= mTimeFadeGlobal) {
        mTimeFadeGlobal = 0;
        mfadeOutStarted = false;
        GetObject().SetActive(false);
    }
}
