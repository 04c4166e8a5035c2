#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Morvane {

/// Shakes a transform, be it a camera or a panel, about its rest position.
class EasyCameraShake : public Component {
public:
    void Shake(bool infinite) { Shake(mShakeAmount, infinite); }
    void Shake(float amount, bool infinite) { Shake(amount, mShakeDuration, infinite); }
    void Shake(float amount, float duration, bool infinite);
    void StopShake();
    void SetupOriginalPos();  ///< Takes the present position as the rest position, unless it is shaking.

    static void ShakeGroup(std::string_view groupName);
    static void ShakeGroup(std::string_view groupName, float amount, float duration, bool infinite);
    static void StopShakeGroup(std::string_view groupName);
    static std::vector<EasyCameraShake*> GetCamShakeForGroup(std::string_view groupName);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { SetupOriginalPos(); }
    void OnFrame() override;
    void OnDestroy() override;

private:
    Transform& Shaken() const;

    static inline std::vector<Ref<EasyCameraShake>> CAMERA_SHAKE;

    std::string mShakerGroupName = "default";
    Ref<Transform> mShakeTransform;  // Its own, when not set.
    float mShakeDuration = 0.5f;     // Seconds.
    float mShakeAmount = 0.7f;       // Radius, in local units.
    bool mUseShakeCurve = false;
    Curve mShakeCurve;  // Strength over the shake's progress.

    bool mIsShaking = false;
    bool mCurIsInfinite = false;
    float mCurShakeAmount = 0;
    float mCurShakeDuration = 0;  // Seconds left.
    float mCurMaxShakeDuration = 0;
    Vec3 mOriginalPos{};
};

}  // namespace Morvane
