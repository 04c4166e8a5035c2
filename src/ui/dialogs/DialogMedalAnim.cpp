/*
 * Prepares the medal's grey and coloured images, then plays the stamping animation with its
 * particles. Show comes first, Play starts the effect, and Reset puts everything away for the next
 * use.
 */
#include "ui/dialogs/DialogMedalAnim.h"

#include "core/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(DialogMedalAnim);

void DialogMedalAnim::Describe(Fields& fields) {
    FIELD(mAnimator);
    FIELD(mParticles);
    FIELD(mDisabledImage);
    FIELD(mEnabledImage);
    OPERATION(Play);
}

void DialogMedalAnim::Show(const std::shared_ptr<Sprite>& medalSprite) {
    SetParticles(false);
    GetObject().SetActive(true);
    if (!medalSprite)
        return;
    if (mEnabledImage)
        mEnabledImage->SetSprite(medalSprite);

    // Finds the grey twin by comparing the given sprite with the coloured one of each type. A
    // sprite that matches neither leaves the grey image as it was.
    for (const MedalType type : {MedalType::eStar, MedalType::eTimer}) {
        if (mDisabledImage && medalSprite == GameManager::GetMedalSprite(type, true))
            mDisabledImage->SetSprite(GameManager::GetMedalSprite(type, false));
    }
}

void DialogMedalAnim::Play() {
    SetParticles(true);
    if (mAnimator)
        mAnimator->Play("MedalAppearV2");
}

void DialogMedalAnim::Reset() {
    SetParticles(false);
    SetShown(mEnabledImage, false);
    GetObject().SetActive(false);
}

void DialogMedalAnim::SetParticles(bool on) {
    for (SceneObject* particles : mParticles)
        SetShown(particles, on);
}
