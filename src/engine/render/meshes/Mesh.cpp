/*
 * Keeps a composed model in memory until its first draw, which uploads it and frees the vertices
 * and indices. New data clears the flag, so the next draw uploads again.
 */
#include "engine/render/meshes/Mesh.h"

#include <utility>

#include "engine/render/meshes/Composition.h"

VertexArray Mesh::MakeVertexArray() {
    // Locations 5 to 7 hold the top three rows of the world matrix; the fourth is always 0, 0, 0,
    // 1 for a placement.
    return VertexArray({sizeof(Vertex),
                        {{0, 3, offsetof(Vertex, position)},
                         {1, 4, offsetof(Vertex, color)},
                         {2, 2, offsetof(Vertex, uv)},
                         {3, 3, offsetof(Vertex, normal)},
                         {4, 2, offsetof(Vertex, finish)}}},
                       {sizeof(Instance),
                        {{5, 4, 0}, {6, 4, sizeof(Vec4)}, {7, 4, 2 * sizeof(Vec4)}, {8, 4, offsetof(Instance, tint)}}});
}

void Mesh::Draw(std::span<const Instance> instances) const {
    if (!std::exchange(mIsUploaded, true)) {
        mArray.SetVertices(std::as_bytes(std::span(mData.vertices)));
        mArray.SetIndices(mData.indices);
        mData = {};
    }
    mArray.SetInstances(std::as_bytes(instances));
    mArray.Draw(0, mIndexCount, instances.size());
}

void Mesh::Read(const DataValue& data) {
    SetData(Compose(data));
}

void Mesh::SetData(MeshData data) {
    mData = std::move(data);
    // Kept apart because `Draw` empties `mData` but still needs the count.
    mIndexCount = mData.indices.size();
    mIsUploaded = false;
    for (const Vertex& vertex : mData.vertices)
        mReach = std::max(mReach, glm::length(vertex.position));
}
