#pragma once

#include <string>

#include "engine/scene/Component.h"

class Character;
class Sprite;

/// A skin's power. It is charged by holding the power button and can be used once in a level; after a death it comes
/// back by itself.
class CharacterPower : public Component {
public:
    // What a character's power, if it has an active one, says about a move.
    static bool ShouldFall(const Character* character);
    static bool ShouldSkipMovementAssist(const Character* character);

    void Describe(Fields& fields) override;

    /// Answers whether this call left it active. A second use in one level is refused.
    bool ActivatePower(bool enable);
    bool IsActive() const { return mPowerIsActive; }
    bool WasActivatedForCurrentLevel() const;
    void ResetPowerUsage() { mLevelId.clear(); }
    void OnPlayerReseted();

    virtual bool OnFall() const { return true; }         ///< False keeps the character in the air.
    virtual void OnPowerLoading(float /*timeRatio*/) {}  ///< Each frame that the button is held, from 0 to 1.
    virtual void OnPowerReleased() {}
    virtual void Activate(bool /*isReset*/) { mPowerIsActive = true; }
    virtual void Deactivate() { mPowerIsActive = false; }

    std::shared_ptr<Sprite> mIcon;  ///< For the button.

protected:
    bool mPowerIsActive = false;

private:
    bool mDisableMovementAssist = false;
    std::string mLevelId;  ///< Where it was used; empty while it is free.
};

/// The character walks on air. Its model's animator has the flag "Flying" meanwhile.
class CloudFlyPower : public CharacterPower {
public:
    bool OnFall() const override { return false; }
    void Activate(bool /*isReset*/) override { SetFlying(true); }
    void Deactivate() override { SetFlying(false); }

private:
    void SetFlying(bool flying);
};
