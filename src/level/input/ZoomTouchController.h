#pragma once

#include <vector>

#include "engine/input/Input.h"

class Fields;

/// Zooms the main camera by the distance between two fingers.
class ZoomTouchController {
public:
    void SetPortrait();
    void SetLandscape();

    /// Takes in this frame's touches, zooms if there are exactly two, and answers whether there are.
    bool isZooming();

    void AddTouch(const Touch& touch);
    void UpdateTouch(const Touch& touch);
    void RemoveTouch(int fingerId);

    void Describe(Fields& fields);

private:
    void Zoom(float shrink) const;

    float mZoomSpeed = 0.5f;            // Units to a pixel.
    float mMinZoom = 3, mMaxZoom = 10;  // Orthographic sizes.

    // Depths on the rig: the nearest and the farthest.
    float mMinDist = -15, mMaxDist = -30;
    float mMinDistPortrait = -10, mMaxDistPortrait = -30;
    float mMinDistLandscape = -5, mMaxDistLandscape = -20;

    std::vector<Touch> mValidTouchList;
};
