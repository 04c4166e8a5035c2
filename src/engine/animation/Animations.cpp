/*
 * Turns an animation file into layers of states that refer to each other by index. Read builds the
 * first layer from the file's top level and its bases, then appends those listed under "layers".
 * Within a layer, ReadLayer lists the names of all states before it reads any of them, and
 * ReadState then fills in the timeline, the settings and the transitions. Unknown state names and
 * unread fields are refused while reading, so a player can use the indices unchecked.
 */
#include "engine/animation/Animations.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"

REGISTER_ASSET(Animations);

namespace {

using State = Animations::State;
using StateLayer = Animations::StateLayer;

// A missing or null name means no state, which is a valid answer; a name that the layer lacks is
// an error.
int ReadStateName(const DataValue* name, const StateLayer& layer) {
    if (!name || name->IsNull())
        return Animations::NO_STATE;
    const int index = layer.Find(name->AsString());
    if (index == Animations::NO_STATE)
        name->Fail(fmt::format("there is no state \"{}\"", name->AsString()));
    return index;
}

std::vector<DataMember> MembersOf(const DataValue* data) {
    return data ? data->Members() : std::vector<DataMember>();
}

std::vector<Animations::Transition> ReadTransitions(const DataValue* data, const StateLayer& layer) {
    std::vector<Animations::Transition> transitions;
    for (const auto& [signal, target] : MembersOf(data)) {
        if (target.IsNull())
            target.Fail("expected a state");
        // "!Open" becomes the signal "Open" with the value false: the flag doubles as the count of
        // characters to skip.
        const bool negated = signal.starts_with('!');
        transitions.push_back({signal.substr(negated), !negated, ReadStateName(&target, layer)});
    }
    return transitions;
}

// The length grows to the latest key or event, then a given "length" replaces it. Tracks ending at
// 0.5 and 0.8 with an event at 1.2 make 1.2 seconds, unless the file says otherwise.
void ReadTimeline(Fields& fields, State& state) {
    for (const auto& [address, keys] : MembersOf(fields.Take("tracks")))
        state.length = std::max(state.length, state.tracks.emplace_back(address, keys).EndTime());
    if (const DataValue* events = fields.Take("events"))
        for (const DataValue& event : events->Items())
            state.length = std::max(state.length, state.cues.emplace_back(event[0].As<float>(), event[1]).time);
    fields.Field("length", state.length);
}

void ReadState(const DataValue& data, const StateLayer& layer, State& state) {
    const std::vector<DataMember> members = data.Members();
    Fields fields = Fields::Reading(members);
    ReadTimeline(fields, state);
    fields.Field("speed", state.speed);
    fields.Field("blend", state.blend);
    fields.Field("loop", state.loop);
    fields.Field("offset", state.offsetParameter);
    state.next = ReadStateName(fields.Take("then"), layer);
    state.transitions = ReadTransitions(fields.Take("on"), layer);
    fields.RejectUnread();
    // Playing divides by the speed and, in a loop, by the length, so neither may be zero there.
    if (state.speed <= 0 || (state.loop && state.length <= 0))
        data.Fail("a state needs a speed above 0, and a loop a length");
}

// Gives a state a track for each rest value whose exact address it does not animate itself. This
// comes after the length is settled, so rest tracks never lengthen a state.
void AddRestTracks(const std::vector<DataMember>& rest, State& state) {
    std::vector<Track> tracks;
    for (const auto& [address, value] : rest)
        if (!std::ranges::count(state.tracks, address, &Track::GetAddress))
            tracks.emplace_back(address, value);
    // They go first, so that a state's track for one axis still wins over the rest value of the whole.
    state.tracks.insert(state.tracks.begin(), tracks.begin(), tracks.end());
}

StateLayer ReadLayer(Fields& fields, const std::vector<DataMember>& states) {
    StateLayer layer;
    // Every name has to be in place first, as a state's "then" or "on" may lead to one further
    // down the list.
    for (const DataMember& state : states)
        layer.states.push_back({.name = state.key});
    const std::vector<DataMember> rest = MembersOf(fields.Take("rest"));
    for (size_t i = 0; i < states.size(); ++i) {
        ReadState(states[i].value, layer, layer.states[i]);
        AddRestTracks(rest, layer.states[i]);
    }
    layer.start = ReadStateName(fields.Take("start"), layer);
    layer.fromAnyState = ReadTransitions(fields.Take("on"), layer);
    return layer;
}

/// A file's own states, then those of its bases that it does not replace.
std::vector<DataMember> StatesWithBases(const DataValue& data) {
    // A state is taken whole from the first file in the lineage that names it; its fields are not
    // merged with those of a base.
    std::vector<DataMember> states;
    for (const DataValue& ancestor : Resources::Lineage(data))
        if (const auto listed = ancestor.Find("states"))
            for (const DataMember& state : listed->Members())
                if (!std::ranges::count(states, state.key, &DataMember::key))
                    states.push_back(state);
    return states;
}

}  // namespace

int Animations::StateLayer::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? NO_STATE : found - states.begin();
}

void Animations::Read(const DataValue& data) {
    const std::vector<DataMember> members = MembersWithBases(data);
    Fields fields = Fields::Reading(members);
    // Taken only to mark it as read for RejectUnread; the merged states are gathered separately
    // below.
    fields.Take("states");
    mLayers.push_back(ReadLayer(fields, StatesWithBases(data)));

    if (const DataValue* layers = fields.Take("layers")) {
        for (const DataValue& layer : layers->Items()) {
            const std::vector<DataMember> layerMembers = layer.Members();
            Fields layerFields = Fields::Reading(layerMembers);
            // A further layer has just the states of its own entry; the bases are not searched for
            // more.
            mLayers.push_back(ReadLayer(layerFields, MembersOf(layerFields.Take("states"))));
            layerFields.RejectUnread();
        }
    }
    fields.RejectUnread();
}
