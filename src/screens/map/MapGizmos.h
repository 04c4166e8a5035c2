#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class BezierLineRenderer;
class LevelSelect3D;
class LineRenderer;
class Material;
class RegionSelect3D;
class WorldDataList;
struct AreaDefData;
struct RegionDefData;

/// A stop on the level map, with the path that leads to it from the stop before.
class MapItem_Gizmo : public Component {
public:
    BezierLineRenderer* Curve() const;
    void SetPathMaterial(const std::shared_ptr<Material>& material);  ///< None changes nothing.

private:
    Ref<LineRenderer> mLineRenderer;
};

/// Where a region's door stands.
class LockUI_Gizmo : public MapItem_Gizmo {};

/// Where a level's node stands.
class LevelUI_Gizmo : public MapItem_Gizmo {
public:
    std::string mLevelId;
    Ref<LevelSelect3D> mLevelSelect3D;
};

/// Holds a region's lock and its levels, in their order.
class RegionUI_Gizmo : public Component {
public:
    /// Finds its region and its parts, and links itself into the region's record. Once, unless forced.
    void Setup(bool force);

    // Both count those that are switched off.
    std::vector<LevelSelect3D*> GetLevelsUi() const;
    std::vector<LevelUI_Gizmo*> GetLevelsUiGizmo() const;

    void ResetCurve();    ///< Straightens the paths between its levels.
    void SmoothCurves();  ///< Moves their control points so that they join without a corner.

    void OnCreate() override { Setup(false); }

    std::string mRegionId;
    WorldDataList* mGameData = nullptr;
    RegionDefData* mRegionDefData = nullptr;
    Ref<LockUI_Gizmo> mLockUI3DContainer;
    Ref<RegionSelect3D> mRegionSelect3D;
    std::vector<Ref<LevelUI_Gizmo>> mLevelsGizmoList;

private:
    bool mIsSetuped = false;
};

/// Holds the strip of one area.
class AreaUI_Gizmo : public Component {
public:
    const AreaDefData* mDefData = nullptr;
};
