#pragma once

#include "engine/scene/Component.h"

class Renderer;

/// What a cell of the bottom floor shows of itself in the water: a pillar that reaches down, and foam around it.
///
/// The distances are the water's height less the cube's, so they are negative above the water.
class WaterCube : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void UpdateCube(float relativeHeight);
    void UpdateRipple(float relativeHeight, float waterHeight);

    Ref<Transform> mCubeTrans;
    Ref<Transform> mRippleTrans;
    Ref<Renderer> mRippleRenderer;

    float mWaterLevelDistTranslate = -0.05f;    // the foam shows from here
    float mWaterLevelDistMaxTranslate = -1.7f;  // to here
    float mWaterLevelDistStartscale = -0.05f;   // and grows from here
    float mWaterLevelDistEndscale = -0.5f;      // to here
    float mWaterLevelScaleFloor = -1.1f;        // beyond this the pillar is a stump
    float mBaseCubeScale = 0.25f;
    float mTranslateDecal = 0.05f;  // of the foam above the water
    float mTimeActivatedMin = 3;    // seconds for which it follows even still water
    float mTimeActivated = 0;
    float mLastHeight = 0;
};
