/*
 * Turns a list of points with handles into cubic segments, and measures the curve so that places
 * on it can be found by distance. ControlPoints resolves a segment to four world positions, and
 * the sampling and measuring methods all go through it. generateBakedData samples each segment,
 * adds up the steps between samples and places the even points; the distance lookups then read
 * only those baked lists. Adding, moving or wiping points leaves the lists alone, so a bake has to
 * follow before distances match the points again.
 */
#include "presentation/curves/BezierPath.h"

#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/scene/Describe.h"
#include "presentation/curves/BezierPoint.h"

REGISTER_COMPONENT(BezierPath);

namespace {

// Has the shape that toJson writes, though initFromJson reads only mPoints and leaves the path's
// own position as it is.
constexpr std::string_view JSON_TEST = R"({"mPos": {"x": 0, "y": 0}, "mPoints": [
    {"mPos": {"x": 0, "y": 0}, "mAnchorLocPos0": {"x": -1, "y": 0}, "mAnchorLocPos1": {"x": 1, "y": 0}},
    {"mPos": {"x": 3, "y": 2}, "mAnchorLocPos0": {"x": -1, "y": 0}, "mAnchorLocPos1": {"x": 1, "y": 0}},
    {"mPos": {"x": 6, "y": -1}, "mAnchorLocPos0": {"x": -1, "y": 0}, "mAnchorLocPos1": {"x": 1, "y": 0}},
    {"mPos": {"x": 9, "y": 1}, "mAnchorLocPos0": {"x": 0, "y": -1}, "mAnchorLocPos1": {"x": 0, "y": 1}},
    {"mPos": {"x": 6, "y": 5}, "mAnchorLocPos0": {"x": 2, "y": 0}, "mAnchorLocPos1": {"x": -2, "y": 0}},
    {"mPos": {"x": 0, "y": 4}, "mAnchorLocPos0": {"x": 1, "y": 1}, "mAnchorLocPos1": {"x": -1, "y": -1}}]})";

Vec3 ReadPlace(const nlohmann::json& place) {
    return {place.at("x").get<float>(), place.at("y").get<float>(), 0};
}

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

}  // namespace

void BezierPath::Describe(Fields& fields) {
    FIELD(mPointList);
    FIELD(mResolution);
    FIELD(mLoop);
    FIELD(mInterPointsEvenDistanceCount);
    FIELD(mUseConstantDistance);
    FIELD(mConstantDistance);
}

BezierPoint& BezierPath::AddPointToPath(Vec3 pos, bool isLocalPos) {
    SceneObject& object = SceneObject::Create("point_" + std::to_string(mPointList.size()), &GetObject());
    // The point is a child of the path, so a world position has to be brought into the path's
    // space first.
    object.GetTransform().SetLocalPosition(isLocalPos ? pos : GetTransform().InverseTransformPoint(pos));

    BezierPoint& point = object.AddComponent<BezierPoint>();
    point.mPathRef = this;
    point.generateAnchors();
    mPointList.emplace_back(&point);
    return point;
}

void BezierPath::wipeAll() {
    // The list is emptied before the objects are destroyed, so the path keeps no entry for a point
    // that is going away.
    for (BezierPoint* point : std::exchange(mPointList, {}))
        if (point)
            point->GetObject().Destroy();
}

void BezierPath::initFromJson() {
    wipeAll();
    const auto path = nlohmann::json::parse(JSON_TEST);
    for (const nlohmann::json& record : path.at("mPoints")) {
        const BezierPoint& point = AddPointToPath(ReadPlace(record.at("mPos")), true);
        // The handles exist by now, since AddPointToPath has generated them at their default
        // places.
        point.mAnchor0->SetLocalPosition(ReadPlace(record.at("mAnchorLocPos0")));
        point.mAnchor1->SetLocalPosition(ReadPlace(record.at("mAnchorLocPos1")));
    }
    generateBakedData();
}

std::string BezierPath::toJson() const {
    auto points = nlohmann::ordered_json::array();
    // Empty entries are left out, so the record can hold fewer points than the list.
    for (const BezierPoint* point : mPointList)
        if (point)
            points.push_back(point->ToRecord());
    return nlohmann::ordered_json{{"mPos", LocalPlaceRecord(&GetTransform())}, {"mPoints", points}}.dump();
}

