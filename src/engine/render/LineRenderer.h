#pragma once

#include "engine/animation/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/meshes/MeshData.h"

/// A ribbon through points, turned to the camera. Its u counts widths along the line as the camera sees it, so that a
/// pattern keeps its shape; its v runs across.
class LineRenderer : public Renderer {
public:
    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;

    std::vector<Vec3> mPoints;
    bool mInWorldSpace = true;  ///< Otherwise the points are relative to the object.
    float mWidth = 0.1f;
    Gradient mGradient;  ///< From the first point to the last.

private:
    Vec3 WorldPoint(std::size_t index) const;

    MeshData mRibbon;
};
