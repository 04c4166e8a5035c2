/*
 * Keeps the life cycle of a skin's power: one use per level, switched off by a death and brought
 * back after the respawn. The active flag and the remembered level id are separate, and the id
 * outlives deactivation. Movement code asks the static questions, which treat a missing or
 * inactive power as having no influence.
 */
#include "level/player/CharacterPower.h"

#include "engine/animation/Animator.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Describe.h"
#include "level/flow/LevelManager.h"
#include "level/movement/Character.h"
#include "level/world/LevelDefData.h"

namespace {

const CharacterPower* ActivePowerOf(const Character* character) {
    const CharacterPower* power = character ? character->mCurrentPower.Get() : nullptr;
    return power && power->IsActive() ? power : nullptr;
}

}  // namespace

REGISTER_COMPONENT(CloudFlyPower);

bool CharacterPower::ShouldFall(const Character* character) {
    const CharacterPower* power = ActivePowerOf(character);
    return !power || power->OnFall();
}

bool CharacterPower::ShouldSkipMovementAssist(const Character* character) {
    const CharacterPower* power = ActivePowerOf(character);
    return power && power->mDisableMovementAssist;
}

void CharacterPower::Describe(Fields& fields) {
    FIELD(mDisableMovementAssist);
    FIELD(mIcon);
}

bool CharacterPower::ActivatePower(bool enable) {
    if (!enable) {
        if (mPowerIsActive)
            Deactivate();
        return false;
    }
    if (mPowerIsActive || WasActivatedForCurrentLevel())
        return false;
    // The use is noted before Activate runs, so it is spent even if an override declines to become
    // active.
    if (const LevelDefData* definition = LevelManager::currentLevelDefData())
        mLevelId = definition->mId;
    Activate(false);
    return mPowerIsActive;
}

bool CharacterPower::WasActivatedForCurrentLevel() const {
    const LevelDefData* definition = LevelManager::currentLevelDefData();
    return definition && definition->mId == mLevelId;
}

void CharacterPower::OnPlayerReseted() {
    // Calls Activate directly, because ActivatePower would refuse a second use in this level.
    if (WasActivatedForCurrentLevel())
        Activate(true);
}

void CloudFlyPower::SetFlying(bool flying) {
    mPowerIsActive = flying;
    if (auto* animator = GetComponent<Animator>())
        animator->SetBool("Flying", flying);
}
