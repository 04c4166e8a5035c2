#pragma once

#include <memory>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/meshes/MeshData.h"
#include "screens/map/layout/MapPlan.h"

class MapTheme;
class Mesh;

/// Dresses one island of a plan: paints its ground and its bridge, and scatters scenery on it and around it.
/// The same island comes out the same every time.
class Landscape {
public:
    struct Prop {
        std::shared_ptr<const Mesh> mesh;
        Vec2 place{};
        float scale = 1;
        float yaw = 0;
        bool isAfloat = false;
    };

    Landscape(const MapPlan& plan, const MapPlan::Island& island, const MapTheme& theme);

    /// Flat, in the strip's x and y, in layers from z = 0 backwards.
    const MeshData& Ground() const { return mGround; }
    const std::vector<Prop>& Props() const { return mProps; }

private:
    struct Scattering;

    void Scatter(const Scattering& rule, const std::vector<std::shared_ptr<const Mesh>>& meshes);
    bool HasRoom(Vec2 place, const Scattering& rule) const;

    void PaintBridge();
    void PaintShadows();
    void PaintPatches();
    void PaintLand();
    void PaintOval(Vec2 center, Vec2 radii, Color color);
    void PaintBar(Vec2 from, Vec2 to, float width, Color color);
    uint32_t AddVertex(Vec2 place, Color color);
    void JoinStrip(size_t pairs);
    void NextLayer();

    const MapPlan& mPlan;
    const MapPlan::Island& mIsland;
    const MapTheme& mTheme;
    RandomStream mChance;
    MeshData mGround;
    float mDepth = 0;
    std::vector<Prop> mProps;
};
