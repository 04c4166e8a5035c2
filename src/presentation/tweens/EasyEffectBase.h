#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Morvane {

/// A value that runs between 0 and 1, once or for ever, and a look that follows it.
class EasyEffectBase : public Component {
public:
    void StartEffect(bool reset);
    void StopEffect(bool reset);    ///< Without a reset the object keeps its last look.
    void SetRunning(bool running);  ///< Switches the component on or off, and leaves the object at rest when off.
    bool effectEnabled() const { return mEffectEnabled; }

    /// Both look at the object's own components only.
    static void StopAllEffects(const SceneObject& object);
    template <class Effect>
    static Effect* GetEffectByName(const SceneObject& object, std::string_view name) {
        for (const auto& component : object.Components())
            if (auto* effect = dynamic_cast<Effect*>(component.get()); effect && effect->mEffectName == name)
                return effect;
        return nullptr;
    }

    void Describe(Fields& fields) override;
    void OnCreate() override { Prepare(); }
    void OnEnable() override;
    void OnFrame() override;

    float mIterationsPerSecond = 1;

protected:
    virtual void UpdateEffect(float ratioValue) = 0;
    virtual void ResetEffect() = 0;
    virtual void InitEffect() = 0;
    virtual void Setup() = 0;

private:
    void Prepare();
    void Reset();
    void TurnAtEnd();
    void TurnAtStart();

    bool mStartEffectOnEnable = true;
    bool mResetOnEnable = true;
    bool mLoop = true;
    bool mPingPong = false;
    std::string mEffectName = "default";
    float mStartOffset = 0;  // The value after a reset.

    bool mPrepared = false;
    bool mEffectEnabled = false;
    float mCurValue = 0;
    float mMult = 0;  // Direction of travel; 0 until the first reset.
};

}  // namespace Morvane
