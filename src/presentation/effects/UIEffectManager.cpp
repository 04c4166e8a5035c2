/*
 * Plays interface effects by name. The manager looks a name up in its list and calls Play on the
 * effect, which activates its object; SelfStop, also offered as an operation, deactivates it
 * again.
 */
#include "presentation/effects/UIEffectManager.h"

#include "engine/scene/Describe.h"

REGISTER_COMPONENT(KeyCollectedFX);
REGISTER_COMPONENT(UIEffectManager);

void UIFx::Describe(Fields& fields) {
    OPERATION(SelfStop);
}

void KeyCollectedFX::Play() {
    // Deactivated first, so that activating it below starts it afresh.
    if (mIsPlaying)
        SelfStop();
    mIsPlaying = true;
    GetObject().SetActive(true);
}

void KeyCollectedFX::SelfStop() {
    mIsPlaying = false;
    GetObject().SetActive(false);
}

void UIEffectManager::FxSources::Describe(Fields& fields) {
    FIELD(mName);
    FIELD(mFx);
}

void UIEffectManager::Describe(Fields& fields) {
    FIELD(sUIFxsList);
    OPERATION_WITH(std::string, PlayEffect);
}

void UIEffectManager::PlayEffect(std::string_view fxName) {
    if (!sInstance)
        return;
    // The first entry of that name counts, and an unknown name does nothing.
    const auto named = std::ranges::find(sInstance->sUIFxsList, fxName, &FxSources::mName);
    if (named != sInstance->sUIFxsList.end() && named->mFx)
        named->mFx->Play();
}
