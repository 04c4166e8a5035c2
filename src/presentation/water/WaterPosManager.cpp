/*
 * Works in two phases that a level load starts afresh: the plane closes part of the remaining gap
 * each frame until it snaps onto the target, then a countdown of frames runs before the moving
 * flag clears.
 */
#include "presentation/water/WaterPosManager.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "level/grid/Level.h"

REGISTER_COMPONENT(WaterPosManager);

void WaterPosManager::OnLevelLoaded(Level& newLevel, bool) {
    mTarget = newLevel.mLevelTransform->Position() + WORLD_UP * mYDecal;
    mIsMoving = true;
    mIsStoping = false;
    mCurFrameBeforeStopMove = mFrameBeforeStopMove;
}

void WaterPosManager::Describe(Fields& fields) {
    FIELD(mYDecal);
    FIELD(mSpeed);
    FIELD(mClampCeil);
    FIELD(mFrameBeforeStopMove);
}

void WaterPosManager::OnFrame() {
    if (mIsStoping) {
        // With a count of 10 this holds for ten frames, 9 down to 0, and the eleventh reaches -1
        // and clears both flags.
        mIsStoping = mIsMoving = --mCurFrameBeforeStopMove >= 0;
    } else if (mIsMoving) {
        mPos = GetTransform().Position();
        const Vec3 next = Lerp(mPos, mTarget, Time::Delta() * mSpeed);
        mIsStoping = glm::distance(next, mTarget) <= mClampCeil;
        GetTransform().SetPosition(mIsStoping ? mTarget : next);
    }
}
