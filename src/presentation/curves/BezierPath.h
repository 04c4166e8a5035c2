#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class BezierPoint;

/// A path of cubic segments in the world's XY plane. Segment k runs from point k to the next; the last one closes the
/// path. Distances along it are known after `generateBakedData`, and stay as they were until that is called again.
class BezierPath : public Component {
public:
    struct InterPoint {
        Vec2 mPoint{};
        std::vector<Vec2> mPrevPoints;  ///< The samples since the point before, ending with this one.
    };

    /// As a `step`, stands for `mResolution`.
    static constexpr int OWN_RESOLUTION = -1;

    BezierPoint& AddPointToPath(Vec3 pos, bool isLocalPos);
    void wipeAll();
    void initFromJson();  ///< Replaces the points with those of `JSON_TEST`, and bakes.
    std::string toJson() const;

    static Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);
    Vec2 CalculatePointOfSegment(float t, int segmentId) const;  ///< Zero for a segment that is not there.
    Vec2 calculatePointOnCurveNotScaled(float t) const;          ///< Every segment takes an equal share of `t`.

    std::vector<float> getDistanceListForSegment(int segmentId, int step) const;
    float calculateDistanceForSegment(int segmentId, int step) const;  ///< -1 for a segment that is not there.
    float calculateApproxDistanceForSegment(int segmentId) const;      ///< The same.

    void generateBakedData();
    bool generateInterPoints();
    Vec2 calculatepointOnCurveForDistance(float dist, bool& pathComplete) const;
    std::vector<Vec2> GetPointListBetweenDistances(float prevDist, float curDist) const;
    std::vector<Vec2> GetPointListBetweenDistances(float prevDist, float curDist, Vec2 lastPoint) const;

    void Describe(Fields& fields) override;

    std::vector<Ref<BezierPoint>> mPointList;
    int mResolution = 15;  ///< Samples a segment.
    bool mLoop = false;
    int mInterPointsEvenDistanceCount = 0;
    bool mUseConstantDistance = true;  ///< Otherwise the even points are spread over the whole length.
    float mConstantDistance = 1;

    // Baked.
    int mSegmentCount = 0;
    std::vector<Vec2> mInterPoints;
    int mInterPointsCount = 0;
    std::vector<float> mPathLengths;  ///< From each sample to the next.
    std::vector<float> mSegmentLengths;
    float mTotalLength = 0;
    std::vector<InterPoint> mInterPointsEvenDistance;

private:
    std::optional<std::array<Vec2, 4>> ControlPoints(int segmentId) const;
    void PlaceEvenPoints();
};
