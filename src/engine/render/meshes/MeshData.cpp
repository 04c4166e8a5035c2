/*
 * Builds and measures indexed triangles. Whatever is appended passes through `AddTriangle`, so
 * triangles that a placement flattens are dropped there, while their vertices stay.
 */
#include "engine/render/meshes/MeshData.h"

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Compared with the square of twice the area, so a cross product shorter than about 1e-7 is
    // dropped.
    constexpr float NO_AREA = 1e-14f;
    const Vec3 corner = vertices[a].position;
    if (SquaredLength(glm::cross(vertices[b].position - corner, vertices[c].position - corner)) > NO_AREA)
        indices.insert(indices.end(), {a, b, c});
}

void MeshData::Append(const MeshData& other, const Mat4& placement) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface when the scale is uneven.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (Vertex vertex : other.vertices) {
        vertex.position = placement * Vec4(vertex.position, 1);
        vertex.normal = Normalized(forNormals * vertex.normal);
        vertices.push_back(vertex);
    }
    // A scale such as {-1, 1, 1} has a negative determinant and reverses the winding. Swapping two
    // corners turns the front faces outwards again.
    const bool isMirrored = glm::determinant(placement) < 0;
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        const std::uint32_t* corners = &other.indices[i];
        AddTriangle(first + corners[0], first + corners[isMirrored ? 2 : 1], first + corners[isMirrored ? 1 : 2]);
    }
}

// Corners are no longer shared, since each needs the normal of its own triangle: a quad's 4
// vertices become 6.
MeshData MeshData::Faceted() const {
    MeshData faceted;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        for (const Vertex& corner : {a, b, c}) {
            faceted.indices.push_back(static_cast<std::uint32_t>(faceted.vertices.size()));
            faceted.vertices.emplace_back(corner).normal =
                glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        }
    }
    return faceted;
}

Bounds MeshData::Extent() const {
    if (vertices.empty())
        return {};
    // Starts at a vertex, not at zero, so the origin is not counted in by mistake.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    return bounds;
}
