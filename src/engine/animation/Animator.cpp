/*
 * Plays one state per layer and moves between states on signals and flags. Setters only queue
 * signals and mark the animator as having work; StepAll later steps the enabled animators that
 * have any. A step lets each layer follow the signals, then the flags, and then advances its
 * state, which writes the pose, calls the events passed and goes on to the next state at the end.
 * Each change of state goes through Enter, whose count lets a step notice that an event has moved
 * the layer.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/BoundState.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "platform/Log.h"

REGISTER_COMPONENT(Animator);

// Where one layer stands. Current may be called only while HasState is true.
struct Animator::Playhead {
    const Animations::State& Current() const { return layer->states[state]; }
    bool HasState() const { return state != Animations::NO_STATE; }

    // Points into the asset that mAnimations keeps alive, so the playheads are remade whenever the
    // asset changes.
    const Animations::StateLayer* layer = nullptr;
    std::vector<std::unique_ptr<BoundState>> bound;  // By state, made when first played.
    int state = Animations::NO_STATE;
    uint32_t entries = 0;  // Counts up, so that a step can tell when an event has started another state.
    // Seconds along the state's own timeline, with its speed counted in. A loop does not wrap it.
    double time = 0;
    float age = 0;  // Seconds since the state was entered.
    bool justEntered = false;
    bool running = false;
};

namespace {

// An event on a state's last key is not put off by a frame because the steps summed to a hair less.
constexpr double TIME_TOLERANCE = 1e-5;

Roster<Animator>& EnabledAnimators() {
    static Roster<Animator> animators;
    return animators;
}

/// Whether a cue falls in (from, to], in any pass of a loop.
bool IsPassed(const Animations::State& state, float cue, double from, double to) {
    if (!state.loop)
        return cue > from && cue <= to;
    // Counts the passes in which the cue has been reached. With length 2 and a cue at 0.5, going
    // from 2.4 to 2.6 raises the count from 0 to 1. The floor of -1 stands for "not yet": without
    // it, a cue at 2 would fire on the first step, for a pass before the start.
    return std::floor((to - cue) / state.length) > std::max(std::floor((from - cue) / state.length), -1.0);
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields.Property(
        "animations", [this] { return mAnimations; }, [this](auto animations) { SetAnimations(animations); });
    fields.Field("speed", mSpeed);
    fields.Field("unscaledTime", mUnscaledTime);
    OPERATION_WITH(std::string, Play);
    OPERATION_WITH(std::string, SetTrigger);
}

// Flags and other parameters outlive a change of asset, but triggers still waiting are dropped by
// the rewind.
void Animator::SetAnimations(std::shared_ptr<const Animations> animations) {
    mAnimations = std::move(animations);
    mPlayheads.clear();
    if (mAnimations)
        for (const Animations::StateLayer& layer : mAnimations->Layers())
            mPlayheads.push_back({.layer = &layer});
    Rewind();
}

void Animator::OnEnable() {
    EnabledAnimators().Join(*this, mSeat);
}

void Animator::OnDisable() {
    EnabledAnimators().Leave(mSeat);
    if (!GetObject().IsActiveInScene())
        Rewind();
}

// The flags are queued anew because transitions from any state answer only to signals; FollowFlags
// looks at the current state's own.
void Animator::Rewind() {
    mSignals.clear();
    for (Playhead& head : mPlayheads)
        Enter(head, head.layer->start);
    // The flags outlast the rewind, so the states hear of them again.
    for (const Parameter& parameter : mParameters)
        if (parameter.value != 0)
            mSignals.push_back({parameter.name, true});
}

// Every layer that has the state enters it, and the others play on. The fields change at the next
// step, not here.
void Animator::Play(std::string_view state, float from) {
    if (!HasState(state))
        return Log::Error("The animator of {} has no state \"{}\"", GetObject().Path(), state);
    for (Playhead& head : mPlayheads)
        if (const int index = head.layer->Find(state); index != Animations::NO_STATE)
            Enter(head, index, from);
}

bool Animator::HasState(std::string_view state) const {
    const auto hasIt = [state](const Playhead& head) { return head.layer->Find(state) != Animations::NO_STATE; };
    return std::ranges::any_of(mPlayheads, hasIt);
}

// The first layer with the state answers. A length of 3 at a state speed of 1.5 gives 2 seconds;
// the animator's own speed is left out.
float Animator::Length(std::string_view state) const {
    for (const Playhead& head : mPlayheads)
        if (const int index = head.layer->Find(state); index != Animations::NO_STATE)
            return head.layer->states[index].length / head.layer->states[index].speed;
    return 0;
}

std::string_view Animator::CurrentState(int layer) const {
    return layer < std::ssize(mPlayheads) && mPlayheads[layer].HasState() ? mPlayheads[layer].Current().name : "";
}

// A layer without a state, one that has stopped and a state of no length all count as finished. A
// loop two and a half passes in gives 2.5.
float Animator::NormalizedTime(int layer) const {
    if (CurrentState(layer).empty() || !mPlayheads[layer].running || mPlayheads[layer].Current().length <= 0)
        return 1;
    return static_cast<float>(mPlayheads[layer].time / mPlayheads[layer].Current().length);
}

void Animator::SetTrigger(std::string_view name) {
    // Leaves at most one signal to a name, and puts it last in the queue.
    ResetTrigger(name);
    mSignals.push_back({std::string(name), true});
    mHasWork = true;
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(mSignals, [name](const Signal& signal) { return signal.name == name; });
}

void Animator::SetBool(std::string_view name, bool value) {
    if (GetBool(name) == value)
        return;
    // The value is stored for FollowFlags and the change is queued as a signal. SetTrigger queues
    // it as true, so the real value is filled in afterwards. A flag switched on and off again
    // between two steps leaves only the "off" signal.
    SetFloat(name, value);
    SetTrigger(name);
    mSignals.back().value = value;
}

// Sends no signal and wakes nothing; the new value counts when a step next reads it.
void Animator::SetFloat(std::string_view name, float value) {
    if (const auto known = std::ranges::find(mParameters, name, &Parameter::name); known != mParameters.end())
        known->value = value;
    else
        mParameters.push_back({std::string(name), value});
}

float Animator::GetFloat(std::string_view name) const {
    const auto known = std::ranges::find(mParameters, name, &Parameter::name);
    return known == mParameters.end() ? 0 : known->value;
}

void Animator::Verify() {
    for (const Playhead& head : mPlayheads)
        for (const Animations::State& state : head.layer->states)
            [[maybe_unused]] const BoundState bound(state, GetObject());
}

// Entering the state that is already playing restarts it, and NO_STATE empties the layer. The
// state is set first because the lines below read it.
void Animator::Enter(Playhead& head, int state, float from) {
    head.state = state;
    head.running = head.justEntered = head.HasState();
    head.time = head.HasState() ? from * head.Current().length : 0;
    head.age = 0;
    ++head.entries;
    mHasWork |= head.running;
}

void Animator::StepAll() {
    EnabledAnimators().ForEach([](Animator& animator) {
        if (animator.mHasWork)
            animator.Step();
    });
}

void Animator::Step() {
    const float seconds = (mUnscaledTime ? Time::UnscaledDelta() : Time::Delta()) * mSpeed;
    mStepSignals.clear();
    // Signals that events raise during this step land in the emptied queue and wait for the next
    // one, so the list being followed does not change.
    mStepSignals.swap(mSignals);
    for (Playhead& head : mPlayheads) {
        FollowSignals(head, mStepSignals);
        if (head.justEntered || !mStepSignals.empty())
            FollowFlags(head);
        // Asked for each layer, as an event called by an earlier one may have disabled the
        // animator.
        if (head.running && IsActiveAndEnabled())
            Advance(head, seconds);
    }
    mHasWork = !mSignals.empty() || std::ranges::any_of(mPlayheads, &Playhead::running);
}

// The current state's transitions come before those from any state, and the first match takes the
// signal. Later signals are held against the state just entered, so two signals can lead through
// two transitions in one step.
void Animator::FollowSignals(Playhead& head, const std::vector<Signal>& signals) {
    const auto follow = [&](const std::vector<Animations::Transition>& transitions, const Signal& signal) {
        for (const Animations::Transition& transition : transitions) {
            if (transition.signal == signal.name && transition.value == signal.value) {
                Enter(head, transition.target);
                return true;
            }
        }
        return false;
    };
    for (const Signal& signal : signals)
        if (!head.HasState() || !follow(head.Current().transitions, signal))
            follow(head.layer->fromAnyState, signal);
}

// Goes by what the flags are rather than by their changes, so a state entered while its way out
// already holds is left at once. A "!Flag" way holds for a flag that was never set.
void Animator::FollowFlags(Playhead& head) {
    const auto holds = [this](const Animations::Transition& way) { return GetBool(way.signal) == way.value; };
    // Flags that lead round in a ring get one pass over the states a frame.
    for (size_t moves = 0; head.HasState() && moves < head.layer->states.size(); ++moves) {
        const auto way = std::ranges::find_if(head.Current().transitions, holds);
        if (way == head.Current().transitions.end())
            return;
        Enter(head, way->target);
    }
}

void Animator::Advance(Playhead& head, float seconds) {
    BoundState* bound = BindCurrent(head);
    if (!bound)
        return;
    const Animations::State& state = head.Current();
    const uint32_t entry = head.entries;
    const bool isFirstStep = std::exchange(head.justEntered, false);
    // Must come before Apply, which overwrites the values to blend from.
    if (isFirstStep && state.blend > 0)
        bound->RememberPose();

    // The first step reaches back a hair, so that an event at time 0 is called. Later steps begin
    // exactly where the last one ended, so no event is called twice.
    const double from = head.time + (isFirstStep ? -TIME_TOLERANCE : TIME_TOLERANCE);
    head.time += seconds * state.speed;
    head.age += seconds;
    const double to = head.time + TIME_TOLERANCE;
    const bool isAtEnd = !state.loop && to >= state.length;
    const float weight = Progress(head.age, state.blend);
    // A state shorter than its blend holds its last pose until the blend is done.
    head.running = !isAtEnd || weight < 1;

    double place = isAtEnd ? state.length : head.time;
    // The offset moves the pose but not the events. With length 2, offset 0.25 and time 1.8, the
    // pose is that of 0.3.
    if (state.loop)
        place = std::fmod(place + GetFloat(state.offsetParameter) * state.length, state.length);
    bound->Apply(static_cast<float>(place), weight);

    for (size_t i = 0; i < state.cues.size() && head.entries == entry; ++i)
        if (IsPassed(state, state.cues[i].time, from, to))
            bound->CallCue(i);
    // The next state starts from 0 at the following step; time left over past the end is not
    // carried along.
    if (head.entries == entry && !head.running && state.next != Animations::NO_STATE)
        Enter(head, state.next);
}

BoundState* Animator::BindCurrent(Playhead& head) {
    head.bound.resize(head.layer->states.size());
    std::unique_ptr<BoundState>& bound = head.bound[head.state];
    // A state that cannot be bound is logged and stops its layer, so the error does not come back
    // each frame. Entering the state again tries once more.
    try {
        if (!bound)
            bound = std::make_unique<BoundState>(head.Current(), GetObject());
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        head.running = head.justEntered = false;
    }
    return bound.get();
}
