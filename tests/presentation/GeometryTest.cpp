/*
 * Checks plane geometry, the resizing of grids stored row by row, and curves built from Bezier
 * points. The first two are plain functions tested on small numbers. A path is a component on a
 * scene object: points are added or read from JSON, then baked into lengths and evenly spaced
 * points, which the distance queries depend on.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "presentation/curves/BezierPath.h"
#include "presentation/curves/BezierPoint.h"
#include "presentation/math/ArrayTools.h"
#include "presentation/math/PlaneGeometry.h"
#include "support/BareEngine.h"

namespace {

using testing::ElementsAre;
using Paths = BareEngine;

TEST(PlaneGeometry, FindsCrossingsAnglesAndClosestPoints) {
    // Starts as true so that the parallel lines below must actively clear it.
    bool found = true;
    EXPECT_EQ(Math2DHelper::GetIntersectionPointCoordinates({0, 0}, {1, 0}, {0, 1}, {1, 1}, found), Vec2(0));
    EXPECT_FALSE(found);
    EXPECT_EQ(Math2DHelper::GetIntersectionPointCoordinates({0, 0}, {1, 0}, {0.5f, -1}, {0.5f, 3}, found),
              Vec2(0.5f, 0));
    EXPECT_TRUE(found);
    EXPECT_FLOAT_EQ(GeometryHelper::AngleBetweenVector2({0, 0}, {0, -1}), -90);
    EXPECT_FLOAT_EQ(GeometryHelper::AngleBetweenVector2({0, 0}, {-1, 0}), 180);
    // The point (5, 1) projects to x = 5, past the segment's end at 2. The last flag decides
    // whether the result is pulled back to that end.
    EXPECT_EQ(GeometryHelper::GetClosestPointOnLineSegment({0, 0}, {2, 0}, {5, 1}, true, false), Vec2(5, 0));
    EXPECT_EQ(GeometryHelper::GetClosestPointOnLineSegment({0, 0}, {2, 0}, {5, 1}, false, true), Vec2(2, 0));
}

TEST(Grids, HandBackWhatNoLongerFits) {
    const std::vector grid{1, 2, 0, 4, 5, 6};
    std::vector removed{9};
    // The rows 1 2 0 and 4 5 6 lose their last column. Of the 0 and 6 cut off, only 6 is handed
    // back, since 0 means empty. The 9 already in the list is cleared.
    EXPECT_THAT(ArrayTools::ResizeArray(grid, 3, 2, 2, 2, removed), ElementsAre(1, 2, 4, 5));
    EXPECT_THAT(removed, ElementsAre(6));
    // The four numbers fit changes at the sides: one column off the left, none at the right, a row
    // added before the first and the last row dropped. That leaves 0 0 and 2 0.
    EXPECT_THAT(ArrayTools::ResizeArray(grid, 3, 2, -1, 0, 1, -1, removed), ElementsAre(0, 0, 2, 0));
    EXPECT_THAT(removed, ElementsAre(1, 4, 5, 6));
}

TEST_F(Paths, AreMeasuredOnceBaked) {
    auto& path = SceneObject::Create("Path").AddComponent<BezierPath>();
    path.AddPointToPath({0, 0, 0}, true);
    path.AddPointToPath({6, 0, 0}, true);
    bool complete = false;
    // Before baking, queries give zero and an empty list instead of failing.
    EXPECT_EQ(path.calculatepointOnCurveForDistance(1, complete), Vec2(0));
    EXPECT_TRUE(path.GetPointListBetweenDistances(0, 1).empty());

    path.mInterPointsEvenDistanceCount = 8;
    path.generateBakedData();
    EXPECT_EQ(path.mInterPointsCount, 30);
    EXPECT_NEAR(path.mTotalLength, 6, 1e-4f);
    for (int i = 0; i < 8; ++i) {
        // Points lie one unit apart on a path of length 6, so the two spare ones, 6 and 7, both
        // rest at its end.
        EXPECT_NEAR(path.mInterPointsEvenDistance[i].mPoint.x, std::min(i, 6), 1e-3f) << i;
        EXPECT_EQ(path.mInterPointsEvenDistance[i].mPrevPoints.back(), path.mInterPointsEvenDistance[i].mPoint) << i;
    }
    EXPECT_EQ(path.calculatepointOnCurveForDistance(99, complete), Vec2(6, 0));
    EXPECT_TRUE(complete);

    path.mLoop = true;
    path.generateBakedData();
    // Looping adds the stretch from the last point, index 1, back to the first.
    EXPECT_NEAR(path.mTotalLength, 6 + path.calculateDistanceForSegment(1, -1), 1e-4f);
}

TEST_F(Paths, ReadAndWriteTheirPoints) {
    auto& path = SceneObject::Create("Path").AddComponent<BezierPath>();
    path.AddPointToPath({}, false);
    path.initFromJson();
    RunFrames();
    // Six points, numbered up to point_5: the one added by hand before the read is not kept beside
    // them.
    EXPECT_EQ(path.GetObject().Children().size(), 6u);
    EXPECT_TRUE(path.GetObject().Find("point_5/anchor_1"));
    EXPECT_EQ(nlohmann::json::parse(path.toJson())["mPoints"][3]["mAnchorLocPos1"]["y"], 1);
}

}  // namespace
