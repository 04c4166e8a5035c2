/*
 * Makes tracks and profiles, and carries one around the other to form a mesh. Each profile point
 * becomes a ring of vertices, neighbouring rings are joined by triangles, and open ends are filled
 * by cutting ears off the polygon. Sharp edges come from points that share a place but not a
 * normal; the empty triangles between them are left to `AddTriangle` to drop. Front faces point
 * outwards only if the track runs counter-clockwise and the profile runs up the outside.
 */
#include "engine/render/meshes/Sweep.h"

#include <numeric>

namespace {

constexpr float SHARPEST_SMOOTH_TURN = 0.6f;  // a cosine: about 53 degrees
constexpr float EPSILON = 1e-6f;

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// A quarter turn to the right of the direction of travel: from (0, 0) to (0, 1) gives (1, 0). On a
// counter-clockwise outline that is outwards.
Vec2 RightOf(Vec2 from, Vec2 to) {
    return Normalized(Vec2(to.y - from.y, from.x - to.x));
}

/// The normal or, at a sharp corner, the two normals of a point between two edges. A missing edge has a zero normal.
std::vector<Vec2> NormalsBetween(Vec2 before, Vec2 after) {
    // The corner of a square has a dot product of 0 and keeps two normals; a turn of 30 degrees
    // has 0.87 and gets one between them. With one edge missing, the sum is just the other edge's
    // normal.
    if (before == Vec2{} || after == Vec2{} || glm::dot(before, after) > SHARPEST_SMOOTH_TURN)
        return {Normalized(before + after)};
    return {before, after};
}

Vec2 Flat(const Vertex& vertex) {
    return {vertex.position.x, vertex.position.z};
}

/// Whether the corner at `ring[at]` can be cut off without crossing the rest of the polygon.
bool IsEar(const MeshData& mesh, const std::vector<std::uint32_t>& ring, std::size_t at) {
    const auto point = [&](std::size_t i) { return Flat(mesh.vertices[ring[i % ring.size()]]); };
    const Vec2 a = point(at + ring.size() - 1), b = point(at), c = point(at + 1);
    // The corner must not bend inwards, though a straight one passes, so points along an edge can
    // be removed. No other point may lie in the triangle or on its border; points in the same
    // place as a corner do not count.
    return Cross(b - a, c - b) > -EPSILON * EPSILON && std::ranges::none_of(ring, [&](std::uint32_t index) {
               const Vec2 p = Flat(mesh.vertices[index]);
               return std::min({Cross(b - a, p - a), Cross(c - b, p - b), Cross(a - c, p - c)}) > -EPSILON && p != a &&
                      p != b && p != c;
           });
}

/// Fills the ring of `count` vertices that starts at `first`.
void AddLid(MeshData& mesh, std::uint32_t first, std::size_t count, bool facesUp) {
    std::vector<std::uint32_t> ring(count);
    std::iota(ring.begin(), ring.end(), first);
    // A sharp corner puts two vertices in one place, which would confuse the ear test. A ring that
    // has shrunk to one point is left with a single vertex and gets no lid.
    const auto repeats = std::ranges::unique(ring, {}, [&](std::uint32_t i) { return Flat(mesh.vertices[i]); });
    ring.erase(repeats.begin(), repeats.end());
    while (ring.size() >= 3) {
        std::size_t ear = 0;
        // Stops at the last vertex even if no ear was found. One vertex is cut off each time
        // regardless, so the outer loop always ends.
        while (ear + 1 < ring.size() && !IsEar(mesh, ring, ear))
            ++ear;
        const std::uint32_t before = ring[(ear + ring.size() - 1) % ring.size()], after = ring[(ear + 1) % ring.size()];
        mesh.AddTriangle(ring[ear], facesUp ? before : after, facesUp ? after : before);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
}

}  // namespace

Track RoundTrack(int sides, Vec2 core) {
    Track track;
    // Without a core every point sits at the centre, so the profile's offset is the radius. The
    // first direction is not repeated at the end, because `Sweep` joins the last point to the
    // first.
    if (core == Vec2{}) {
        for (int side = 0; side < sides; ++side) {
            const Vec2 direction = Direction(360.0f * side / sides);
            track.push_back({{}, direction, direction});
        }
        return track;
    }
    // Whole division: 12 sides give 3 steps a quarter, hence 4 points each and 16 in all.
    const int steps = std::max(sides / 4, 1);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec2 corner = glm::sign(Direction(90.0f * quarter + 45)) * core * 0.5f;
        // Both ends are included, so neighbouring quarters meet with the same direction at
        // different corners. The gap between them becomes a straight side.
        for (int step = 0; step <= steps; ++step) {
            const Vec2 direction = Direction(90.0f * quarter + 90.0f * step / steps);
            track.push_back({corner, direction, direction});
        }
    }
    return track;
}

