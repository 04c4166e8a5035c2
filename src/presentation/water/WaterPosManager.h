#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "level/flow/LevelManager.h"

/// Eases the water plane, its own object, to where each new level needs it.
class WaterPosManager : public Component, public LevelManager::IOnLevelLoadedListener {
public:
    static inline Ref<WaterPosManager> sInstance;

    void OnLevelLoaded(Level& newLevel, bool isVeryFirstLoad) override;

    /// True until some frames after it has arrived, so that the water cubes can settle.
    bool IsMoving() const { return mIsMoving; }
    float Height() const { return mPos.y; }

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }
    void OnStart() override { LevelManager::AddLevelLoadedListener(*this); }
    void OnFrame() override;

private:
    float mYDecal = -1;        // from the level's bottom floor
    float mSpeed = 2;          // share of the way a second
    float mClampCeil = 0.01f;  // this close counts as there
    int mFrameBeforeStopMove = 10;

    bool mIsMoving = false;
    bool mIsStoping = false;
    int mCurFrameBeforeStopMove = 0;
    Vec3 mTarget{};
    Vec3 mPos{};  // at the start of the last frame in which it moved
};
