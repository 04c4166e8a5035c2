/*
 * Creates, reuses and plays world effects by name. OnCreate fills a map from the scene's list and
 * prepares some copies; PlayVFX then obtains a copy, places it and plays it. Pickups are also
 * tracked, so that a new one hurries the one before.
 */
#include "presentation/effects/VFXManager.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "presentation/effects/CollectibleVFX.h"

REGISTER_COMPONENT(VFXManager);

void VFXManager::FxSources::Describe(Fields& fields) {
    FIELD(mName);
    FIELD(mFx);
}

void VFXManager::Describe(Fields& fields) {
    FIELD(sUIFxsList);
}

void VFXManager::OnCreate() {
    sInstance = this;
    // Of two entries with the same name, the first is kept.
    for (const auto& [name, file] : sUIFxsList)
        sMapEffects.try_emplace(name, file);
    // Made ahead of need: ResetFX hides the new copy and pools it, so the first play finds it
    // there.
    for (const char* frequent : {"KeyCollected", "StarCollected", "SpikeDeathBubbles"})
        if (VFX* effect = Obtain(frequent))
            effect->ResetFX();
}

VFX* VFXManager::Obtain(std::string_view name) {
    const auto named = sMapEffects.find(name);
    if (named == sMapEffects.end() || !named->second.file)
        return nullptr;
    auto& [file, firstCopy] = named->second;
    if (!firstCopy)
        return firstCopy = file->Instantiate<VFX>();
    // Pools belong to classes, not names, so any copy of the class can answer for it; the first
    // one is asked even while it is playing.
    VFX* pooled = firstCopy->GetAvailableVfx();
    return pooled ? pooled : file->Instantiate<VFX>();
}

VFX* VFXManager::PlayVFX(std::string_view name, Vec3 position, Quat rotation, Vec3 scale) {
    VFX* effect = sInstance ? sInstance->Obtain(name) : nullptr;
    if (!effect)
        return nullptr;
    Transform& transform = effect->GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(scale);
    // Play comes after the placing, because a pickup takes its start position from the transform.
    effect->Play();
    if (auto* pickup = dynamic_cast<CollectibleVFX*>(effect))
        sInstance->Track(*pickup);
    return effect;
}

// There is room for one pickup in front of the camera.
void VFXManager::Track(CollectibleVFX& pickup) {
    // A reused copy can be the last pickup itself, and has just started again, so it must not be
    // hurried.
    if (mLastCollectedFx && mLastCollectedFx != &pickup && mLastCollectedFx->HasStarted())
        mLastCollectedFx->ForceEnd();
    mLastCollectedFx = &pickup;
}

void VFXManager::OnLevelRestarted() {
    // Harmless for a pickup that has finished, since Play clears the flag that this sets.
    if (sInstance && sInstance->mLastCollectedFx)
        sInstance->mLastCollectedFx->ForceEnd();
}
