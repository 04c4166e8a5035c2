/*
 * Builds one strip of scene objects for an area when it is asked for, and finds it again among its
 * own children. BuildStrip makes a MapPlan and walks its islands: AddRegion places the stops,
 * AddLand turns a Landscape into models, and the sea learns which theme begins where. The plan and
 * the landscapes are gone afterwards, so whatever the strip needs is copied into its objects.
 */
#include "screens/map/layout/MapLayout.h"

#include "engine/render/materials/Material.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "level/world/WorldDataList.h"
#include "presentation/curves/BezierLineRenderer.h"
#include "screens/map/MapGizmos.h"
#include "screens/map/layout/Landscape.h"
#include "screens/map/layout/MapSea.h"
#include "screens/map/layout/MapTheme.h"

REGISTER_COMPONENT(MapLayout);

namespace {

// The camera looks straight at the strip and has no perspective, so depth only says what covers what. Stops lie at 0.
constexpr float PROPS_DEPTH = 10;
// The layers of the ground reach back from here by 0.5, and the props stay well in front of it
// even with their y added.
constexpr float GROUND_DEPTH = 20;
constexpr float PROP_LEAN = -28;  // degrees towards the camera, which makes the land seem seen from above

SceneObject& AddModel(std::string name, SceneObject& parent, Vec3 place, std::shared_ptr<const Mesh> mesh) {
    SceneObject& model = SceneObject::Create(std::move(name), &parent);
    model.GetTransform().SetLocalPosition(place);
    model.AddComponent<MeshRenderer>().mMesh = std::move(mesh);
    return model;
}

}  // namespace

void MapLayout::Describe(Fields& fields) {
    FIELD(mLevelGizmo);
    FIELD(mLockGizmo);
    FIELD(mSea);
    FIELD(mGroundMaterial);
    FIELD(mThemes);
    FIELD(mDefaultTheme);
}

AreaUI_Gizmo& MapLayout::StripOf(AreaDefData& area) {
    // Strips are told apart by the address of their area, so the same AreaDefData object has to be
    // passed each time.
    for (const auto& child : GetObject().Children())
        if (auto* strip = child->GetComponent<AreaUI_Gizmo>(); strip && strip->mDefData == &area)
            return *strip;
    return BuildStrip(area);
}

AreaUI_Gizmo& MapLayout::BuildStrip(AreaDefData& area) {
    const MapPlan plan(area);
    area.mWidth = plan.Width();

    SceneObject& strip = SceneObject::Create("Area" + area.mId, &GetObject());
    // The strip is left inactive, and it is up to the caller to show it.
    strip.SetActive(false);
    strip.GetTransform().SetLocalPosition({0, area.mYPos, 0});
    MapSea* sea = mSea ? mSea->Instantiate<MapSea>(&strip) : nullptr;
    for (const MapPlan::Island& island : plan.islands) {
        AddRegion(strip, island);
        const auto theme = ThemeOf(area, *island.region);
        if (theme)
            AddLand(strip, plan, island, *theme);
        // Branches lie above the main islands and share their stretch of sea, so they add no
        // waters.
        if (theme && sea && !island.isBranch)
            sea->AddWaters(island.left, theme);
    }
    auto& gizmo = strip.AddComponent<AreaUI_Gizmo>();
    gizmo.mDefData = &area;
    return gizmo;
}

// The area's own id wins over the theme of the region's first level. The region must have a level,
// which holds for every region in a plan. The result is null if nothing matches and no default is
// set, and then the island gets no land.
std::shared_ptr<const MapTheme> MapLayout::ThemeOf(const AreaDefData& area, const RegionDefData& region) const {
    for (const std::string& name : {area.mId, region.mLevels.front().mTheme})
        if (const auto found = mThemes.find(name); found != mThemes.end())
            return found->second;
    return mDefaultTheme;
}

void MapLayout::AddLand(SceneObject& strip, const MapPlan& plan, const MapPlan::Island& island,
                        const MapTheme& theme) const {
    const Landscape landscape(plan, island, theme);
    SceneObject& land = SceneObject::Create("Land", &strip);

    // Around its own middle, so that it is left out while it is off screen. Its bridge lies over the island before.
    const Vec3 middle{(island.left + island.right) / 2, 0, 0};
    // A copy, because the landscape only lends its mesh and the vertices are about to move.
    MeshData ground = landscape.Ground();
    for (Vertex& vertex : ground.vertices)
        vertex.position -= middle;
    AddModel("Ground", land, middle + WORLD_FORWARD * GROUND_DEPTH, std::make_shared<Mesh>(std::move(ground)))
        .GetComponent<MeshRenderer>()
        ->SetMaterial(mGroundMaterial);

    for (const Landscape::Prop& prop : landscape.Props()) {
        // The depth grows with y, so a prop lower on the strip covers one higher up: y = -2 gives
        // 8 and y = 1 gives 11.
        Transform& model = AddModel("Prop", land, {prop.place, PROPS_DEPTH + prop.place.y}, prop.mesh).GetTransform();
        // The yaw is applied first and the lean second, so all props lean the same way however
        // they are turned.
        model.SetLocalRotation(FromEuler({PROP_LEAN, 0, 0}) * FromEuler({0, prop.yaw, 0}));
        model.SetLocalScale(Vec3(prop.scale));
    }
}

void MapLayout::AddRegion(SceneObject& strip, const MapPlan::Island& island) const {
    SceneObject& object = SceneObject::Create("Region" + island.region->mId, &strip);
    auto& container = object.AddComponent<RegionUI_Gizmo>();
    container.mRegionId = island.region->mId;
    container.mGameData = island.region->mGameData;
    for (const MapPlan::Stop& stop : island.stops) {
        SceneObject* gizmo = AddStop(object, stop);
        if (!gizmo)
            continue;
        // The component tells the two templates apart: what has no LevelUI_Gizmo is taken for the
        // region's door.
        if (auto* level = gizmo->GetComponent<LevelUI_Gizmo>()) {
            gizmo->SetName("Level" + std::to_string(stop.level->mLinearLevelNumber));
            level->mLevelId = stop.level->mId;
        } else {
            gizmo->SetName("Door" + island.region->mId);
            container.mLockUI3DContainer = gizmo->GetComponent<LockUI_Gizmo>();
        }
    }
}

SceneObject* MapLayout::AddStop(SceneObject& region, const MapPlan::Stop& stop) const {
    // A stop without a level is a door. If its template is not set, AddRegion skips the stop and
    // goes on.
    const auto& look = stop.level ? mLevelGizmo : mLockGizmo;
    auto* curve = look ? look->Instantiate<BezierLineRenderer>(&region) : nullptr;
    if (!curve)
        return nullptr;
    // The object stands on the stop itself, so the curve's other points are given relative to it.
    curve->GetTransform().SetLocalPosition({stop.place, 0});
    curve->mStartPoint->SetLocalPosition({stop.from - stop.place, 0});
    curve->mControlPoint->SetLocalPosition({stop.control - stop.place, 0});
    if (stop.from != stop.place)
        curve->UpdatePoints();
    else
        curve->mLineRenderer = nullptr;  // Nothing leads to the very first stop.
    return &curve->GetObject();
}
