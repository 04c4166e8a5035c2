/*
 * Moves the player's figure about the level map. A move drops any waiting move and any running
 * pop, sends the map view after the target, and then either drops the figure in from above or
 * makes it vanish and reappear. The seconds this takes go back to the caller, and a level launch
 * waits them out before it opens the level. A pop holds back the edge arrow, so every way of
 * ending one has to release it.
 */
#include "screens/map/avatar/PlayerUI.h"

#include "core/items/GameItem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Describe.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/screen/BatterySaverManager.h"
#include "screens/map/avatar/FollowSkin.h"
#include "screens/map/avatar/PlayerPosIndicator.h"
#include "screens/map/input/LevelClick.h"
#include "screens/map/input/LevelSelection_TouchController.h"

REGISTER_COMPONENT(PlayerUI);

namespace {

constexpr float HIDDEN_Y = 100;
constexpr float REGION_HALF_HEIGHT = 5;
constexpr float SAME_PLACE = 1e-5f;
constexpr float TOUCHDOWN = 0.5f;  // of the drop

}  // namespace

void PlayerUI::Describe(Fields& fields) {
    FIELD(mPlayerUiAnimator);
    FIELD(mPlayerSprite);
    FIELD(mBallCenterTrans);
    FIELD(mBoundCollider);
    FIELD(mDropAnmMinY);
    FIELD(mDropAnmMaxY);
}

void PlayerUI::OnEnable() {
    FollowSkin(*this);
}

void PlayerUI::OnDisable() {
    SkinManager::StaticUnregister(*this);
}

void PlayerUI::OnSkinUpdated(const CharacterItem& skin) {
    if (mPlayerSprite && skin.GetMapSprite())
        mPlayerSprite->mSprite = skin.GetMapSprite();
}

float PlayerUI::GoToLevelPosition(Vec2 pos, float delay, bool forceSpawnAnm) {
    BatterySaverManager::SetHighFps(1);
    if (PlayerPosIndicator::sInstance)
        PlayerPosIndicator::sInstance->InstantHide();
    // Set before the scroll below, which reads it, and also for a delayed move that hasn't begun.
    mTargetPos = pos;
    CancelDelayedSpawn();
    CancelAnimScale();
    if (delay != 0) {
        mDelayedMove = StartRoutine(MoveLater(pos, delay, forceSpawnAnm));
        return 0;
    }

    if (LevelSelection_TouchController::sInstance)
        LevelSelection_TouchController::sInstance->GoToPlayerTarget();
    // A figure already in place gets no animation and the answer 0, but the view has still been
    // sent to it.
    if (!mPlayerUiAnimator || glm::distance(Vec2(GetTransform().Position()), pos) < SAME_PLACE)
        return 0;
    if (forceSpawnAnm || !IsVisible())
        return Drop(pos);
    mPop = StartRoutine(PopOver(pos));
    // With the default times this is 0.25 + 0.5 - 0.2 = 0.55 seconds.
    return mDissapearTime + mAppearTime - mAnmTimeSkipped;
}

Routine PlayerUI::MoveLater(Vec2 pos, float delay, bool forceSpawnAnm) {
    co_await Seconds(delay);
    GoToLevelPosition(pos, 0, forceSpawnAnm);
}

void PlayerUI::StandAt(Vec2 pos) {
    GetTransform().SetPosition({pos, GetTransform().Position().z});
}

float PlayerUI::Drop(Vec2 pos) {
    // The height below is measured at the new place, so the figure must be moved first.
    StandAt(pos);
    // With the defaults, y -7 gives 0 and y 5 gives 1. A node at y -1 gives 0.5, so the clip
    // starts at 0.3 and (1 - 0.3) * 0.6 = 0.42 seconds remain. Heights beyond the range use the
    // nearer end.
    const float height = InverseLerp(mDropAnmMaxY, mDropAnmMinY, GetTransform().LocalPosition().y);
    const float start = Lerp(mDropAnmOffsetMin, mDropAnmOffsetMax, Clamp01(height));
    mPlayerUiAnimator->Play("Drop", start);
    AudioManager::PlaySoundWithDelay(std::max(TOUCHDOWN - start, 0.0f), "PlayerSpawn");
    return (1 - start) * mAnmTime;
}

Routine PlayerUI::PopOver(Vec2 pos) {
    mCanDisplayPlayerPosIndicator = false;
    mPlayerUiAnimator->Play("DissapearScale");
    co_await Seconds(mDissapearTime);
    // The jump happens between the two clips, while the figure is scaled away.
    StandAt(pos);
    if (mPlayerUiAnimator)
        mPlayerUiAnimator->Play("AppearScale");
    mCanDisplayPlayerPosIndicator = true;
}

void PlayerUI::CancelAnimScale() {
    if (mPop.IsRunning() && mPlayerUiAnimator)  // It would stay vanished if the next move is to where it stands.
        mPlayerUiAnimator->Play("AppearScale");
    mPop.Stop();
    // A stopped pop never reaches its own last line, so the edge arrow is released here.
    mCanDisplayPlayerPosIndicator = true;
}

void PlayerUI::GoToLevelPositionAndLaunchLevel(Vec2 pos, const LevelDefData& data) {
    // A move doesn't cancel a launch by itself. Without this, two quick taps on different nodes
    // would launch both levels.
    CancelLevelLaunch();
    mLaunch = StartRoutine(LaunchLater(&data, GoToLevelPosition(pos, 0, false)));
}

// Only a pointer is held through the wait, so the level's record must outlive it.
Routine PlayerUI::LaunchLater(const LevelDefData* level, float delay) {
    co_await Seconds(delay);
    LevelClick::LaunchLevel(*level);
}

void PlayerUI::Hide() {
    // The object stays active and goes on following the skin. With the camera at y 0, a height of
    // 100 also fails IsInRegionHeight, so no edge arrow points to it.
    StandAt({GetTransform().Position().x, HIDDEN_Y});
}

bool PlayerUI::IsVisible() const {
    const Camera* camera = Camera::Main();
    return camera && mBoundCollider && camera->Sees(mBoundCollider->WorldBounds());
}

bool PlayerUI::IsInRegionHeight() const {
    const Camera* camera = Camera::Main();
    return camera && std::abs(std::abs(GetTransform().Position().y) - std::abs(camera->GetTransform().Position().y)) <=
                         REGION_HALF_HEIGHT;
}
