/*
 * Gives a path point its two handles as child objects, and writes the point as JSON with places in
 * local space. BezierPath uses both: generateAnchors when it adds a point, and ToRecord when it
 * writes the whole path.
 */
#include "presentation/curves/BezierPoint.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Describe.h"
#include "presentation/curves/BezierPath.h"

REGISTER_COMPONENT(BezierPoint);

void BezierPoint::Describe(Fields& fields) {
    FIELD(mPathRef);
    FIELD(mAnchor0);
    FIELD(mAnchor1);
}

void BezierPoint::generateAnchors() {
    const auto makeAnchor = [this](const char* name, float x) {
        Transform& anchor = SceneObject::Create(name, &GetObject()).GetTransform();
        anchor.SetLocalPosition({x, 0, 0});
        return &anchor;
    };
    // As children of the point, the handles move along with it.
    mAnchor0 = makeAnchor("anchor_0", -1);
    mAnchor1 = makeAnchor("anchor_1", 1);
}

// The ordered type keeps the keys in this order when dumped.
nlohmann::ordered_json BezierPoint::ToRecord() const {
    return {{"mPos", LocalPlaceRecord(&getTransform())},
            {"mAnchorLocPos0", LocalPlaceRecord(mAnchor0)},
            {"mAnchorLocPos1", LocalPlaceRecord(mAnchor1)}};
}

std::string BezierPoint::toJson() const {
    return ToRecord().dump();
}

nlohmann::ordered_json LocalPlaceRecord(const Transform* transform) {
    const Vec3 place = transform ? transform->LocalPosition() : Vec3{};
    return {{"x", place.x}, {"y", place.y}};
}
