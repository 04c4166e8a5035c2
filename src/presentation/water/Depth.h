#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

class Camera;
class ShaderFile;

/// Sits on the main camera and has a second one draw what lies under the water, for the water's shader to show.
class Depth : public Component {
public:
    // In degrees.
    static float calcHorizontalFOV(float vFOVInDeg, float aspectRatio);
    static float calcVertivalFOV(float hFOVInDeg, float aspectRatio);

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnAfterFrame() override;

private:
    void initValues();
    void MatchProjection();

    std::shared_ptr<ShaderFile> mReplacementShader;
    LayerMask mMask;
    float mResolution = 1;   // share of the screen's
    float mScreenRange = 1;  // share of the screen's height that is covered, about its middle
    float mAspect = -1;
    Ref<Camera> mDepthCam;
    Ref<Camera> mMainCam;
};

/// Has the main camera offer its depth picture to shaders.
class RenderDepth : public Component {
public:
    void OnStart() override;
};
