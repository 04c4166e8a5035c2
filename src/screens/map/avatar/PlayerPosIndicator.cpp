/*
 * Hangs an arrow at the left or right edge of the screen, level with the avatar, for as long as
 * the avatar wants one. Each frame picks the side by comparing the ball with the camera, then
 * shows the arrow, lets it leave or does nothing. mIsVisible marks the changes between these, and
 * mLeaving covers the short exit, during which the arrow still moves. The skin on the arrows is
 * followed only while the component is enabled.
 */
#include "screens/map/avatar/PlayerPosIndicator.h"

#include "core/items/GameItem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/graphics/Image.h"
#include "screens/map/avatar/FollowSkin.h"
#include "screens/map/avatar/PlayerUI.h"
#include "screens/map/input/LevelSelection_TouchController.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(PlayerPosIndicator);

namespace {

constexpr float LEAVE_SECONDS = 0.25f;

float RadiusOf(const PlayerUI& avatar) {
    const auto* ball = dynamic_cast<const SphereCollider*>(avatar.mBoundCollider.Get());
    // Another kind of collider counts as radius 0, so a leaving arrow then hangs at the ball's
    // centre.
    return ball ? ball->Radius() : 0;
}

}  // namespace

void PlayerPosIndicator::Describe(Fields& fields) {
    FIELD(mLeft);
    FIELD(mRight);
    OPERATION(GoToPlayer);
}

void PlayerPosIndicator::OnCreate() {
    sInstance = this;
    InstantHide();
}

void PlayerPosIndicator::OnEnable() {
    FollowSkin(*this);
}

void PlayerPosIndicator::OnDisable() {
    SkinManager::StaticUnregister(*this);
    // Also lowers mIsVisible, so that "Appear" plays again after the next enable.
    InstantHide();
}

void PlayerPosIndicator::OnSkinUpdated(const CharacterItem& skin) {
    for (const SceneObject* arrow : {mLeft.Get(), mRight.Get()}) {
        // A skin without a map sprite leaves the earlier portrait in place.
        if (!arrow || arrow->Children().empty() || !skin.GetMapSprite())
            continue;
        if (auto* portrait = arrow->Children().front()->GetComponent<Image>())
            portrait->SetSprite(skin.GetMapSprite());
    }
}

void PlayerPosIndicator::OnFrame() {
    const PlayerUI* avatar = PlayerUI::sInstance;
    const Camera* camera = Camera::Main();
    if (!avatar || !camera || !avatar->mBallCenterTrans)
        return;
    const Vec3 ball = avatar->mBallCenterTrans->Position();
    const bool isLeft = ball.x < camera->GetTransform().Position().x;

    if (avatar->ShouldDisplayPosIndicator()) {
        // True only on the first frame of showing. A leave still under way has to stop, or its end
        // would hide the arrow again.
        if (!std::exchange(mIsVisible, true)) {
            mLeaving.Stop();
            Play("Appear");
        }
        // Set on every shown frame, since the ball can change sides while the arrow is up.
        SetShown(mLeft, isLeft);
        SetShown(mRight, !isLeft);
        HangAt({isLeft ? 0 : 1, camera->WorldToViewport(ball).y});
    } else if (mIsVisible || mLeaving.IsRunning()) {
        // The avatar pushes it ahead as it comes into view.
        HangAt(camera->WorldToViewport(ball + WORLD_RIGHT * (isLeft ? RadiusOf(*avatar) : -RadiusOf(*avatar))));
        // The leave starts once, when the flag falls; on later frames only the position changes
        // until it ends.
        if (std::exchange(mIsVisible, false))
            mLeaving = StartRoutine(Leave());
    }
}

void PlayerPosIndicator::HangAt(Vec2 viewportPoint) {
    UiRect::Of(GetObject()).SetAnchors(viewportPoint, viewportPoint);
}

void PlayerPosIndicator::Play(std::string_view state) {
    if (auto* animator = GetComponent<Animator>())
        animator->Play(state);
}

Routine PlayerPosIndicator::Leave() {
    Play("Dissapear");
    co_await Seconds(LEAVE_SECONDS);
    // This stops mLeaving, the very routine it is called from, so it has to stay the last step.
    InstantHide();
}

void PlayerPosIndicator::InstantHide() {
    mIsVisible = false;
    mLeaving.Stop();
    SetShown(mLeft, false);
    SetShown(mRight, false);
}

void PlayerPosIndicator::GoToPlayer() {
    if (LevelSelection_TouchController::sInstance)
        LevelSelection_TouchController::sInstance->GoToPlayerTarget();
}
