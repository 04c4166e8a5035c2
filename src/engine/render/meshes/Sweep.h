#pragma once

#include <span>

#include "engine/render/meshes/MeshData.h"

// Nearly every shape is a profile carried around a closed track that lies flat, in x and z.

/// A point of the track. Seen from above, the track runs counter-clockwise.
struct TrackPoint {
    Vec2 position{};
    Vec2 normal{};   ///< Outwards, for lighting.
    Vec2 outward{};  ///< Where one unit of the profile's offset leads; longer than 1 at a corner.
};

/// A point of the profile, which runs up the outside of the shape: x is the offset from the track, y the height.
struct ProfilePoint {
    Vec2 position{};
    Vec2 normal{};
    Color color;
};

using Track = std::vector<TrackPoint>;
using Profile = std::vector<ProfilePoint>;

/// The track of a lathe: a single point that faces `sides` ways in turn. A `core` pulls its four quarters that far
/// apart, which makes a rectangle with round corners.
Track RoundTrack(int sides, Vec2 core = {});

/// Follows an outline of at least three points, given in either direction. Sharp corners stay sharp.
Track OutlineTrack(std::vector<Vec2> outline);

/// Gives the points their normals. Sharp corners stay sharp, and so does a change of colour on the spot.
Profile Smoothed(const Profile& points);

/// Adds part of a circle in `steps` pieces. 0 degrees points outwards and 90 up.
void AddArc(Profile& profile, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);

/// An end of the profile with an offset of 0 or less is closed with a flat lid.
MeshData Sweep(const Track& track, const Profile& profile);
