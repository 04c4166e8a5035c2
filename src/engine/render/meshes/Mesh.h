#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/gpu/VertexArray.h"
#include "engine/render/meshes/MeshData.h"

/// What a shader is told about each copy of a mesh.
struct Instance {
    Instance(const Mat4& world, Color tint) : rows(glm::transpose(world)), tint(tint) {}

    glm::mat3x4 rows;
    Color tint;
};

/// A model, composed of shapes in a file. docs/drawing.md gives the format.
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }  ///< For a model that code has made.

    /// An array laid out for `Vertex` and `Instance`.
    static VertexArray MakeVertexArray();

    float Reach() const { return mReach; }  ///< How far its farthest point is from its origin.

    /// One draw call, with the shader in use.
    void Draw(std::span<const Instance> instances) const;

    void Read(const DataValue& data) override;

private:
    void SetData(MeshData data);

    mutable MeshData mData;  // until it is uploaded: then the GPU's copy is the only one
    std::size_t mIndexCount = 0;
    float mReach = 0;
    mutable VertexArray mArray = MakeVertexArray();
    mutable bool mIsUploaded = false;
};
