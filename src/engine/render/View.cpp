/*
 * Turns a camera's pose and projection into one matrix and six frustum planes, then tests spheres
 * and boxes against those planes.
 */
#include "engine/render/View.h"

View::View(Vec3 position, Quat rotation, const Mat4& projection)
    : position(position),
      right(rotation * WORLD_RIGHT),
      up(rotation * WORLD_UP),
      forward(rotation * WORLD_FORWARD),
      worldToClip(glm::translate(projection * glm::mat4_cast(glm::inverse(rotation)), -position)) {
    // In clip space a visible point has -w <= x <= w, and likewise for y and z. Each bound becomes
    // a plane: w minus the row for even i, w plus it for odd i. Dividing by the normal's length
    // makes a dot product a distance in world units, which Sees compares with a radius.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int i = 0; i < std::ssize(planes); ++i) {
        const Vec4 plane = rows[3] + (i % 2 ? rows[i / 2] : -rows[i / 2]);
        planes[i] = plane / glm::length(Vec3(plane));
    }
}

bool View::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

bool View::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        // Half the box's extent along the plane's normal, so the corner furthest inwards decides.
        // A box just outside a corner of the frustum can still pass.
        const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.Size() * 0.5f);
        return glm::dot(plane, Vec4(bounds.Center(), 1)) >= -reach;
    });
}
