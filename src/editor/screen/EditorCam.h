#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Camera;

/// Stays at the middle of the grid.
class EditorCam : public Component {
public:
    void OnFrame() override;
};

/// The arrow keys slide the editor's view, and the wheel zooms it.
class CameraController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void Pan(const Camera& camera, Vec3 gridSize) const;
    void Zoom(Camera& camera) const;

    float mMovementSpeed = 8;  // cells a second
    float mZoomSpeed = 40;
    Vec2 mZoomLimit{2, 30};            // the smallest and the largest half height
    Vec2 mPositionDeltaLimits{12, 6};  // how far beyond the grid it goes, sideways and forward
    bool mCanZoom = false;
};
