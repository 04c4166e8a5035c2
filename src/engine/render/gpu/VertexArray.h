#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu/GpuName.h"

struct VertexAttribute {
    int location = 0;  ///< As in the shader's `layout(location = ...)`.
    int floats = 0;    ///< 1 to 4.
    std::size_t offset = 0;
};

struct VertexLayout {
    std::size_t stride = 0;
    std::vector<VertexAttribute> attributes;
};

/// Indexed triangles on the graphics card, with data for each instance if wanted. Can be refilled every frame.
class VertexArray {
public:
    explicit VertexArray(VertexLayout perVertex, VertexLayout perInstance = {});

    void SetVertices(std::span<const std::byte> vertices);  ///< Pass `std::as_bytes(std::span(vertices))`.
    void SetInstances(std::span<const std::byte> instances);
    void SetIndices(std::span<const std::uint32_t> indices);

    /// One draw call, with the shader in use.
    void Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);

private:
    void Bind();

    VertexLayout mPerVertex;
    VertexLayout mPerInstance;
    GpuName mArray{GpuName::Kind::VertexArray};
    GpuName mVertices{GpuName::Kind::Buffer};
    GpuName mInstances{GpuName::Kind::Buffer};
    GpuName mIndices{GpuName::Kind::Buffer};
};
