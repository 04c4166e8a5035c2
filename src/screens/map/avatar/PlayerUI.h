#pragma once

#include "core/items/SkinManager.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Animator;
class Collider;
class SpriteRenderer;
struct LevelDefData;

/// The player's figure on the level map.
class PlayerUI : public Component, public SkinManager::IOnSkinUpdatedListener {
public:
    static inline Ref<PlayerUI> sInstance;

    /// Pops over to `pos`, or drops onto it from above if it is out of sight or told to. Answers the seconds until it
    /// stands there; 0 with a delay.
    float GoToLevelPosition(Vec2 pos, float delay, bool forceSpawnAnm);
    void GoToLevelPositionAndLaunchLevel(Vec2 pos, const LevelDefData& data);
    bool IsLaunching() const { return mLaunch.IsRunning(); }
    void Hide();

    void CancelLevelLaunch() { mLaunch.Stop(); }
    void CancelDelayedSpawn() { mDelayedMove.Stop(); }
    void CancelAnimScale();

    bool IsVisible() const;
    bool IsInRegionHeight() const;
    bool ShouldDisplayPosIndicator() const {
        return mCanDisplayPlayerPosIndicator && IsInRegionHeight() && !IsVisible();
    }

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnSkinUpdated(const CharacterItem& skin) override;

    Vec2 mTargetPos{};  ///< Where it stands, or is going.
    Ref<Transform> mBallCenterTrans;
    Ref<Collider> mBoundCollider;

private:
    void StandAt(Vec2 pos);
    float Drop(Vec2 pos);
    Routine PopOver(Vec2 pos);
    Routine MoveLater(Vec2 pos, float delay, bool forceSpawnAnm);
    Routine LaunchLater(const LevelDefData* level, float delay);

    Ref<Animator> mPlayerUiAnimator;
    Ref<SpriteRenderer> mPlayerSprite;

    // Seconds.
    float mAnmTime = 0.6f;
    float mDissapearTime = 0.25f;
    float mAppearTime = 0.5f;
    float mAnmTimeSkipped = 0.2f;  // A launch does not wait for the last of the pop.

    // A high node is near the top of the screen, so the drop onto it starts further on.
    float mDropAnmOffsetMin = 0.1f;
    float mDropAnmOffsetMax = 0.5f;
    float mDropAnmMinY = 5;
    float mDropAnmMaxY = -7;

    bool mCanDisplayPlayerPosIndicator = true;
    RoutineHandle mDelayedMove;
    RoutineHandle mPop;
    RoutineHandle mLaunch;
};