Track OutlineTrack(std::vector<Vec2> outline) {
    const std::size_t count = outline.size();
    float area = 0;
    // Sums to twice the signed area, which is negative for a clockwise outline. Reversing that one
    // makes `RightOf` point outwards below.
    for (std::size_t i = 0; i < count; ++i)
        area += Cross(outline[i], outline[(i + 1) % count]);
    if (area < 0)
        std::ranges::reverse(outline);

    constexpr float LEAST_OPENING = 0.15f;  // keeps the mitre of a needle-sharp corner short
    Track track;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = RightOf(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = RightOf(outline[i], outline[(i + 1) % count]);
        // Moves both edges by the full offset: at a square corner (1, 0) and (0, 1) give (1, 1),
        // about 1.41 long. The two points of a sharp corner share it, so they stay together at any
        // offset.
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), LEAST_OPENING);
        for (const Vec2 normal : NormalsBetween(before, after))
            track.push_back({outline[i], normal, mitre});
    }
    return track;
}

Profile Smoothed(const Profile& points) {
    Profile profile;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 here = points[i].position;
        // The first and last points have only one edge, and the zero normal stands for the missing
        // one.
        const Vec2 before = i > 0 ? RightOf(points[i - 1].position, here) : Vec2{};
        const Vec2 after = i + 1 < points.size() ? RightOf(here, points[i + 1].position) : Vec2{};
        for (const Vec2 normal : NormalsBetween(before, after))
            profile.push_back({here, normal, points[i].color});
    }
    return profile;
}

// Adds `steps` + 1 points, both ends included, so `steps` must be at least 1. From -90 to 90 in 6
// steps makes 7 points.
void AddArc(Profile& profile, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 direction = Direction(Lerp(fromDegrees, toDegrees, Progress(step, steps)));
        profile.push_back({center + direction * radius, direction});
    }
}

MeshData Sweep(const Track& track, const Profile& profile) {
    MeshData mesh;
    for (const ProfilePoint& level : profile) {
        for (const TrackPoint& point : track) {
            const Vec2 flat = point.position + point.outward * level.position.x;
            // The profile's normal is split: x goes along the track's normal and y stays vertical.
            // Two unit normals therefore give a unit normal.
            const Vec2 normal = point.normal * level.normal.x;
            mesh.vertices.push_back({.position = {flat.x, level.position.y, flat.y},
                                     .color = level.color,
                                     .uv = flat + 0.5f,
                                     .normal = {normal.x, level.normal.y, normal.y}});
        }
    }
    const auto around = static_cast<std::uint32_t>(track.size());
    // The top ring has none above it to join. Neither the track nor the profile may be empty, here
    // or in the lines that follow.
    const auto lastRing = static_cast<std::uint32_t>(mesh.vertices.size()) - around;
    for (std::uint32_t here = 0; here < lastRing; ++here) {
        // Wraps within the ring: with 4 points around, vertex 7 is followed by 7 - 3 + 0 = 4.
        const std::uint32_t next = here - here % around + (here + 1) % around;
        mesh.AddTriangle(here, here + around, next + around);
        mesh.AddTriangle(here, next + around, next);
    }
    // Lids reuse the vertices of the end rings, and so their normals. A torus begins and ends at
    // its radius, so it gets none.
    if (profile.front().position.x < EPSILON)
        AddLid(mesh, 0, around, false);
    if (profile.back().position.x < EPSILON)
        AddLid(mesh, lastRing, around, true);
    return mesh;
}
