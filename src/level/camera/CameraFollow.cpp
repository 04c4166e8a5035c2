/*
 * Eases its object towards the target that the follow type selects, at that type's own speed; a
 * second component holds its object midway between the player and the level's centre. Each frame
 * picks target and speed, works out the height to aim for, and covers a share of the remaining
 * way. The height aimed for in the frame before is kept, so that it can be held once the player is
 * dead.
 */
#include "level/camera/CameraFollow.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "level/grid/Level.h"
#include "level/player/Player.h"

REGISTER_COMPONENT(CameraFollow);
REGISTER_COMPONENT(CamTargetLevelCenterPlayer);

namespace {

constexpr float SUPER_SPEED = 100;

const Transform* LevelCenter() {
    const std::shared_ptr<Level> level = LevelManager::currentLevel();
    return level ? level->mLevelCenterTransform.Get() : nullptr;
}

}  // namespace

void CameraFollow::Describe(Fields& fields) {
    FIELD(mPlayerTransform);
    FIELD(mAbovePlayerTransform);
    FIELD(mPlayerGhostTransform);
    FIELD(mBetweenLevelCenterAndPlayer);
    FIELD(mDoNotAllowStateChange);
    FIELD(mFollowType);
    FIELD(mYDelta);
    FIELD(mLerpToBetweenLevelPlayer);
    FIELD(mLerpToPlayerSpeed);
    FIELD(mLerpToPlayerWinSpeed);
    FIELD(mLerpToGhostSpeed);
    FIELD(mLerpToCenterSpeed);
}

void CameraFollow::SetFollowStyle(eCamTargetType targetType, bool forceOverride) {
    // The flag starts out true, so unless a scene clears it, only forced requests get through.
    if (forceOverride || !mDoNotAllowStateChange)
        mFollowType = targetType;
}

void CameraFollow::SetSuperSpeed() {
    mLerpToBetweenLevelPlayer = mLerpToPlayerSpeed = mLerpToPlayerWinSpeed = SUPER_SPEED;
    mLerpToGhostSpeed = mLerpToCenterSpeed = SUPER_SPEED;
}

CameraFollow::Lead CameraFollow::CurrentLead() const {
    using enum eCamTargetType;
    switch (mFollowType) {
        case Player: return {mPlayerTransform, mLerpToPlayerSpeed};
        // The leading colons reach the free function, since the plain name means the enumerator
        // here.
        case LevelCenter: return {::LevelCenter(), mLerpToCenterSpeed};
        case PlayerGhost: return {mPlayerGhostTransform, mLerpToGhostSpeed};
        case BetweenLevelCenterAndPlayer: return {mBetweenLevelCenterAndPlayer, mLerpToBetweenLevelPlayer};
        case PlayerWin: return {mAbovePlayerTransform, mLerpToPlayerWinSpeed};
    }
    return {};
}

float CameraFollow::TargetHeight(const Transform& target) const {
    if (mFollowType == eCamTargetType::PlayerGhost)
        return target.Position().y;
    // The camera does not go down with a player who falls.
    const bool followsTheDead =
        mFollowType != eCamTargetType::LevelCenter && Player::sInstance && !Player::sInstance->mIsAlive;
    // With a target at height 5 and an mYDelta of 2 the rig aims at 3; after the player's death
    // that 3 is carried on from frame to frame.
    return followsTheDead ? mPreviousY : target.Position().y - mYDelta;
}

void CameraFollow::OnFrame() {
    // Must be saved before mTargetPos is overwritten, because TargetHeight reads it.
    mPreviousY = mTargetPos.y;
    const auto [target, rate] = CurrentLead();
    if (!target)
        return;
    mTargetPos = {target->Position().x, TargetHeight(*target), target->Position().z};

    Vec3 position = Lerp(GetTransform().Position(), mTargetPos, rate * Time::Delta());
    // The rig stays at height 0 while it follows the ghost, although mTargetPos still records the
    // ghost's own height.
    if (mFollowType == eCamTargetType::PlayerGhost)
        position.y = 0;
    GetTransform().SetPosition(position);
}

void CamTargetLevelCenterPlayer::OnFrame() {
    if (const Transform* center = LevelCenter(); center && Player::sInstance)
        GetTransform().SetPosition((center->Position() + Player::sInstance->GetTransform().Position()) / 2.0f);
}
