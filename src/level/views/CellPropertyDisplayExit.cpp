/*
 * Shows the exit as a lock that shrinks away when a character enters the cell, and is back at full
 * size after each switch on or off. Activate and Deactivate both go through ShowKey, which also
 * ends a shrink under way. The two unlock effects are registered as operations, and do nothing
 * unless the linked cell exists and is not unloaded.
 */
#include "level/views/CellPropertyDisplayExit.h"

#include "engine/render/materials/Material.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "level/grid/Cell.h"
#include "presentation/audio/AudioManager.h"

namespace {

constexpr Color LOCKED{1, 0.2f, 0.2f, 1};

}  // namespace

REGISTER_COMPONENT(CellPropertyDisplayExit);

void CellPropertyDisplayExit::Describe(Fields& fields) {
    CellPropertyDisplay::Describe(fields);
    FIELD(mParticlesUnlock);
    FIELD(mKeyHoldContainer);
    FIELD(mKeyHideSpeed);
    OPERATION(PlayUnlockSound);
    OPERATION(PlayUnlockParticles);
}

void CellPropertyDisplayExit::CustomAwake() {
    if (!mMeshRenderers.empty() && mMeshRenderers.front())
        m_Material = mMeshRenderers.front()->OwnMaterial();
    // Comes after the material is fetched, so that the first locked tint reaches it.
    Deactivate();
}

void CellPropertyDisplayExit::Activate() {
    CellPropertyDisplay::Activate();
    ShowKey();
}

void CellPropertyDisplayExit::Deactivate() {
    CellPropertyDisplay::Deactivate();
    ShowKey();
    if (m_Material)
        m_Material->SetColor(ShaderValues::TINT, LOCKED);
}

void CellPropertyDisplayExit::CharEnterCell(Character* charac) {
    CellPropertyDisplay::CharEnterCell(charac);
    // A shrink under way is left to finish; a second one would scale the same object twice a
    // frame.
    if (mKeyHoldContainer && !mCRHideKey.IsRunning())
        mCRHideKey = StartRoutine(CRHideKey());
}

void CellPropertyDisplayExit::ShowKey() {
    // Stopped first, or the routine would go on next frame from its own copy of the scale and undo
    // the reset.
    mCRHideKey.Stop();
    if (mKeyHoldContainer)
        mKeyHoldContainer->SetLocalScale(Vec3(1));
}

Routine CellPropertyDisplayExit::CRHideKey() {
    // At speed 3 a full scale of 1 is gone in about a third of a second. The container is tested
    // again after each wait, as it may have been destroyed meanwhile.
    for (float scale = mKeyHoldContainer->LocalScale().x; scale > 0 && mKeyHoldContainer;) {
        scale = MoveTowards(scale, 0, mKeyHideSpeed * Time::Delta());
        mKeyHoldContainer->SetLocalScale(Vec3(scale));
        co_await NextFrame();
    }
}

bool CellPropertyDisplayExit::IsInPlay() const {
    const Cell* cell = mCellPropertyLinked ? mCellPropertyLinked->mLinkedCell : nullptr;
    return cell && cell->exist() && !cell->IsUnloaded();
}

void CellPropertyDisplayExit::PlayUnlockSound() {
    if (IsInPlay())
        AudioManager::PlaySound("DoorUnlock", 1);
}

void CellPropertyDisplayExit::PlayUnlockParticles() {
    for (ParticleEmitter* particles : mParticlesUnlock)
        if (particles && IsInPlay())
            particles->Play();
}
