#pragma once

#include <optional>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

/// A shape that rays can hit. Its "center" and size are in the object's own space.
class Collider : public Component {
public:
    /// How far along the ray it is entered. A ray that starts inside does not hit it.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
    virtual Bounds WorldBounds() const = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Vec3 mCenter{};

private:
    Roster<Collider>::Seat mSeat;
};

class BoxCollider : public Collider {
public:
    void SetBox(Vec3 center, Vec3 size) { mCenter = center, mSize = size; }

    std::optional<float> Intersect(const Ray& ray) const override;
    Bounds WorldBounds() const override;

    void Describe(Fields& fields) override;

private:
    Vec3 mSize{1};
};

class SphereCollider : public Collider {
public:
    float Radius() const { return mRadius; }

    std::optional<float> Intersect(const Ray& ray) const override;
    Bounds WorldBounds() const override;

    void Describe(Fields& fields) override;

private:
    float WorldRadius() const;

    float mRadius = 0.5f;
};

struct RayHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec3 point{};
};

/// The nearest enabled collider on the ray.
std::optional<RayHit> CastRay(const Ray& ray, LayerMask layers = {});
