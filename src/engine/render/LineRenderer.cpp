/*
 * Rebuilds a flat ribbon for each camera that asks, since its sides depend on where that camera
 * looks. Each point gives two vertices, half a width to either side, and neighbouring pairs are
 * joined by two triangles.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Describe.h"

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Submit(DrawList& list) {
    if (mPoints.size() < 2 || mWidth <= 0)
        return;
    mRibbon.vertices.clear();
    mRibbon.indices.clear();
    const Vec3 forward = list.GetView().forward;
    const auto last = static_cast<std::uint32_t>(mPoints.size() - 1);
    float widths = 0;
    for (std::uint32_t i = 0; i <= last; ++i) {
        // The ends stand in for their missing neighbour, so the direction there is that of the one
        // adjoining segment.
        const Vec3 before = WorldPoint(i > 0 ? i - 1 : 0), here = WorldPoint(i),
                   after = WorldPoint(std::min(i + 1, last));
        const Vec3 side = Normalized(glm::cross(forward, after - before)) * (mWidth / 2);
        const Color color = mGradient.Evaluate(Progress(i, last));
        // The cross product drops the part of the segment that runs along the view. At width 0.5,
        // 2 units straight across the view add 4; the first point adds 0.
        widths += glm::length(glm::cross(forward, here - before)) / mWidth;
        mRibbon.vertices.push_back({here - side, color, {widths, 0}});
        mRibbon.vertices.push_back({here + side, color, {widths, 1}});
        if (i > 0)
            mRibbon.indices.insert(mRibbon.indices.end(),
                                   {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
    }
    list.AddTriangles(nullptr, mRibbon.vertices, mRibbon.indices);
}

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Field("points", mPoints);
    fields.Field("inWorldSpace", mInWorldSpace);
    fields.Field("width", mWidth);
    fields.Field("gradient", mGradient);
}

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return mInWorldSpace ? mPoints[index] : GetTransform().TransformPoint(mPoints[index]);
}
