#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class Animations;
class BoundState;

/// Plays the states of its `Animations` on the objects below it, each frame after the routines.
///
/// A state that has run out leaves its fields alone. Disabling the component pauses it; when its object is deactivated
/// it goes back to the start state. Calls made meanwhile are kept, and take effect when it runs again.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// Starts a state, also if it is the one playing. `from` is a share of its length. An unknown name is logged.
    void Play(std::string_view state, float from = 0);
    bool HasState(std::string_view state) const;
    float Length(std::string_view state) const;  ///< Seconds at speed 1; 0 for an unknown name.

    std::string_view CurrentState(int layer = 0) const;  ///< Empty if there is none.
    float NormalizedTime(int layer = 0) const;           ///< 1 at the state's end; a loop counts on.

    /// A trigger lasts until the animator's next step, whether or not a state listens to it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;  ///< 0 until it is set.

    float Speed() const { return mSpeed; }
    void SetSpeed(float speed) { mSpeed = speed; }

    /// Ties every state to its fields and operations now, rather than when it first plays. Throws `DataError`.
    void Verify();

    static void StepAll();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playhead;

    struct Parameter {
        std::string name;
        float value = 0;
    };

    /// A trigger, or a flag's change.
    struct Signal {
        std::string name;
        bool value = true;
    };

    void SetAnimations(std::shared_ptr<const Animations> animations);
    void Rewind();
    void Enter(Playhead& head, int state, float from = 0);
    void Step();
    void FollowSignals(Playhead& head, const std::vector<Signal>& signals);
    void FollowFlags(Playhead& head);
    void Advance(Playhead& head, float seconds);
    BoundState* BindCurrent(Playhead& head);

    std::shared_ptr<const Animations> mAnimations;
    float mSpeed = 1;
    bool mUnscaledTime = false;

    std::vector<Playhead> mPlayheads;  // One for each layer.
    std::vector<Parameter> mParameters;
    std::vector<Signal> mSignals;
    std::vector<Signal> mStepSignals;  // The two swap at each step, so that neither gives up its memory.
    bool mHasWork = false;
    Roster<Animator>::Seat mSeat;
};
