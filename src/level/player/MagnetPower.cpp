/*
 * Draws uncaught collectibles to the player while the power is active, and shakes them while it
 * charges. Holding the button feeds OnPowerLoading with the charge; once it is released, OnFrame
 * lets the charge fade. Shaking and pulling both move the collectibles, so shaking stops while the
 * power is active. The charge also drives the effect's visibility and alpha.
 */
#include "level/player/MagnetPower.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "level/grid/Collectible.h"
#include "level/grid/Level.h"
#include "level/player/Player.h"

namespace {

constexpr float CATCH_DISTANCE_SQUARED = 0.05f;
constexpr float CHARGE_AFTER_RESPAWN = 2;  // Over full, so that the effect shows for a while.

/// Answers whether there was any.
template <class Visit>
bool ForEachUncaught(Visit visit) {
    bool found = false;
    if (const auto level = LevelManager::ReadyLevel())
        for (Collectible* pickup : level->mCollectibles)
            if (pickup && !pickup->catched()) {
                // A collectible caught during its visit still counts as found. The pull therefore
                // ends one frame after the last catch, when nothing is left to visit.
                visit(*pickup);
                found = true;
            }
    return found;
}

}  // namespace

REGISTER_COMPONENT(MagnetPower);

void MagnetPower::Describe(Fields& fields) {
    CharacterPower::Describe(fields);
    FIELD(mAttractSpeed);
    FIELD(mShakeAmout);
    FIELD(mPowerDecreaseFactor);
    FIELD(mEffectOverPlayer);
    FIELD(mEffectMaterial);
    FIELD(mEffectAnimator);
}

void MagnetPower::OnPowerLoading(float timeRatio) {
    // Only the first frame of a press starts the effect. This must precede ShowCharge, which
    // overwrites the ratio: a press during the fade resumes the animation, one at 0 restarts it.
    if (!std::exchange(mPowerButtonPressed, true))
        StartEffect(mHoldTimeRatio == 0);
    ShowCharge(timeRatio);
    ShakeCollectibles(timeRatio);
}

void MagnetPower::Activate(bool isReset) {
    // With nothing left to catch the power stays off, and ActivatePower then answers false.
    mPowerIsActive = ForEachUncaught([](Collectible&) {});
    if (!mPowerIsActive || !isReset)
        return;
    mPowerButtonPressed = false;
    // At the default decrease of 2 a second, the charge of 2 takes one second to fade. The clamped
    // alpha stays full for the first half of it.
    ShowCharge(CHARGE_AFTER_RESPAWN);
    StartEffect(true);
}

void MagnetPower::Deactivate() {
    CharacterPower::Deactivate();
    mLastShakeDelta = {};
}

void MagnetPower::OnFrame() {
    if (mPowerIsActive) {
        const bool inItsLevel = WasActivatedForCurrentLevel() || !LevelManager::currentLevelDefData();
        // In another level the pull is not even tried, so its collectibles stay where they are.
        if (!inItsLevel || !PullCollectibles()) {
            LevelManager::instance()->TriggerExitCellIfPlayerOn();
            Deactivate();
        }
    }
    if (!mPowerButtonPressed)
        FadeCharge();
}

bool MagnetPower::PullCollectibles() {
    Player* player = Player::sInstance;
    return player && ForEachUncaught([&](Collectible& pickup) {
               const Vec3 goal = player->GetTransform().Position();
               const Vec3 position = Lerp(pickup.GetTransform().Position(), goal, mAttractSpeed * Time::Delta());
               pickup.MoveTo(position);
               if (SquaredLength(goal - position) <= CATCH_DISTANCE_SQUARED)
                   pickup.CatchItem(*player);
           });
}

void MagnetPower::ShakeCollectibles(float timeRatio) {
    if (mPowerIsActive)
        return;
    const Vec3 offset = CosmeticRandom().InsideUnitSphere() * (mShakeAmout * timeRatio);
    ForEachUncaught([&](Collectible& pickup) {
        // Taking back the last offset keeps the shake from drifting: after 0.2 along an axis, a
        // new offset of -0.1 moves the collectible by -0.3.
        if (timeRatio > 0)
            pickup.MoveTo(pickup.GetTransform().Position() + offset - mLastShakeDelta);
        else
            pickup.ResetTransform();
    });
    mLastShakeDelta = offset;
}

void MagnetPower::FadeCharge() {
    const bool wasCharged = mHoldTimeRatio > 0;
    ShowCharge(MoveTowards(mHoldTimeRatio, 0, mPowerDecreaseFactor * Time::Delta()));
    ShakeCollectibles(mHoldTimeRatio);
    // Switches the animator off only in the frame in which the charge reaches 0.
    if (wasCharged && mHoldTimeRatio == 0 && mEffectAnimator)
        mEffectAnimator->SetEnabled(false);
}

void MagnetPower::ShowCharge(float ratio) {
    mHoldTimeRatio = ratio;
    if (mEffectOverPlayer)
        mEffectOverPlayer->SetActive(ratio > 0);
    if (mEffectMaterial)
        mEffectMaterial->SetFloat("_GlobalAlpha", Clamp01(ratio));
}

void MagnetPower::StartEffect(bool fromTheStart) {
    if (!mEffectAnimator)
        return;
    mEffectAnimator->SetEnabled(true);
    if (fromTheStart)
        mEffectAnimator->Play("MagnetPowerAnim");
}
