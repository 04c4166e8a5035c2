/*
 * Turns a camera's transform and lens settings into a view, and converts points between world,
 * viewport and screen. The conversions rest on HalfExtentAt, which says how much is seen at a
 * given depth, so they hold for both kinds of projection. Enabled cameras are kept in a list in
 * the order they were enabled, and Main takes its first match from there.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Screen.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/scene/Describe.h"

REGISTER_COMPONENT(Camera);

namespace {

std::vector<Camera*> sEnabled;

}  // namespace

Camera* Camera::Main() {
    const auto main = std::ranges::find_if(sEnabled, &Camera::mIsMain);
    return main == sEnabled.end() ? nullptr : *main;
}

const std::vector<Camera*>& Camera::AllEnabled() {
    return sEnabled;
}

Int2 Camera::PixelSize() const {
    return mTarget ? mTarget->Size() : Screen::Size();
}

float Camera::Aspect() const {
    // The size becomes floating point first, since dividing the integers would drop the fraction.
    const Vec2 size = PixelSize();
    return mAspect.value_or(size.x / size.y);
}

View Camera::GetView() const {
    const Vec2 half = HalfExtentAt(mNear);
    const Mat4 projection = mOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, mNear, mFar)
                                          : glm::perspectiveLH_NO(glm::radians(mFieldOfView), Aspect(), mNear, mFar);
    return {GetTransform().Position(), GetTransform().Rotation(), projection};
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 local = glm::inverse(GetTransform().Rotation()) * (world - GetTransform().Position());
    const Vec2 half = HalfExtentAt(local.z);
    // In perspective nothing is seen at depth 0, so x and y become 0 instead of being divided by
    // zero. With half extents of (10, 5), a local x of 5 gives 0.75.
    return {half.y == 0 ? Vec2{} : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 local{(Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z};
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Ray Camera::ScreenToRay(Vec2 point) const {
    // Going through a near and a far point serves both projections: orthographic rays come out
    // parallel, perspective ones spread.
    const Vec3 origin = ScreenToWorld({point, mNear});
    return {origin, Normalized(ScreenToWorld({point, mFar}) - origin)};
}

void Camera::Describe(Fields& fields) {
    fields.Field("isMain", mIsMain);
    fields.Field("orthographic", mOrthographic);
    fields.Field("fieldOfView", mFieldOfView);
    fields.Field("orthographicSize", mOrthographicSize);
    fields.Field("near", mNear);
    fields.Field("far", mFar);
    fields.Field("order", mOrder);
    fields.Field("mask", mMask);
    fields.Field("clear", mClear);
    fields.Field("background", mBackground);
}

void Camera::OnEnable() {
    sEnabled.push_back(this);
}

void Camera::OnDisable() {
    std::erase(sEnabled, this);
}

Vec2 Camera::HalfExtentAt(float depth) const {
    // At 60 degrees and depth 10 this is 10 * tan(30°), about 5.77; an orthographic height ignores
    // the depth.
    const float height = mOrthographic ? mOrthographicSize : depth * std::tan(glm::radians(mFieldOfView) / 2);
    return {height * Aspect(), height};
}
