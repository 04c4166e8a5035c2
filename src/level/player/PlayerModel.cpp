/*
 * Builds the selected skin's model under the player and connects the two. PlayerModelInstancier
 * creates the model and hands its power and shadow transforms to the player's side. PlayerModel
 * itself passes on the animators when it starts, finding the player among its parents, so it has
 * to be placed under the player's object.
 */
#include "level/player/PlayerModel.h"

#include "core/items/GameItemManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "level/player/CharacterPower.h"
#include "level/player/Player.h"
#include "presentation/effects/VFXManager.h"
#include "presentation/water/PlayerShadow.h"

namespace {

void FitShadow(PlayerShadow& shadow, const PlayerModel& model) {
    const auto& parts = model.GetObject().Children();
    shadow.mPlayerScale = &model.GetTransform();
    // Takes the model's first child, so the order of children in a skin's template matters. A
    // model without children gives null.
    shadow.mPlayerScaleSecondary = parts.empty() ? nullptr : &parts.front()->GetTransform();
    shadow.mBubbleMeshTrans = model.mBubbleMesh;
}

}  // namespace

REGISTER_COMPONENT(PlayerModel);
REGISTER_COMPONENT(PlayerModelInstancier);

void PlayerModel::Describe(Fields& fields) {
    FIELD(mBaseAnimator);
    FIELD(mFaceAnimator);
    FIELD(mPower);
    FIELD(mBubbleMesh);
    FIELD(mCharacterSubParts);
    OPERATION(PlaySpikeDeathParticles);
}

void PlayerModel::PlaySpikeDeathParticles() const {
    VFXManager::PlayVFX("SpikeDeathBubbles", GetTransform().Position());
}

void PlayerModel::OnStart() {
    if (Player* player = GetObject().GetComponentInParents<Player>()) {
        player->mAnimator = mBaseAnimator;
        player->mFaceAnimator = mFaceAnimator;
    }
}

void PlayerModelInstancier::Describe(Fields& fields) {
    FIELD(mBaseModel);
}

void PlayerModelInstancier::OnStart() {
    // Comes before the early returns, so the component is disabled even when no model can be
    // built.
    SetEnabled(false);
    Player* player = Player::sInstance;
    const SkinManager* skins = GameItemManager::GetSkinManager();
    const auto skin = skins ? skins->SelectedCharacter() : nullptr;
    // The base model also serves when there is no skin manager or no selected skin.
    const auto chosen = skin && skin->mPlayerPrefab ? skin->mPlayerPrefab : mBaseModel;
    if (!player || !chosen)
        return;
    const auto* model = chosen->Instantiate<PlayerModel>(&player->GetObject());
    if (!model)
        return;
    // Assigned even when the model has no power, so that the player keeps none from before.
    player->mCurrentPower = model->mPower;
    if (auto* shadow = player->GetComponent<PlayerShadow>())
        FitShadow(*shadow, *model);
}
