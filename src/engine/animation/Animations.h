#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Track.h"
#include "engine/assets/Asset.h"

/// The states that an `Animator` can be in, and the ways between them. docs/data.md gives the file format.
class Animations : public Asset {
public:
    static constexpr int NO_STATE = -1;

    /// A way to another state, taken on a trigger or a flag.
    struct Transition {
        std::string_view signal;
        bool value;  ///< False for "!Flag".
        int target;
    };

    struct Cue {
        float time;
        DataValue binding;
    };

    struct State {
        std::string_view name;
        float length = 0;  ///< Seconds; that of the last key or event unless given.
        float speed = 1;
        float blend = 0;  ///< Seconds over which it takes over from the values it finds.
        bool loop = false;
        std::string offsetParameter;  ///< A float that shifts a loop by that share of its length.
        int next = NO_STATE;
        std::vector<Track> tracks;
        std::vector<Cue> cues;
        std::vector<Transition> transitions;
    };

    /// Layers play side by side; a later one wins where two move the same field.
    struct StateLayer {
        int Find(std::string_view name) const;

        std::vector<State> states;
        int start = NO_STATE;
        std::vector<Transition> fromAnyState;
    };

    const std::vector<StateLayer>& Layers() const { return mLayers; }

    void Read(const DataValue& data) override;

private:
    std::vector<StateLayer> mLayers;
};
