#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Material;

/// Keeps one water material for the whole run, so that a scene starts with the colour that the last one ended on.
class WaterManager : public Component {
public:
    /// A copy of the first reference material seen; null until then.
    static const std::shared_ptr<Material>& getWaterMaterial() { return mWaterMaterial; }
    /// Sets how far ripples bend what lies beneath: on `water`, and on the copy, which is what is drawn.
    static void SetDistance(Material& water, float distance);
    static void ResetProcessState() { mWaterMaterial.reset(); }  ///< The next scene's water starts it anew.

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    static inline std::shared_ptr<Material> mWaterMaterial;

    std::shared_ptr<Material> mRefMaterial;
};

/// Puts the shared material on its object's renderer, and fades it to a theme's colours.
class WaterColorManager : public Component {
public:
    void SetTheme(const std::string& theme);

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Routine Fade(Color color, Color deepColor);

    float mSpeed = 4;  // fades a second
    Color mDeepColor;  // near the bottom of the screen, for the themes not listed below
    std::map<std::string, Color> mDeepColorByTheme;
    RoutineHandle mFadeCoroutine;
};

/// Tells the water how far ripples may bend what lies beneath it: not at all when the view has no perspective.
class WaterDepthSetup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    std::shared_ptr<Material> mWaterMat;
};
