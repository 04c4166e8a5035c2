#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class BezierLineRenderer;
class LineRenderer;

/// Leads from a curve's control point back to the curve.
class BeszierLinerenderer_ControlPoint : public Component {
public:
    void SetBezierLineRenderer(BezierLineRenderer& parent);

    Ref<BezierLineRenderer> mParent;
};

/// Lays a line along a quadratic curve from a start, towards a control point, to an end.
class BezierLineRenderer : public Component {
public:
    struct Parameters {
        explicit Parameters(const BezierLineRenderer& src);  ///< Its three points must be set.

        bool Equals(const BezierLineRenderer& src) const { return Equals(Parameters(src)); }
        bool Equals(const Parameters& other) const { return *this == other; }
        bool operator==(const Parameters&) const = default;

        Vec3 mStartPoint, mEndPoint, mControlPoint;
        int mNbSegment;
    };

    void UpdatePoints();  ///< Lays the line anew if anything has changed.
    static Vec3 CalculateBezierQuadraticPosition(float t, const Parameters& param);

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override { UpdatePoints(); }

    Ref<Transform> mControlPoint, mStartPoint, mEndPoint;
    Ref<LineRenderer> mLineRenderer;
    int mSegmentCount = 50;

private:
    bool mRealTime = false;      // It follows its points every frame,
    bool mManualUpdate = false;  // unless it is to wait until it is asked.
    Ref<BeszierLinerenderer_ControlPoint> mScript;
    std::optional<Parameters> mCurrentParameters;
};
