#pragma once

#include "engine/render/meshes/MeshData.h"

/// The shapes that models are made of. Each stands upright around the origin, and is white unless it says otherwise.
/// `sides` counts the pieces of a full circle, `steps` those of a rounded edge.
namespace Shapes {

MeshData Box(Vec3 size, float rounding, int steps);
MeshData Sphere(float radius, int sides);
MeshData Cylinder(float radius, float topRadius, float height, int sides);  ///< From y = 0 up.
MeshData Torus(float radius, float thickness, int sides, int tubeSides);
MeshData Quad(Vec2 size);  ///< Flat, facing up.

/// From y = 0 up. An outline is in x and z; only the upper edge is bevelled unless `bothEdges`.
MeshData Extrusion(std::vector<Vec2> outline, float height, float bevel, int steps, bool bothEdges);

/// A round bar with round ends, through at least two points.
MeshData Tube(const std::vector<Vec3>& path, float radius, int sides);

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);  ///< The first point is along +z.

/// Cuts each corner `radius` back along its edges and puts a curve there.
std::vector<Vec2> Rounded(const std::vector<Vec2>& outline, float radius, int steps);

}  // namespace Shapes
