#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class ScrollView;
class UiRect;
struct AreaDefData;

/// Lets an unseen scroll view move the camera along the level map.
class LevelSelection_TouchController : public Component {
public:
    static constexpr float UNIT_PIXEL = 192;  ///< Canvas units to a unit of the map.

    static inline Ref<LevelSelection_TouchController> sInstance;

    static void DisableControl() { SetControl(false); }
    static void EnableControl() { SetControl(true); }

    void SetCurrentArea(const AreaDefData& area);
    void SetCameraYPos(float posY);
    void SetMapWidth(float width);
    /// Scrolls to `x`, but not to the left of the strip's start. The alternative speed is the gentle one.
    void SetPosition(float x, bool instant, bool useAltSpeed);
    void GoToPlayerTarget();
    void CancelInertia();

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }
    void OnFrame() override;

private:
    static void SetControl(bool enabled);
    void FitContent();

    Ref<UiRect> mScrollController;  // the scroll view's content
    Ref<ScrollView> mScrollRect;
    float mMapWidth = 30;
    float mCameraYPos = 0;
    float mDemoMapWidth = 13;
    float mDemoCameraYPos = -12.5f;
    // The share of the way that the camera covers in a frame.
    float mLerpSpeed = 0.6f;
    float mLerpSpeedFocusToPlayer = 0.15f;
    bool mUseAltSpeed = false;
};

/// Keeps the camera on its object at the scale of the canvas, so that the map stays under the finger that drags it.
class MapLens : public Component {
public:
    void OnAfterFrame() override;
};
