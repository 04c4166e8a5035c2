#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

class BezierLineRenderer;
class Material;

/// Fades a curved line in and out. Its object is inactive while nothing of it shows.
class JumpLineDisplay : public Component {
public:
    void Appear(bool instant);
    void Dissapear(bool instant, float destAlpha);  ///< A fade can stop at `destAlpha` and leave the line showing.

    /// Lets the line appear all but at once, until it is reset.
    void RemoveAppearDelay();
    void ResetAppearDelay();

    float Alpha() const;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    Ref<BezierLineRenderer> mBezierLineRenderer;

private:
    void SetAlpha(float alpha);
    Routine FadeIn();
    Routine FadeOut();

    float mAppearDelay = 0.2f;  // Seconds.
    float mAppearSpeed = 3;     // Opacity a second.
    float mDissapearSpeed = 1;

    bool mDefaultAppearDelayStored = false;
    float mAppearDelayAtStart = 0;
    float mAppearSpeedAtStart = 0;
    std::shared_ptr<Material> mMat;
    float mDestAlpha = 0;
};