std::optional<std::array<Vec2, 4>> BezierPath::ControlPoints(int segmentId) const {
    // Has to come before the modulo below, which would divide by zero on an empty list.
    if (segmentId < 0 || segmentId >= std::ssize(mPointList))
        return std::nullopt;
    const BezierPoint* from = mPointList[segmentId];
    // The first point follows the last: with 4 points, segment 3 runs from point 3 to point 0. It
    // resolves on an open path too, so a caller that must not use the closing segment leaves it
    // out itself.
    const BezierPoint* to = mPointList[(segmentId + 1) % mPointList.size()];
    if (!from || !to || !from->mAnchor1 || !to->mAnchor0)
        return std::nullopt;
    return std::array<Vec2, 4>{from->getTransform().Position(), from->mAnchor1->Position(), to->mAnchor0->Position(),
                               to->getTransform().Position()};
}

// The four weights add up to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8; at 0 and 1 the result
// is p0 and p3.
Vec2 BezierPath::CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec2 BezierPath::CalculatePointOfSegment(float t, int segmentId) const {
    const auto points = ControlPoints(segmentId);
    if (!points)
        return {};
    const auto [p0, p1, p2, p3] = *points;
    return CalculateCubicBezierPoint(t, p0, p1, p2, p3);
}

Vec2 BezierPath::calculatePointOnCurveNotScaled(float t) const {
    const float along = t * (mPointList.size() + mLoop);
    // Negated so that NaN is turned away along with values out of range, before the cast to int.
    if (!(std::abs(along) < mPointList.size()))
        return {};
    const int segment = static_cast<int>(along);
    return CalculatePointOfSegment(along - segment, segment);
}

// Measures straight lines between samples at equal steps of t. The last line ends at t = 1, the
// end of the segment.
std::vector<float> BezierPath::getDistanceListForSegment(int segmentId, int step) const {
    const int steps = step == OWN_RESOLUTION ? mResolution : step;
    const auto sample = [&](int i) { return CalculatePointOfSegment(static_cast<float>(i) / steps, segmentId); };
    std::vector<float> distances;
    if (ControlPoints(segmentId))
        for (int i = 0; i < steps; ++i)
            distances.push_back(glm::distance(sample(i), sample(i + 1)));
    return distances;
}

float BezierPath::calculateDistanceForSegment(int segmentId, int step) const {
    // An absent segment gives an empty list, whose sum of 0 would pass for a length, so it is told
    // apart first.
    return ControlPoints(segmentId) ? Sum(getDistanceListForSegment(segmentId, step)) : -1;
}

float BezierPath::calculateApproxDistanceForSegment(int segmentId) const {
    const auto points = ControlPoints(segmentId);
    if (!points)
        return -1;
    const auto [p0, p1, p2, p3] = *points;
    // The curve is no shorter than the straight line between its ends and no longer than the lines
    // through its handles, so their mean is a fair guess. For (0,0), (1,0), (2,2), (3,2) it is
    // (3.61 + 4.24) / 2, about 3.92.
    return (glm::distance(p0, p3) + glm::distance(p0, p1) + glm::distance(p1, p2) + glm::distance(p2, p3)) / 2;
}

bool BezierPath::generateInterPoints() {
    if (mPointList.empty() || mResolution < 0)
        return false;
    // Collected apart, so that a segment that cannot be resolved leaves the earlier samples
    // untouched.
    std::vector<Vec2> samples;
    for (int segment = 0; segment < std::ssize(mPointList); ++segment) {
        if (!ControlPoints(segment))
            return false;
        // Stops short of t = 1, which is the first sample of the next segment.
        for (int i = 0; i < mResolution; ++i)
            samples.push_back(CalculatePointOfSegment(static_cast<float>(i) / mResolution, segment));
    }
    mInterPoints = std::move(samples);
    return true;
}

