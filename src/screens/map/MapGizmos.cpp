/*
 * Ties the markers on the level map to the region data and bends the paths between them. A
 * region's setup finds its record, stores itself there and gathers its lock sign and level
 * markers. The two curve passes read the markers afresh from the child objects, so they don't
 * depend on that setup, and bend a path by moving its control point.
 */
#include "screens/map/MapGizmos.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Describe.h"
#include "level/world/WorldDataList.h"
#include "presentation/curves/BezierLineRenderer.h"
#include "presentation/math/PlaneGeometry.h"
#include "screens/map/LevelSelect3D.h"
#include "screens/map/MapDoor.h"

REGISTER_COMPONENT(LockUI_Gizmo);
REGISTER_COMPONENT(LevelUI_Gizmo);

namespace {

constexpr auto ALL = SceneObject::Search::All;

Transform* ControlPointOf(const MapItem_Gizmo& gizmo) {
    const BezierLineRenderer* curve = gizmo.Curve();
    return curve ? curve->mControlPoint.Get() : nullptr;
}

Vec3 PlaceOf(const Component& component) {
    return component.GetTransform().Position();
}

void MoveControlPoint(const MapItem_Gizmo& gizmo, Vec2 to) {
    if (Transform* point = ControlPointOf(gizmo)) {
        point->SetPosition({to, point->Position().z});
        gizmo.Curve()->UpdatePoints();
    }
}

}  // namespace

BezierLineRenderer* MapItem_Gizmo::Curve() const {
    return GetComponent<BezierLineRenderer>();
}

void MapItem_Gizmo::SetPathMaterial(const std::shared_ptr<Material>& material) {
    if (!mLineRenderer)
        mLineRenderer = GetComponent<LineRenderer>();
    if (mLineRenderer && material)
        mLineRenderer->SetMaterial(material);
}

void RegionUI_Gizmo::Setup(bool force) {
    // A forced call fills in only what is missing: a region, sign or non-empty level list that is
    // already set stays. The link in the region's record is written again.
    if (mIsSetuped && !force)
        return;
    mIsSetuped = true;
    if (!mRegionDefData && mGameData)
        mRegionDefData = mGameData->GetRegionDefinition(mRegionId);
    if (mRegionDefData)
        mRegionDefData->mRegionUIContainer = this;
    if (!mRegionSelect3D)
        mRegionSelect3D = GetObject().GetComponentInChildren<RegionSelect3D>(ALL);
    if (mLevelsGizmoList.empty()) {
        const auto gizmos = GetLevelsUiGizmo();
        mLevelsGizmoList.assign(gizmos.begin(), gizmos.end());
    }
}

std::vector<LevelSelect3D*> RegionUI_Gizmo::GetLevelsUi() const {
    return GetObject().GetComponentsInChildren<LevelSelect3D>(ALL);
}

std::vector<LevelUI_Gizmo*> RegionUI_Gizmo::GetLevelsUiGizmo() const {
    return GetObject().GetComponentsInChildren<LevelUI_Gizmo>(ALL);
}

void RegionUI_Gizmo::ResetCurve() {
    const auto gizmos = GetLevelsUiGizmo();
    // Starts at 1 because the first marker has none before it in the region. Markers at x 0 and x
    // 4 put the control point at x 2.
    for (size_t i = 1; i < gizmos.size(); ++i)
        MoveControlPoint(*gizmos[i], (PlaceOf(*gizmos[i - 1]) + PlaceOf(*gizmos[i])) / 2.0f);
}

void RegionUI_Gizmo::SmoothCurves() {
    const auto gizmos = GetLevelsUiGizmo();
    // Each step moves the middle path's control point to where the neighbours' lines through its
    // two ends meet. With control points at (0,0) and (4,0) and stops at (1,1) and (3,1), that is
    // (2,2). A moved point serves as "before" in the next step, so the order matters. Adding 2 to
    // i, not subtracting from the unsigned size, keeps short lists from wrapping round.
    for (size_t i = 0; i + 2 < gizmos.size(); ++i) {
        const Transform* before = ControlPointOf(*gizmos[i]);
        const Transform* after = ControlPointOf(*gizmos[i + 2]);
        if (!before || !after)
            continue;
        bool found = false;
        const Vec2 crossing = Math2DHelper::GetIntersectionPointCoordinates(
            before->Position(), PlaceOf(*gizmos[i]), PlaceOf(*gizmos[i + 1]), after->Position(), found);
        if (found)
            MoveControlPoint(*gizmos[i + 1], crossing);
    }
}
