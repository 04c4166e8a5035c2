#pragma once

#include "engine/render/Renderer.h"

class Mesh;

/// Draws a mesh at its object. All that share a mesh and a material are one draw call.
class MeshRenderer : public Renderer {
public:
    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;

    std::shared_ptr<const Mesh> mMesh;

protected:
    std::string_view DefaultMaterial() const override { return "Materials/Lit"; }
};
