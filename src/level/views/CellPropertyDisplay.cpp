/*
 * Shows a rule's state through an animator, mesh materials and sounds. Activate, Deactivate and
 * the character events give a member function to PlayOrQueue, which runs it at once if the object
 * is active in the scene, and otherwise stores it for OnEnable to replay in order. Sounds bypass
 * that queue and are started at the time of the call.
 */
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
    // The list is emptied before the loop starts, so a change queued during the replay goes into a
    // fresh list and doesn't disturb the one being walked.
    for (const FlagChange change : std::exchange(mBufferedFunc, {}))
        (this->*change)();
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
    PlayOrQueue(&CellPropertyDisplay::ActivateAnimPlay);
    PlaySwitchSound(mOnSound);
}

void CellPropertyDisplay::Deactivate() {
    PlayOrQueue(&CellPropertyDisplay::DeactivateAnimPlay);
    PlaySwitchSound(mOffSound);
}

void CellPropertyDisplay::CharEnterCell(Character*) {
    PlayOrQueue(&CellPropertyDisplay::CharEnterAnimPlay);
}

void CellPropertyDisplay::CharExitCell(Character*) {
    PlayOrQueue(&CellPropertyDisplay::CharExitAnimPlay);
}

void CellPropertyDisplay::OnReset(bool charWasOnCell) {
    // A reset takes the character away without a step, so the exit is shown here to undo the
    // entry. There is no character to pass, and the CharExitCell here ignores its argument.
    if (charWasOnCell)
        CharExitCell(nullptr);
}

void CellPropertyDisplay::PlayOrQueue(FlagChange change) {
    if (GetObject().IsActiveInScene())
        (this->*change)();
    else
        mBufferedFunc.push_back(change);
}

void CellPropertyDisplay::SetFlag(const char* name, bool value) {
    // A display without an Animator skips its animations but still plays its sounds.
    if (mAnimator)
        mAnimator->SetBool(name, value);
}

void CellPropertyDisplay::PlayState(std::string_view state) {
    if (mAnimator)
        mAnimator->Play(state);
}

void CellPropertyDisplay::PlaySwitchSound(const std::string& sound) {
    // Setting up the start state is silent, as is a display that was given no sound name.
    if (!mIsInitializing && !sound.empty())
        AudioManager::PlaySound(sound, &GetObject(), 1);
}