void BezierPath::generateBakedData() {
    mTotalLength = 0;
    mSegmentCount = mPointList.size();
    if (!generateInterPoints())
        return;

    // One length for each sample keeps the two lists in step. On an open path the closing
    // segment's lengths stay 0: 3 points at a resolution of 15 give 45 entries, the last 15 of
    // them 0.
    mPathLengths.assign(mInterPoints.size(), 0);
    mSegmentLengths.assign(mSegmentCount, 0);
    for (int segment = 0; segment < mSegmentCount - !mLoop; ++segment) {
        const std::vector<float> steps = getDistanceListForSegment(segment, OWN_RESOLUTION);
        std::ranges::copy(steps, mPathLengths.begin() + segment * mResolution);
        mSegmentLengths[segment] = Sum(steps);
        mTotalLength += mSegmentLengths[segment];
    }
    mInterPointsCount = mInterPoints.size();
    // The even spread divides by the count less 1, so it takes two points or more.
    if (mTotalLength > 0 && mInterPointsEvenDistanceCount >= 2)
        PlaceEvenPoints();
}

void BezierPath::PlaceEvenPoints() {
    const float spacing = mUseConstantDistance ? mConstantDistance : mTotalLength / (mInterPointsEvenDistanceCount - 1);
    mInterPointsEvenDistance.clear();
    float previous = 0;
    for (int i = 0; i < mInterPointsEvenDistanceCount; ++i) {
        // Points that would fall past the end are held there: five points 1 apart on a length of 3
        // sit at 0, 1, 2, 3 and 3.
        const float distance = std::min(i * spacing, mTotalLength);
        bool pathComplete = false;
        const Vec2 point = calculatepointOnCurveForDistance(distance, pathComplete);
        mInterPointsEvenDistance.push_back({point, GetPointListBetweenDistances(previous, distance, point)});
        previous = distance;
    }
}

Vec2 BezierPath::calculatepointOnCurveForDistance(float dist, bool& pathComplete) const {
    pathComplete = true;
    // Sizes that differ mean that the samples were taken without a bake, and the lengths do not
    // belong to them.
    if (mInterPoints.empty() || mInterPoints.size() != mPathLengths.size())
        return {};
    const size_t samplesPerSegment = mInterPoints.size() / mSegmentLengths.size();
    if (!(dist < mTotalLength))
        return mInterPoints[mInterPoints.size() - (mLoop ? 1 : samplesPerSegment)];

    pathComplete = false;
    // Keeps the walk on an open path out of the closing segment: with 45 samples, 15 a segment,
    // step 29 is the last, and it ends on the last point. The inner min keeps the unsigned
    // subtraction from wrapping when there is a single segment.
    const size_t lastStep =
        mInterPoints.size() - 1 - (mLoop ? 0 : std::min(samplesPerSegment, mInterPoints.size() - 1));
    size_t step = 0;
    float reached = mPathLengths[step];
    while (reached < dist && step < lastStep)
        reached += mPathLengths[++step];
    const Vec2 from = mInterPoints[step], to = mInterPoints[(step + 1) % mInterPoints.size()];
    // The walk stops at the end of the step that holds dist, and the surplus is taken back along
    // that step. With steps of 2 and 3 and a dist of 4, reached is 5, so the point lies 1 before
    // the end of the second step.
    return to - Normalized(to - from) * (reached - dist);
}

std::vector<Vec2> BezierPath::GetPointListBetweenDistances(float prevDist, float curDist) const {
    if (mInterPoints.empty() || mInterPoints.size() != mPathLengths.size())
        return {};
    std::vector<float> stepEnds(mPathLengths.size());
    // Entry k is the distance at which step k ends. Steps of 2, 3 and 4 give 2, 5 and 9.
    std::partial_sum(mPathLengths.begin(), mPathLengths.end(), stepEnds.begin());

    auto firstStep = std::ranges::lower_bound(stepEnds, prevDist);
    // A prevDist beyond the last step starts over from the first sample. The search below begins
    // one past firstStep, so it must not be the end iterator.
    if (firstStep == stepEnds.end())
        firstStep = stepEnds.begin();
    const auto lastStep = std::upper_bound(firstStep + 1, stepEnds.end(), curDist);
    if (lastStep == stepEnds.end())
        return {};
    const ptrdiff_t end = std::min(lastStep - stepEnds.begin() + 1, std::ssize(mInterPoints) - 1);
    return {mInterPoints.begin() + (firstStep - stepEnds.begin()), mInterPoints.begin() + end};
}

std::vector<Vec2> BezierPath::GetPointListBetweenDistances(float prevDist, float curDist, Vec2 lastPoint) const {
    std::vector<Vec2> points = GetPointListBetweenDistances(prevDist, curDist);
    points.push_back(lastPoint);
    return points;
}
