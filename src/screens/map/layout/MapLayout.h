#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "screens/map/layout/MapPlan.h"

class AreaUI_Gizmo;
class MapSea;
class MapTheme;
class Material;
class Template;

/// Builds the strips of the level map below its object, so that a new level needs no placing by hand.
class MapLayout : public Component {
public:
    /// Built when it is first asked for, which also sets the area's `mWidth`.
    AreaUI_Gizmo& StripOf(AreaDefData& area);

    void Describe(Fields& fields) override;

private:
    AreaUI_Gizmo& BuildStrip(AreaDefData& area);
    void AddLand(SceneObject& strip, const MapPlan& plan, const MapPlan::Island& island, const MapTheme& theme) const;
    void AddRegion(SceneObject& strip, const MapPlan::Island& island) const;
    SceneObject* AddStop(SceneObject& region, const MapPlan::Stop& stop) const;
    std::shared_ptr<const MapTheme> ThemeOf(const AreaDefData& area, const RegionDefData& region) const;

    std::shared_ptr<Template> mLevelGizmo;
    std::shared_ptr<Template> mLockGizmo;
    std::shared_ptr<Template> mSea;
    std::shared_ptr<Material> mGroundMaterial;
    /// By an area's id or, for the other areas, by the theme of a region's first level.
    std::map<std::string, std::shared_ptr<const MapTheme>> mThemes;
    std::shared_ptr<const MapTheme> mDefaultTheme;
};
