/*
 * Keeps one object at the middle of the grid and lets keys and wheel move the editor's view. Each
 * frame the controller slides its own object along the directions of the main camera, then changes
 * that camera's orthographic size if zooming is on and the pointer is not over the UI. Neither
 * component acts without a map.
 */
#include "editor/screen/EditorCam.h"

#include "editor/Editing.h"
#include "editor/map/EditorMap.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/input/Pointers.h"

REGISTER_COMPONENT(EditorCam);
REGISTER_COMPONENT(CameraController);

namespace {

constexpr float SMALLEST_VIEW = 0.01f;

// Opposite keys held together cancel out, and typing in a field does not move the view.
float Axis(Key forth, Key back) {
    return Editing::IsTyping() ? 0 : Input::IsHeld(forth) - Input::IsHeld(back);
}

}  // namespace

void EditorCam::OnFrame() {
    // Cells are centred on whole coordinates, so a side of 10 runs from -0.5 to 9.5 and its middle
    // is 4.5.
    if (EditorMap::sInstance)
        GetTransform().SetPosition(Vec3(EditorMap::sInstance->mSize) * 0.5f - Vec3(0.5f, 0, 0.5f));
}

void CameraController::Describe(Fields& fields) {
    FIELD(mMovementSpeed);
    FIELD(mZoomSpeed);
    FIELD(mZoomLimit);
    FIELD(mPositionDeltaLimits);
    FIELD(mCanZoom);
}

void CameraController::OnFrame() {
    Camera* camera = Camera::Main();
    if (!camera || !EditorMap::sInstance)
        return;
    Pan(*camera, EditorMap::sInstance->mSize);
    if (mCanZoom && Input::Wheel() != 0 && !Pointers::IsOverUi())
        Zoom(*camera);
}

void CameraController::Pan(const Camera& camera, Vec3 gridSize) const {
    const Vec2 step = Vec2(Axis(Key::Right, Key::Left), Axis(Key::Up, Key::Down)) * (Time::Delta() * mMovementSpeed);
    if (step == Vec2{})
        return;
    const Vec3 right = camera.GetTransform().Right();
    // Flattened, so that a tilted camera still slides level.
    const Vec3 forward = Normalized(camera.GetTransform().Forward() * Vec3(1, 0, 1));
    const Vec3 position = GetTransform().Position();

    const Vec2 extent{gridSize.x, glm::dot(gridSize, glm::abs(forward))};
    const Vec2 wanted = Vec2(glm::dot(position, right), glm::dot(position, forward)) + step;
    // Sideways, a grid 10 wide with a limit of 12 allows -12 to 22.
    const Vec2 allowed = glm::clamp(wanted, -mPositionDeltaLimits, extent + mPositionDeltaLimits);
    GetTransform().SetPosition(right * allowed.x + forward * allowed.y + WORLD_UP * position.y);
}

void CameraController::Zoom(Camera& camera) const {
    const float size = camera.mOrthographicSize - mZoomSpeed * Input::Wheel() * Time::Delta();
    // The fixed minimum is applied last, so it holds whatever limits are set.
    camera.mOrthographicSize = std::max(std::min(std::max(size, mZoomLimit.x), mZoomLimit.y), SMALLEST_VIEW);
}
