#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Where an object is. Every object has one, as its first component. "Local" is relative to the parent; the rest is
/// in world space. Files and clips know it as "position", "rotation" (Euler angles), "scale" and "active".
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return mLocalPosition; }
    Quat LocalRotation() const { return mLocalRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(mLocalRotation); }
    Vec3 LocalScale() const { return mLocalScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;  ///< The product of the scales above it; exact unless a turned parent scales unevenly.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * WORLD_RIGHT; }
    Vec3 Up() const { return Rotation() * WORLD_UP; }
    Vec3 Forward() const { return Rotation() * WORLD_FORWARD; }

    void Rotate(Vec3 degrees) { SetLocalRotation(mLocalRotation * FromEuler(degrees)); }  ///< About its own axes.
    void LookAt(Vec3 point, Vec3 up = WORLD_UP) { SetRotation(LookRotation(point - Position(), up)); }

    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;  ///< 0 along an axis that is scaled to nothing.

    const Mat4& WorldMatrix() const {
        if (mStale)
            Refresh();
        return mWorldMatrix;
    }

    void Describe(Fields& fields) override;

private:
    friend class SceneObject;

    const Transform* Parent() const;
    void Refresh() const;
    void Invalidate();

    Vec3 mLocalPosition{};
    Quat mLocalRotation = NO_ROTATION;
    Vec3 mLocalScale{1};
    std::optional<Vec3> mAnglesAsSet = Vec3{};  // Lets a clip turn one angle through any range without flips.

    mutable Mat4 mWorldMatrix{1};
    mutable bool mStale = true;  // If so, everything below is stale too.
};
