/*
 * Ties the tracks and events of one state to live components, so that playing needs no more
 * look-ups by name. The constructor resolves each address to a channel that reads and writes up to
 * four numbers. RememberPose and Apply then work through those channels, in the order of the
 * tracks, so a later track wins over an earlier one on the same field.
 */
#include "engine/animation/BoundState.h"

#include <fmt/format.h>

#include "engine/scene/Address.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Takes a final ".y" or ".a" off a field's name, and answers which of the four numbers it means.
std::optional<int> TakeAxis(std::string_view& field) {
    constexpr std::string_view AXES = "xyzwrgba";
    if (field.size() < 3 || field[field.size() - 2] != '.' || AXES.find(field.back()) == AXES.npos)
        return std::nullopt;
    // Both spellings share the four places: "y" is at 1 and "g" at 5, which also leaves 1.
    const int axis = AXES.find(field.back()) % 4;
    field.remove_suffix(2);
    return axis;
}

// Setting reads the whole value afresh and changes one number: 9 on axis 1 turns (1, 2, 3, 4) into
// (1, 9, 3, 4). Tracks for two axes of one field therefore keep each other's work.
Channel OneAxisOf(const Channel& whole, int axis) {
    const auto set = [whole, axis](Vec4 value) {
        Vec4 numbers = whole.get();
        numbers[axis] = value.x;
        whole.set(numbers);
    };
    return {[get = whole.get, axis] { return Vec4(get()[axis]); }, set};
}

}  // namespace

BoundState::BoundState(const Animations::State& state, SceneObject& object) {
    const DataValue::Scope scope{&object, &object};
    mTracks.reserve(state.tracks.size());
    for (const Track& track : state.tracks)
        mTracks.push_back(Bind(track, scope));
    for (const Animations::Cue& cue : state.cues)
        mCues.push_back(Binding::Read(cue.binding.InScope(scope), false));
}

BoundState::BoundTrack BoundState::Bind(const Track& track, DataValue::Scope scope) {
    Address address = Address::Parse(track.GetAddress());
    // The axis has to come off before the search, as components know only the whole field.
    const std::optional<int> axis = TakeAxis(address.member);
    const SceneObject& object = address.FindObject(track.Source().InScope(scope));

    const auto [candidates, name] = address.FindMemberOwners(object);
    for (Component* component : candidates) {
        Fields fields = Fields::Seeking(name);
        DescribeWhole(*component, fields);
        if (const std::optional<Channel>& channel = fields.FoundChannel())
            return {&track, component, axis ? OneAxisOf(*channel, *axis) : *channel};
    }
    track.Source().Fail(fmt::format("\"{}\" has no field \"{}\" to animate", object.Path(), address.member));
}

void BoundState::RememberPose() {
    for (BoundTrack& bound : mTracks)
        if (bound.owner)
            bound.remembered = bound.channel.get();
}

void BoundState::Apply(float time, float weight) const {
    for (const BoundTrack& bound : mTracks) {
        // The owner may have gone since the binding, and its channel must not be used then.
        if (!bound.owner)
            continue;
        const Vec4 value = bound.track->Evaluate(time);
        // From a remembered 2 towards 10, a weight of 0.25 gives 4. At full weight the remembered
        // value is not read, so a state without a blend needs no RememberPose.
        bound.channel.set(weight < 1 ? Lerp(bound.remembered, value, weight) : value);
    }
}
