#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

class RenderTarget;
class Shader;

struct CameraSettings {
    enum class Clear { Color, Depth, Nothing };

    bool mOrthographic = false;
    float mFieldOfView = 60;      ///< Vertical, in degrees.
    float mOrthographicSize = 5;  ///< Half the height seen.
    float mNear = 0.3f;
    float mFar = 1000;
    std::optional<float> mAspect;  ///< Width over height; that of the target or the screen unless set.
    int mOrder = 0;  ///< Lower draws first. Above `Rendering::OVERLAY_ORDER` it draws over the widgets, with no depth.
    LayerMask mMask;
    Clear mClear = Clear::Color;  ///< `Color` clears the depth too.
    Color mBackground = BLACK;
};

/// Draws the scene as seen along its object's +z. Screen points are in pixels and viewport points in 0..1, both from
/// the bottom left; their z is the distance ahead of the camera.
class Camera : public Component, public CameraSettings {
public:
    /// The first enabled camera that has `mIsMain`, or null.
    static Camera* Main();
    static const std::vector<Camera*>& AllEnabled();

    void CopySettingsFrom(const Camera& other) { static_cast<CameraSettings&>(*this) = other; }

    Int2 PixelSize() const;
    float Aspect() const;
    View GetView() const;

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(PixelSize(), 1); }
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }
    Ray ScreenToRay(Vec2 point) const;  ///< Starts on the near plane.
    bool Sees(const Bounds& bounds) const { return GetView().Sees(bounds); }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool mIsMain = false;
    std::shared_ptr<RenderTarget> mTarget;  ///< None is the screen.

    /// With a replacement shader, only materials with the tag are drawn, opaque and with that shader.
    std::shared_ptr<const Shader> mReplacementShader;
    std::string mReplacementTag;

    /// Lets shaders read "uCameraDepth", a picture of how far the opaque things are: red runs from 0 at the camera to 1
    /// at `mFar`. It is drawn only in frames in which one of them does.
    bool mOffersDepth = false;

private:
    /// Half the width and height seen at a distance.
    Vec2 HalfExtentAt(float depth) const;
};
