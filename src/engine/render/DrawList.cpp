/*
 * Turns the enabled renderers into sorted items and draws runs of like items together. Gather must
 * come first: it sets the view, has each accepted renderer submit meshes or loose triangles, sorts
 * the result and uploads the loose vertices. Draw and DrawOpaque can then run on the same items
 * several times. Items refer to instances and indices by position in shared arrays, and to
 * materials, values, textures and meshes by bare pointers, which must stay valid until the drawing
 * is done.
 */
#include "engine/render/DrawList.h"

#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/gpu/Shader.h"
#include "engine/render/materials/Material.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {

constexpr double SHADER_TIME_PERIOD = 3600;  // seconds; a float that grew for days would make animation stutter

float LargestScale(const Mat4& world) {
    // The first three columns are the object's axes in the world, so the longest one bounds how
    // far scaling can push a vertex out.
    return std::sqrt(std::max({SquaredLength(world[0]), SquaredLength(world[1]), SquaredLength(world[2])}));
}

}  // namespace

void DrawList::AddMesh(const Mesh& mesh, const Mat4& world, Color tint) {
    const float reach = mesh.Reach() * LargestScale(world);
    // Culling uses a sphere around the object's origin, which is the matrix's fourth column. A
    // mesh with no reach, or one scaled to nothing, is dropped as well.
    if (reach == 0 || !mView.Sees(world[3], reach))
        return;
    Item& item = mItems.emplace_back(mCurrent);
    item.mesh = &mesh;
    item.first = mInstances.size();
    mInstances.emplace_back(world, tint * mCurrentTint);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices) {
    Item& item = mItems.emplace_back(mCurrent);
    item.texture = texture;
    item.first = mLoose.indices.size();
    item.indexCount = indices.size();
    // The indices must go in before the vertices, because the current vertex count is the offset
    // of the new ones: with 4 vertices stored, index 2 becomes 6.
    for (const std::uint32_t index : indices)
        mLoose.indices.push_back(static_cast<std::uint32_t>(mLoose.vertices.size()) + index);
    for (const Vertex& vertex : vertices)
        mLoose.vertices.emplace_back(vertex).color = vertex.color * mCurrentTint;
}

void DrawList::AddQuad(const Texture* texture, const Rect& uv, Vec3 corner, Vec3 right, Vec3 up, Color tint) {
    static constexpr std::uint32_t INDICES[] = {0, 1, 2, 0, 2, 3};
    const Vertex vertices[] = {{corner, tint, uv.min},
                               {corner + up, tint, {uv.min.x, uv.max.y}},
                               {corner + up + right, tint, uv.max},
                               {corner + right, tint, {uv.max.x, uv.min.y}}};
    AddTriangles(texture, vertices, INDICES);
}

void DrawList::Gather(const Camera& camera, Int2 pixels) {
    // Collect needs this view for culling and for depths, so it is set before anything is
    // submitted.
    mView = camera.GetView();
    mViewValues.SetVector("uCameraPosition", Vec4(mView.position, 1));
    mViewValues.SetVector("uCameraForward", Vec4(mView.forward, 0));
    mViewValues.SetVector("uPixels", Vec4(pixels, 0, 0));
    mViewValues.SetFloat("uTime", static_cast<float>(std::fmod(Time::Now(), SHADER_TIME_PERIOD)));
    mViewValues.SetFloat("uFar", camera.mFar);
    Collect(camera);
    Sort();
    // One upload serves all the batches of loose triangles, which differ just in their indices;
    // sorting moves items but leaves the vertices in place.
    mLooseArray.SetVertices(std::as_bytes(std::span(mLoose.vertices)));
}

bool DrawList::AnyShaderReads(std::string_view uniform) const {
    return std::ranges::any_of(
        mItems, [uniform](const Item& item) { return item.material->mShader && item.material->mShader->Has(uniform); });
}

void DrawList::Draw(const Shader* replacement) {
    DrawItems(mItems, replacement);
}

void DrawList::DrawOpaque(const Shader& replacement) {
    // Sort puts the opaque items first, so they end at the first transparent one.
    DrawItems({mItems.begin(), std::ranges::find_if(mItems, &Item::isTransparent)}, &replacement);
}

void DrawList::Collect(const Camera& camera) {
    mItems.clear();
    mInstances.clear();
    mLoose.vertices.clear();
    mLoose.indices.clear();
    Renderer::AllEnabled().ForEach([&](Renderer& renderer) {
        if (!camera.mMask.Contains(renderer.GetObject().GetLayer()))
            return;
        if (camera.mReplacementShader && renderer.GetMaterial()->mTag != camera.mReplacementTag)
            return;
        Begin(renderer);
        // A transparent object with a tint alpha of 0 would leave no mark, so it is not asked to
        // submit. An opaque one still is, whatever its alpha.
        if (mCurrentTint.a > 0 || !mCurrent.isTransparent)
            renderer.Submit(*this);
    });
}

