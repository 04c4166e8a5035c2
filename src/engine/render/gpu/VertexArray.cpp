/*
 * Keeps vertices, instances and indices in buffers and draws them with one instanced call. The
 * layouts are recorded in the vertex array at its first Bind and refer to the buffers by name, so
 * refilling a buffer needs no new description. Buffers can therefore be filled before or after
 * that, but indices must be in place before Draw.
 */
#include "engine/render/gpu/VertexArray.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/Gpu.h"

namespace {

void Describe(const GpuName& buffer, const VertexLayout& layout, GLuint divisor) {
    // glVertexAttribPointer remembers the buffer bound at this moment, so it must be bound before
    // the attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Get());
    for (const auto& [location, floats, offset] : layout.attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(layout.stride),
                              reinterpret_cast<const void*>(offset));
        // With 0 an attribute moves on at each vertex, with 1 at each instance.
        glVertexAttribDivisor(location, divisor);
    }
}

void Fill(GLenum target, const GpuName& buffer, std::span<const std::byte> bytes) {
    glBindBuffer(target, buffer.Get());
    // Replaces the whole content, so the new data may be longer or shorter than the old.
    glBufferData(target, std::ssize(bytes), bytes.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

VertexArray::VertexArray(VertexLayout perVertex, VertexLayout perInstance)
    : mPerVertex(std::move(perVertex)), mPerInstance(std::move(perInstance)) {}

void VertexArray::SetVertices(std::span<const std::byte> vertices) {
    Fill(GL_ARRAY_BUFFER, mVertices, vertices);
}

void VertexArray::SetInstances(std::span<const std::byte> instances) {
    Fill(GL_ARRAY_BUFFER, mInstances, instances);
}

void VertexArray::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer's binding belongs to the vertex array that is bound. Without this, the
    // indices would be attached to whichever array was bound last.
    Bind();
    Fill(GL_ELEMENT_ARRAY_BUFFER, mIndices, std::as_bytes(indices));
}

void VertexArray::Draw(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    // Nothing to draw makes no OpenGL call and does not count as one.
    if (indexCount == 0 || instances == 0)
        return;
    Bind();
    // The start is given in bytes: firstIndex 6 is an offset of 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(instances));
    ++Gpu::Counts().calls;
    // 36 indices drawn for 10 instances count as 120 triangles.
    Gpu::Counts().triangles += static_cast<int>(indexCount / 3 * instances);
}

void VertexArray::Bind() {
    // Asked before Get creates the name, so the layouts are described just once.
    const bool isNew = !mArray.Exists();
    glBindVertexArray(mArray.Get());
    if (isNew) {
        Describe(mVertices, mPerVertex, 0);
        Describe(mInstances, mPerInstance, 1);
    }
}
