/*
 * Plays one splash when a falling platform drops to the water, and fires an animator trigger at
 * each step onto it. OnFrame watches the height, and mInWater holds back further splashes until
 * OnReset.
 */
#include "level/views/CellPropertyDisplayFalling.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "level/grid/Level.h"
#include "level/player/Player.h"
#include "level/scenery/FallingPlatformFx.h"
#include "presentation/water/WaterTrigger.h"

namespace {

constexpr float WATER_HEIGHT = -1;

}  // namespace

REGISTER_COMPONENT(CellPropertyDisplayFalling);

void CellPropertyDisplayFalling::ApplyDisplay(CellProperty&) {
    // Done when the rule gets its start state, ahead of the first fall.
    if (FallingPlatformFxPool::sInstance)
        FallingPlatformFxPool::sInstance->PreloadSplashFx();
}

void CellPropertyDisplayFalling::OnFrame() {
    // Cells rise out of the water before the player has moved, and that is no splash.
    const bool inPlay = Player::sInstance && Player::sInstance->mHasMoved;
    if (mInWater || !inPlay || GetTransform().Position().y > WATER_HEIGHT)
        return;
    mInWater = true;
    const auto level = LevelManager::currentLevel();
    // The last argument is true without a current level too, not just in an uncompleted one.
    WaterTrigger::PlayPlatformSplash(GetTransform().Position(), !level || !level->mCompleted);
}

void CellPropertyDisplayFalling::CharEnterCell(Character* charac) {
    CellPropertyDisplay::CharEnterCell(charac);
    if (mAnimator)
        mAnimator->SetTrigger("enter");
}

void CellPropertyDisplayFalling::OnReset(bool charWasOnCell) {
    CellPropertyDisplay::OnReset(charWasOnCell);
    // A platform still at or below the water height would splash again on the next frame.
    mInWater = false;
}
