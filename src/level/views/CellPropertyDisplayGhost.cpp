/*
 * Fades a cell through one tint, whose alpha is both the progress of the fade and the value shown.
 * Activate and Deactivate go through FadeTo, which replaces a running fade, and SetAlpha hands
 * each new alpha to the renderers and to the scale of mGhostObject. A fade that is turned round
 * goes on from the alpha it had reached.
 */
#include "level/views/CellPropertyDisplayGhost.h"

#include "engine/render/materials/Material.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "level/grid/Cell.h"
#include "presentation/audio/AudioManager.h"

REGISTER_COMPONENT(CellPropertyDisplayGhost);

void CellPropertyDisplayGhost::Describe(Fields& fields) {
    CellPropertyDisplay::Describe(fields);
    FIELD(mGhostMat);
    FIELD(mGhostObject);
    FIELD(mFadeSpeed);
}

void CellPropertyDisplayGhost::CustomAwake() {
    if (mGhostMat)
        mTint = mGhostMat->GetColor(ShaderValues::TINT);
}

void CellPropertyDisplayGhost::ApplyDisplay(CellProperty& property) {
    if (mGhostMat)
        property.mLinkedCell->ApplyMaterial(mGhostMat);
}

void CellPropertyDisplayGhost::Activate() {
    CellPropertyDisplay::Activate();
    FadeTo(1, "GhostAppear");
}

void CellPropertyDisplayGhost::Deactivate() {
    CellPropertyDisplay::Deactivate();
    FadeTo(0, "GhostDisappear");
}

void CellPropertyDisplayGhost::FadeTo(float alpha, std::string_view sound) {
    if (!mIsInitializing)
        AudioManager::PlaySound(sound, 1);
    mFadeCoroutine.Stop();
    // An object that is not active in the scene gets the end value at once, without a fade.
    if (GetObject().IsActiveInScene())
        mFadeCoroutine = StartRoutine(CRFade(alpha));
    else
        SetAlpha(alpha);
}

Routine CellPropertyDisplayGhost::CRFade(float alpha) {
    // Runs once even when the alpha is already there, so that tint and scale are still applied.
    do {
        SetAlpha(MoveTowards(mTint.a, alpha, mFadeSpeed * Time::Delta()));
        co_await NextFrame();
    } while (mTint.a != alpha);
}

void CellPropertyDisplayGhost::SetAlpha(float alpha) {
    mTint.a = alpha;
    mMatPropBlock.SetColor(ShaderValues::TINT, mTint);
    ApplyPropertyBlock(mMatPropBlock);
    // Full size is reached at half alpha: 0.25 gives a scale of 0.5, and 0.5 or more gives 1.
    if (mGhostObject)
        mGhostObject->SetLocalScale(Vec3(std::min(2 * alpha, 1.0f)));
}
