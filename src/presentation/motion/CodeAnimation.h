#pragma once

#include <optional>
#include <string>

#include "engine/animation/Curve.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

class Fields;
class Transform;

/// One hop: a height and a distance over time, played along any direction from wherever the target stands.
class CodeAnimation {
public:
    /// Moves a curve's last key. The curve stays that way for later plays.
    struct KeyframeOverride {
        float mDuration = -1;  ///< Seconds after the key before; 0 or less keeps the key's time.
        float mValue = 0;
    };
    using Override = std::optional<KeyframeOverride>;

    const std::string& Name() const { return mName; }

    /// `direction` is (x, z), in the space of the target's parent.
    void Init(Transform& target, Vec2 direction, Override heightOverride, Override distanceOverride);
    void Play();  ///< One frame's step.
    void Stop(bool goToEnd);
    void Release();

    void Describe(Fields& fields);

private:
    void Pose(float time);

    std::string mName;
    Curve mYCurve;
    Curve mXZCurve;
    float mSpeed = 1;

    double mStartTime = -1;  // Taken on the first frame of a play.
    Vec3 mStartPosition{};
    Vec2 mStartDirection{};
    Ref<Transform> mTarget;
    bool mFinished = false;
    float mYAnimDuration = 0;
    float mXZAnimDuration = 0;
    float mGlobalDuration = 0;
};
