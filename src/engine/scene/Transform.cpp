/*
 * Stores a pose relative to the parent and works out world values on demand. A changed pose marks
 * the transform and those below it stale; `Refresh` rebuilds a matrix when it is next asked for,
 * bringing the parents up to date first. World rotation, world scale and the inverse mapping walk
 * up the parents instead of taking the matrix apart.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Describe.h"

REGISTER_COMPONENT(Transform);

void Transform::Describe(Fields& fields) {
    PROPERTY("position", LocalPosition, SetLocalPosition);
    PROPERTY("scale", LocalScale, SetLocalScale);
    // Answers the angles as they were set: 370 degrees reads back as 370, though the quaternion
    // cannot tell it from 10.
    fields.Property(
        "rotation", [this] { return mAnglesAsSet ? *mAnglesAsSet : LocalEulerAngles(); },
        [this](Vec3 degrees) { SetLocalEulerAngles(degrees); });

    PROPERTY("active", GetObject().IsActive, GetObject().SetActive);
    fields.Operation<bool>("SetActive", [this](bool active) { GetObject().SetActive(active); });
    fields.Operation("DestroyObject", [this] { GetObject().Destroy(); });
}

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(mLocalPosition, position) != position)
        Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    mLocalRotation = glm::normalize(rotation);
    mAnglesAsSet.reset();
    Invalidate();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    if (mAnglesAsSet == degrees)
        return;
    SetLocalRotation(FromEuler(degrees));
    // Must follow `SetLocalRotation`, which forgets the remembered angles.
    mAnglesAsSet = degrees;
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(mLocalScale, scale) != scale)
        Invalidate();
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * mLocalRotation : mLocalRotation;
}

Vec3 Transform::WorldScale() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldScale() * mLocalScale : mLocalScale;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    // The conjugate undoes a unit rotation: under a parent turned by 90 degrees, a world turn of
    // 120 about the same axis leaves 30.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes move, turn and scale in the reverse order of `Refresh`. Unturned at 10 with scale 2,
    // world 14 becomes (14 - 10) / 2 = 2.
    return DivideOrZero(glm::conjugate(mLocalRotation) * (inParent - mLocalPosition), mLocalScale);
}

const Transform* Transform::Parent() const {
    const SceneObject* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Refresh() const {
    Mat4 local = glm::mat4_cast(mLocalRotation);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= mLocalScale[axis];
    local[3] = Vec4(mLocalPosition, 1);

    const Transform* parent = Parent();
    mWorldMatrix = parent ? parent->WorldMatrix() * local : local;
    mStale = false;
}

void Transform::Invalidate() {
    // Can stop here, since nothing below a stale transform is fresh: refreshing a child refreshes
    // its parents too.
    if (std::exchange(mStale, true))
        return;
    for (const auto& child : GetObject().Children())
        child->GetTransform().Invalidate();
}
