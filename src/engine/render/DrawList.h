#pragma once

#include "engine/render/View.h"
#include "engine/render/materials/ShaderValues.h"
#include "engine/render/meshes/Mesh.h"

class Camera;
class Material;
class Renderer;
class Shader;

/// Gathers what one camera sees and draws it in as few calls as keep the picture right: the opaque by material and
/// mesh, then the transparent from far to near. It keeps its memory from frame to frame.
class DrawList {
public:
    const View& GetView() const { return mView; }

    // For `Renderer::Submit`. Material, colour, order and values are the renderer's.
    void AddMesh(const Mesh& mesh, const Mat4& world, Color tint = WHITE);

    /// In world space. The shader reads `texture` as "uTexture"; none is plain white.
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

    /// The rectangle from `corner` along two edges.
    void AddQuad(const Texture* texture, const Rect& uv, Vec3 corner, Vec3 right, Vec3 up, Color tint = WHITE);

    /// Starts anew with what a camera sees, for a picture of `pixels`.
    void Gather(const Camera& camera, Int2 pixels);

    ShaderValues& ViewValues() { return mViewValues; }
    bool AnyShaderReads(std::string_view uniform) const;

    // Both draw to what is bound.
    void Draw(const Shader* replacement);  ///< With a replacement, everything is opaque.
    void DrawOpaque(const Shader& replacement);

private:
    struct Item {
        const Material* material = nullptr;
        const ShaderValues* values = nullptr;  // null if the object has nothing but a tint
        const Texture* texture = nullptr;
        const Mesh* mesh = nullptr;  // null for loose triangles
        bool isTransparent = false;
        int order = 0;
        float depth = 0;
        std::size_t first = 0;  // its instance, or its first index
        std::size_t indexCount = 0;
    };

    void Collect(const Camera& camera);
    void Begin(Renderer& renderer);
    void Sort();
    void DrawItems(std::span<const Item> items, const Shader* replacement);
    void DrawBatch(std::span<const Item> batch, const Shader* replacement);
    void DrawInstances(std::span<const Item> batch);
    void DrawTriangles(std::span<const Item> batch);
    void SetUniforms(const Shader& shader, const Item& item) const;

    View mView;
    ShaderValues mViewValues;
    Item mCurrent;  // what the items of the renderer that is submitting have in common
    Color mCurrentTint;

    std::vector<Item> mItems;
    std::vector<Instance> mInstances;
    MeshData mLoose;

    std::vector<Instance> mBatchInstances;
    std::vector<std::uint32_t> mBatchIndices;
    VertexArray mLooseArray = Mesh::MakeVertexArray();
};
