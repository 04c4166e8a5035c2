#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

struct Vertex {
    Vec3 position{};
    Color color;
    Vec2 uv{};
    Vec3 normal{0, 1, 0};
    Vec2 finish{};  ///< x: how glossy it is; y: how much it shines by itself. Both 0..1.
};

/// Triangles in memory. A front face runs clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Leaves out a triangle with no area, such as a sphere would have at its poles.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Append(const MeshData& other, const Mat4& placement);
    MeshData Faceted() const;  ///< With every triangle lit flat, like a cut stone.
    Bounds Extent() const;
};
