#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Carries the camera rig towards one of five targets.
class CameraFollow : public Component {
public:
    enum class eCamTargetType { Player, LevelCenter, PlayerGhost, BetweenLevelCenterAndPlayer, PlayerWin };

    static inline Ref<CameraFollow> sInstance;

    /// A scene can refuse all requests but the forced ones.
    void SetFollowStyle(eCamTargetType targetType, bool forceOverride);
    void SetSuperSpeed();

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }
    void OnFrame() override;

private:
    struct Lead {
        const Transform* target;
        float rate;
    };

    Lead CurrentLead() const;
    float TargetHeight(const Transform& target) const;

    Ref<Transform> mPlayerTransform;
    Ref<Transform> mAbovePlayerTransform;
    Ref<Transform> mPlayerGhostTransform;
    Ref<Transform> mBetweenLevelCenterAndPlayer;
    bool mDoNotAllowStateChange = true;
    eCamTargetType mFollowType = eCamTargetType::Player;
    float mYDelta = 0;  // How far below its target the rig aims.

    // The share of the way that the rig covers in a second.
    float mLerpToBetweenLevelPlayer = 1;
    float mLerpToPlayerSpeed = 3;
    float mLerpToPlayerWinSpeed = 4;
    float mLerpToGhostSpeed = 1;
    float mLerpToCenterSpeed = 1.5f;

    Vec3 mTargetPos{};
    float mPreviousY = 0;
};

/// Keeps its object halfway between the player and the level's centre.
class CamTargetLevelCenterPlayer : public Component {
public:
    void OnFrame() override;
};
