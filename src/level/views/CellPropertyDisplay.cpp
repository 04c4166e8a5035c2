#include "level/views/CellPropertyDisplay.h"

#include "engine/animation/Animator.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Describe.h"
#include "level/rules/CellProperty.h"
#include "presentation/audio/AudioManager.h"

CellPropertyDisplay::CellPropertyDisplay(eType type, std::string onSound, std::string offSound)
    : mOnSound(std::move(onSound)), mOffSound(std::move(offSound)), mType(type) {}

void CellPropertyDisplay::SetCellProperty(CellProperty* property) {
    mCellPropertyLinked = property;
}

void CellPropertyDisplay::Describe(Fields& fields) {
    FIELD(mMeshRenderers);
}

void CellPropertyDisplay::OnCreate() {
    mAnimator = GetComponent<Animator>();
    CustomAwake();
}

void CellPropertyDisplay::OnEnable() {
    for (const auto& [name, value] : std::exchange(mBufferedFlags, {}))
        SetFlag(name, value);
}

void CellPropertyDisplay::ApplyMaterial(const std::shared_ptr<Material>& material) {
    for (MeshRenderer* renderer : mMeshRenderers)
        if (renderer)
            renderer->SetMaterial(material);
}

void CellPropertyDisplay::ApplyPropertyBlock(const ShaderValues& propBlock) {
    for (MeshRenderer* renderer : mMeshRenderers)
        if (renderer)
            renderer->mValues = propBlock;
}

void CellPropertyDisplay::Activate() {
    SetFlag("Activated", true);
    PlaySwitchSound(mOnSound);
}

void CellPropertyDisplay::Deactivate() {
    SetFlag("Activated", false);
    PlaySwitchSound(mOffSound);
}

void CellPropertyDisplay::CharEnterCell(Character*) {
    SetFlag("CharOn", true);
}

void CellPropertyDisplay::CharExitCell(Character*) {
    SetFlag("CharOn", false);
}

void CellPropertyDisplay::OnReset(bool charWasOnCell) {
    if (charWasOnCell)
        CharExitCell(nullptr);
}

void CellPropertyDisplay::SetFlag(const char* name, bool value) {
    if (!GetObject().IsActiveInScene())
        mBufferedFlags.emplace_back(name, value);
    else if (mAnimator)
        mAnimator->SetBool(name, value);
}

void CellPropertyDisplay::PlayState(std::string_view state) {
    if (mAnimator)
        mAnimator->Play(state);
}

void CellPropertyDisplay::PlaySwitchSound(const std::string& sound) {
    if (!mIsInitializing && !sound.empty())
        AudioManager::PlaySound(sound, &GetObject(), 1);
}
