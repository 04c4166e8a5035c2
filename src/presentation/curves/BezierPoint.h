#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "presentation/curves/ZunaBehaviour.h"

class BezierPath;

/// A point of a `BezierPath`, with a handle on either side.
class BezierPoint : public ZunaBehaviour {
public:
    Transform& getTransform() const { return GetTransform(); }
    void generateAnchors();

    std::string toJson() const;
    nlohmann::ordered_json ToRecord() const;

    void Describe(Fields& fields) override;

    Ref<BezierPath> mPathRef;
    Ref<Transform> mAnchor0;  ///< The handle before the point.
    Ref<Transform> mAnchor1;  ///< The handle after it.
};

/// A transform's local x and y as {"x", "y"}; zero without one.
nlohmann::ordered_json LocalPlaceRecord(const Transform* transform);
