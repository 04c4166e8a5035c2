/*
 * Casts rays into a small scene and checks which collider is hit first and how far away.
 */
#include "engine/physics/Collider.h"
#include "support/BareEngine.h"

namespace {

using Rays = BareEngine;

TEST_F(Rays, HitTheNearestEnabledShapeOnTheirLayers) {
    // The plank's scale stretches it along its own x, which the turn lays along z, so it covers x
    // from -3 to 3 and z from 4 to 6. The ball has radius 1.
    Make(R"({"children": {
        "Ball": {"position": [0, 0, 10], "scale": 2, "components": {"SphereCollider": {}}},
        "Plank": {"position": [0, 0, 5], "rotation": [0, 90, 0], "scale": [2, 1, 1], "layer": "Water",
                  "components": {"BoxCollider": {"size": [1, 1, 6]}}},
        "Off": {"position": [0, 0, 2], "components": {"BoxCollider": {"enabled": false}}}}})");
    const struct {
        Ray ray;
        LayerMask layers;
        std::string name;
        float distance;
    } cases[] = {
        {{}, {}, "Plank", 4},
        {{}, {Layer::Default}, "Ball", 9},
        {{{2.5f, 0, 0}}, {}, "Plank", 4},
        {{{0, 0.8f, 0}}, {}, "Ball", 9.4f},
        {{{0, 0, 5}}, {}, "Ball", 4},
        {{{3.5f, 0, 0}}, {}, "", 0},
        {{{}, -WORLD_FORWARD}, {}, "", 0},
    };
    for (const auto& [ray, layers, name, distance] : cases) {
        const std::optional<RayHit> hit = CastRay(ray, layers);
        EXPECT_EQ(hit ? hit->collider->GetObject().Name() : "", name) << distance;
        EXPECT_NEAR(hit ? hit->distance : 0, distance, 1e-3f) << name;
    }
}

}  // namespace