void DrawList::Begin(Renderer& renderer) {
    const Material& material = *renderer.GetMaterial();
    const ShaderValues& values = renderer.mValues;
    // A tint among the object's own values replaces the material's, and the renderer's colour
    // multiplies whichever is used. As the tint travels with the instances or vertices, it does
    // not count as a value that sets the object apart: a tint alone leaves the pointer null and
    // the object can share a batch, while a tint and one more value give 2 > 1 and keep it.
    const bool hasTint = values.Has(ShaderValues::TINT);
    mCurrentTint = renderer.mColor * (hasTint ? values : material).GetColor(ShaderValues::TINT);
    mCurrent = {.material = &material,
                .values = values.Count() > (hasTint ? 1 : 0) ? &values : nullptr,
                .isTransparent = material.IsTransparent(),
                .order = material.mOrder + renderer.mOrder,
                .depth = mView.DepthOf(renderer.GetTransform().Position())};
}

void DrawList::Sort() {
    // Like opaque things go from near to far, so that the depth test spares the shading of what is hidden.
    std::ranges::sort(mItems, {}, [](const Item& item) {
        const bool isOpaque = !item.isTransparent;
        // False sorts before true, so the opaque come first, then lower orders. Opaque items are
        // grouped by material and mesh before depth counts; for transparent ones those keys are
        // null, and the negated depth puts 10 (-10) ahead of 3 (-3). The position in the arrays
        // settles ties in order of submission, but it counts instances for meshes and indices for
        // loose triangles, so the two kinds are separated before it is compared.
        return std::tuple(item.isTransparent, item.order, isOpaque ? item.material : nullptr,
                          isOpaque ? item.mesh : nullptr, isOpaque ? item.depth : -item.depth, item.mesh != nullptr,
                          item.first);
    });
}

void DrawList::DrawItems(std::span<const Item> items, const Shader* replacement) {
    // Values are compared by address, so an object with values of its own gets its own batch. Just
    // neighbours are merged: a different transparent item between two like ones splits them, which
    // keeps the order from far to near.
    const auto batchOf = [](const Item& item) { return std::tie(item.material, item.values, item.texture, item.mesh); };
    while (!items.empty()) {
        const auto end =
            std::ranges::find_if(items, [&](const Item& item) { return batchOf(item) != batchOf(items[0]); });
        DrawBatch({items.begin(), end}, replacement);
        items = {end, items.end()};
    }
}

void DrawList::DrawBatch(std::span<const Item> batch, const Shader* replacement) {
    const Item& first = batch.front();
    const Shader* shader = replacement ? replacement : first.material->mShader.get();
    if (!shader || !shader->Use())
        return;
    // The materials' own states, blending included, do not apply under a replacement shader.
    Gpu::SetState(replacement ? DrawState{} : first.material->State());
    SetUniforms(*shader, first);
    if (first.mesh)
        DrawInstances(batch);
    else
        DrawTriangles(batch);
}

void DrawList::DrawInstances(std::span<const Item> batch) {
    // Sorting scatters a batch's instances over the shared array, so they are copied side by side
    // for a single instanced call.
    mBatchInstances.clear();
    for (const Item& item : batch)
        mBatchInstances.push_back(mInstances[item.first]);
    batch.front().mesh->Draw(mBatchInstances);
}

void DrawList::DrawTriangles(std::span<const Item> batch) {
    mBatchIndices.clear();
    for (const Item& item : batch)
        std::copy_n(mLoose.indices.data() + item.first, item.indexCount, std::back_inserter(mBatchIndices));
    // Loose vertices are already in world space and tinted, so their one instance must change
    // nothing.
    const Instance inPlace[] = {{Mat4(1), WHITE}};
    mLooseArray.SetInstances(std::as_bytes(std::span(inPlace)));
    mLooseArray.SetIndices(mBatchIndices);
    mLooseArray.Draw(0, mBatchIndices.size());
}

void DrawList::SetUniforms(const Shader& shader, const Item& item) const {
    // The nearest source wins: the object's values, then the material, then the view, and last the
    // global values.
    const auto sourceOf = [&](std::string_view name) -> const ShaderValues& {
        for (const ShaderValues* source : {item.values, static_cast<const ShaderValues*>(item.material), &mViewValues})
            if (source && source->Has(name))
                return *source;
        return ShaderValues::Global();
    };
    shader.Set("uWorldToClip", mView.worldToClip);
    int unit = 0;
    for (const auto& [name, uniform] : shader.Uniforms()) {
        if (!uniform.isTexture) {
            uniform.Set(sourceOf(name).GetVector(name));
            continue;
        }
        // The item's own texture goes before any value of that name. A sampler left with no
        // texture gets the solid sprite's, so that each one has something bound.
        const Texture* texture = name == "uTexture" && item.texture ? item.texture : sourceOf(name).GetTexture(name);
        (texture ? *texture : *Sprite::Solid().WholeTexture()).Bind(unit);
        shader.Set(name, unit++);
    }
}
