/*
 * Describes solids as a profile and a track and leaves the triangles to `Sweep`. Profiles run from
 * the bottom up the outside, and a point repeated with another normal makes a sharp edge. The quad
 * is written out directly, and a tube is several sweeps put together.
 */
#include "engine/render/meshes/Shapes.h"

#include "engine/render/meshes/Sweep.h"

MeshData Shapes::Box(Vec3 size, float rounding, int steps) {
    const Vec3 half = size * 0.5f;
    // More than half the smallest side would make the core below negative.
    rounding = std::min({rounding, half.x, half.y, half.z});
    if (rounding <= 0) {
        // The outline is already full size, so every profile offset is 0 and `Sweep` closes both
        // ends with lids.
        const Track track = OutlineTrack({{half.x, half.z}, {-half.x, half.z}, {-half.x, -half.z}, {half.x, -half.z}});
        return Sweep(track,
                     {{{0, -half.y}, {0, -1}}, {{0, -half.y}, {1, 0}}, {{0, half.y}, {1, 0}}, {{0, half.y}, {0, 1}}});
    }
    // The arcs add the rounding back: size 1 with rounding 0.1 leaves a core of 0.8, and 0.4 + 0.1
    // reaches 0.5.
    const Vec3 core = size - 2 * rounding;
    Profile profile;
    AddArc(profile, {0, -core.y / 2}, rounding, -90, 0, steps);
    AddArc(profile, {0, core.y / 2}, rounding, 0, 90, steps);
    return Sweep(RoundTrack(4 * steps, {core.x, core.z}), profile);
}

MeshData Shapes::Sphere(float radius, int sides) {
    Profile profile;
    // Half as many pieces from pole to pole as around: 12 sides give 6 steps of 30 degrees.
    AddArc(profile, {}, radius, -90, 90, std::max(sides / 2, 2));
    return Sweep(RoundTrack(sides), profile);
}

MeshData Shapes::Cylinder(float radius, float topRadius, float height, int sides) {
    // `out` is perpendicular to the slope. Equal radii give (1, 0); radius 0.5, top 0 and height 1
    // give the direction (1, 0.5).
    const Vec2 down{0, -1}, up{0, 1}, out = Normalized(Vec2(height, radius - topRadius));
    return Sweep(RoundTrack(sides), {{{0, 0}, down},
                                     {{radius, 0}, down},
                                     {{radius, 0}, out},
                                     {{topRadius, height}, out},
                                     {{topRadius, height}, up},
                                     {{0, height}, up}});
}

MeshData Shapes::Torus(float radius, float thickness, int sides, int tubeSides) {
    Profile profile;
    // A full circle that starts and ends at the bottom. `thickness` is its diameter: 0.1 around
    // radius 0.5 spans 0.45 to 0.55.
    AddArc(profile, {radius, 0}, thickness / 2, -90, 270, tubeSides);
    return Sweep(RoundTrack(sides), profile);
}

MeshData Shapes::Quad(Vec2 size) {
    MeshData quad{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        quad.vertices.push_back(
            {.position = {(corner.x - 0.5f) * size.x, 0, (corner.y - 0.5f) * size.y}, .uv = corner});
    return quad;
}

MeshData Shapes::Extrusion(std::vector<Vec2> outline, float height, float bevel, int steps, bool bothEdges) {
    Profile profile;
    // A radius of 0 puts all points of the arc in one place with normals from down to outwards,
    // which leaves a sharp edge. Offsets are never above 0 for a bevel of 0 or more, so the
    // outline is the widest part and both ends get lids.
    AddArc(profile, bothEdges ? Vec2(-bevel, bevel) : Vec2{}, bothEdges ? bevel : 0, -90, 0, steps);
    AddArc(profile, {-bevel, height - bevel}, bevel, 0, 90, steps);
    return Sweep(OutlineTrack(std::move(outline)), profile);
}

MeshData Shapes::Tube(const std::vector<Vec3>& path, float radius, int sides) {
    constexpr int END_STEPS = 2;
    MeshData tube;
    // Each stretch is a bar of its own with round ends, and these overlap to fill the bends. Three
    // points make two bars.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 along = path[i] - path[i - 1];
        Profile profile;
        AddArc(profile, {}, radius, -90, 0, END_STEPS);
        AddArc(profile, {0, glm::length(along)}, radius, 0, 90, END_STEPS);
        Mat4 placement = glm::mat4_cast(Quat(WORLD_UP, Normalized(along)));
        placement[3] = Vec4(path[i - 1], 1);
        tube.Append(Sweep(RoundTrack(sides), profile), placement);
    }
    return tube;
}

std::vector<Vec2> Shapes::StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline;
    // Even corners are tips and odd ones notches. Five points make ten corners, 36 degrees apart.
    for (int corner = 0; corner < 2 * points; ++corner) {
        const float radians = PI * corner / points;
        outline.push_back(Vec2(std::sin(radians), std::cos(radians)) * (corner % 2 ? innerRadius : outerRadius));
    }
    return outline;
}

std::vector<Vec2> Shapes::Rounded(const std::vector<Vec2>& outline, float radius, int steps) {
    // Below one half, so the cuts from both ends of an edge cannot meet.
    constexpr float MOST_OF_AN_EDGE = 0.49f;
    std::vector<Vec2> rounded;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 corner = outline[i];
        const auto towards = [&](Vec2 other) {
            return Lerp(corner, other, std::min(Progress(radius, glm::distance(corner, other)), MOST_OF_AN_EDGE));
        };
        const Vec2 from = towards(outline[(i + count - 1) % count]), to = towards(outline[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = Progress(step, steps);
            // A quadratic curve that leaves and joins the edges along their own direction. At t =
            // 0.5 it is a quarter `from`, half `corner` and a quarter `to`.
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}
