#pragma once

#include "engine/math/Geometry.h"
#include "level/flow/LevelManager.h"

/// Eases the main camera's depth on its rig, and its orthographic size, to what fits the level.
class CameraAutoZoom : public Component, public LevelManager::IOnLevelLoadedListener {
public:
    static inline Ref<CameraAutoZoom> sInstance;

    static void CancelZoom();  ///< Leaves the depth where it is.

    void OnLevelLoaded(Level& newLevel, bool isVeryFirstLoad) override;
    void StartZoom(float dist, float orthoSize);  ///< The portrait values; `dist` is negative.
    void ZoomOnPlayer(bool enabled);              ///< In portrait only.
    void SetPortrait(bool portrait);
    void SetSuperSpeed();

    Vec3 GetZoomTarget() const { return mIsPortrait ? mZoomTarget : mZoomTargetLandscape; }
    float GetZoomOrtho() const { return mIsPortrait ? mOrthoTarget : mOrthoTargetLandscape; }
    Rect GetPixelSpaceMax() const;  ///< Around the middles of the level's cells, on the screen.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    /// Answers whether there is still a way to go.
    bool Ease(float& value, float target, float rate) const;
    /// After the window changed or the view was turned, eases to what fits the running level now.
    void FollowTheView();

    // The share of the way a second.
    float mLerpSpeedPlayerFocus = 4;
    float mLerpSpeedDefault = 2;
    float mLerpSpeedOrtho = 2;
    float mLerpSpeed = 2;

    float mSnapCeil = 0.01f;
    float mLandscapeRatioDist = 0.55f;
    float mLandscapeRatioOrtho = 1.5f;
    float mPlayerFocusZoom = -10;

    Vec3 mZoomTarget{}, mZoomTargetLandscape{};
    float mOrthoTarget = 0, mOrthoTargetLandscape = 0;
    float mZoomTargetZ = 0;  // The level's own, to come back to from the player.
    bool mIsZooming = false;
    bool mIsZoomingOrtho = false;
    bool mIsPortrait = false;
    bool mFocusesOnPlayer = false;
};
