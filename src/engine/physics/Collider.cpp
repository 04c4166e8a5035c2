/*
 * Finds where rays enter box and sphere shapes. Enabled colliders share one roster, which they
 * join and leave through the seat each holds; CastRay walks it, skips layers that are not asked
 * for and keeps the smallest distance Intersect reports. The box brings the ray into object space,
 * while the sphere is carried out into the world, and both report world distances.
 */
#include "engine/physics/Collider.h"

#include <limits>

#include "engine/scene/Describe.h"

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);

namespace {

Roster<Collider>& EnabledColliders() {
    static Roster<Collider> colliders;
    return colliders;
}

}  // namespace

void Collider::Describe(Fields& fields) {
    fields.Field("center", mCenter);
}

void Collider::OnEnable() {
    EnabledColliders().Join(*this, mSeat);
}

void Collider::OnDisable() {
    EnabledColliders().Leave(mSeat);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Field("size", mSize);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // In the box's own space the step is not of length 1, which keeps the distances those of the world.
    const Vec3 origin = GetTransform().InverseTransformPoint(ray.origin) - mCenter;
    // If the object is scaled by 2, one world unit along the ray becomes a step of 0.5, so a face
    // 3 local units ahead is reached at 6.
    const Vec3 step = GetTransform().InverseTransformPoint(ray.At(1)) - mCenter - origin;

    float enters = -std::numeric_limits<float>::infinity();
    float leaves = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = mSize[axis] / 2;
        // A ray parallel to these two faces never crosses them: it misses if it runs outside them,
        // and otherwise they put no limit on it. Dividing by the zero step would give infinities
        // or NaN.
        if (step[axis] == 0) {
            if (std::abs(origin[axis]) > half)
                return std::nullopt;
            continue;
        }
        const float low = (-half - origin[axis]) / step[axis], high = (half - origin[axis]) / step[axis];
        enters = std::max(enters, std::min(low, high));
        leaves = std::min(leaves, std::max(low, high));
    }
    // For a box of size 2 at the origin and a ray from z = -5 along +z, the faces are crossed at 4
    // and 6, so 4 is returned. Entering one pair of faces after leaving another is a miss.
    return enters >= 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

Bounds BoxCollider::WorldBounds() const {
    const Mat4& world = GetTransform().WorldMatrix();
    Vec3 reach{};
    // Each matrix column is a local axis as it lies in the world, so summing absolute values gives
    // the extent of the turned box.
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3(world[axis])) * mSize[axis] / 2.0f;
    const Vec3 center = GetTransform().TransformPoint(mCenter);
    return {center - reach, center + reach};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Field("radius", mRadius);
}

float SphereCollider::WorldRadius() const {
    const Vec3 scale = glm::abs(GetTransform().WorldScale());
    // The largest axis decides, so the shape stays a sphere under uneven scale: radius 0.5 with
    // scale (1, 2, 3) gives 1.5.
    return mRadius * std::max({scale.x, scale.y, scale.z});
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Vec3 toCenter = GetTransform().TransformPoint(mCenter) - ray.origin;
    const float closest = glm::dot(toCenter, ray.direction);
    const float radius = WorldRadius();
    // Pythagoras on the ray's nearest point to the centre, which needs a direction of length 1.
    // With radius 1, a centre 5 ahead and 0.6 aside, this is 0.64 and the ray enters at 5 - 0.8 =
    // 4.2.
    const float squaredHalfChord = radius * radius - SquaredLength(toCenter - ray.direction * closest);
    if (squaredHalfChord < 0)
        return std::nullopt;
    const float enters = closest - std::sqrt(squaredHalfChord);
    return enters >= 0 ? std::optional(enters) : std::nullopt;
}

Bounds SphereCollider::WorldBounds() const {
    const Vec3 center = GetTransform().TransformPoint(mCenter);
    return {center - WorldRadius(), center + WorldRadius()};
}

std::optional<RayHit> CastRay(const Ray& ray, LayerMask layers) {
    std::optional<RayHit> nearest;
    EnabledColliders().ForEach([&](Collider& collider) {
        if (!layers.Contains(collider.GetObject().GetLayer()))
            return;
        const std::optional<float> distance = collider.Intersect(ray);
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = RayHit{&collider, *distance, ray.At(*distance)};
    });
    return nearest;
}
