/*
 * Hands its mesh, if it has one, to the draw list with the object's world matrix.
 */
#include "engine/render/meshes/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Describe.h"

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Submit(DrawList& list) {
    if (mMesh)
        list.AddMesh(*mMesh, GetTransform().WorldMatrix());
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Field("mesh", mMesh);
}
