#pragma once

#include "engine/math/Math.h"
#include "level/player/CharacterPower.h"

class Animator;
class Material;

/// Pulls every key and star to the player. While it charges, they tremble.
class MagnetPower : public CharacterPower {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    void OnPowerLoading(float timeRatio) override;
    void OnPowerReleased() override { mPowerButtonPressed = false; }
    void Activate(bool isReset) override;
    void Deactivate() override;

private:
    bool PullCollectibles();
    void ShakeCollectibles(float timeRatio);
    void FadeCharge();
    void ShowCharge(float ratio);
    void StartEffect(bool fromTheStart);

    float mAttractSpeed = 10;        ///< Share of the remaining way, a second.
    float mShakeAmout = 0.5f;        ///< Units, at a full charge.
    float mPowerDecreaseFactor = 2;  ///< Charge lost in a second, once the button is let go.
    Ref<SceneObject> mEffectOverPlayer;
    std::shared_ptr<Material> mEffectMaterial;  ///< Its "_GlobalAlpha" follows the charge.
    Ref<Animator> mEffectAnimator;

    Vec3 mLastShakeDelta{};
    float mHoldTimeRatio = 0;
    bool mPowerButtonPressed = false;
};
