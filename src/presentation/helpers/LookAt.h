#pragma once

#include "engine/scene/Component.h"

/// Turns its object about z so that its x axis, plus an offset, points at a target.
class EasyLookAt2D : public Component {
public:
    void OrientToTarget(bool instant);

    void Describe(Fields& fields) override;
    void OnFrame() override { OrientToTarget(mImmediate); }

private:
    Ref<Transform> mTarget;
    bool mImmediate = false;
    float mRotateSpeed = 5;  // The share of the turn a second.
    float mOffset = 0;       // Degrees.
};

/// Keeps its object's +z on the main camera.
class LookAtCam : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    bool mFollowHeight = true;  // Otherwise it turns about the vertical only.
};
