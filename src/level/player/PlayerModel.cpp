#include "level/player/PlayerModel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "level/player/CharacterPower.h"
#include "level/player/Player.h"

REGISTER_COMPONENT(PlayerModel);
REGISTER_COMPONENT(PlayerModelInstancier);

void PlayerModel::Describe(Fields& fields) {
    FIELD(mBaseAnimator);
    FIELD(mFaceAnimator);
    FIELD(mPower);
    FIELD(mBubbleMesh);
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
    SetEnabled(false);
    Player* player = Player::sInstance;
    if (!player || !mBaseModel)
        return;
    if (const auto* model = mBaseModel->Instantiate<PlayerModel>(&player->GetObject()))
        player->mCurrentPower = model->mPower;
}
