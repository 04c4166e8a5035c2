#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/input/PointerEvent.h"

/// Turns the camera rig about the vertical, by the short way, towards a yaw that the player chooses.
class CameraRotate : public Component {
public:
    static inline Ref<CameraRotate> sInstance;
    static constexpr float FIRST_TARGET_Y = 45;
    static inline float mTargetY = FIRST_TARGET_Y;  ///< Degrees in [0, 360). Drags are read relative to it.

    void Rotate(float degree);
    float GetRotation() const { return mTargetY; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    float mLerpSpeed = 10;  // The share of the turn a second.
    bool mIsRotating = false;
};

/// A part of the screen where a sideways drag turns the view.
class RotateArea : public Component, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnDragBegin(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override;

private:
    float mRotationSlowDown = 8;  // Pixels to a degree.
};
