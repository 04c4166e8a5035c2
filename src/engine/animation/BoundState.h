#pragma once

#include <vector>

#include "engine/animation/Animations.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Binding.h"

class SceneObject;

/// A state's tracks and events, tied to the fields and operations below one object.
class BoundState {
public:
    /// Throws `DataError` if the state names something that is not there.
    BoundState(const Animations::State& state, SceneObject& object);

    /// Notes the fields' present values, for `Apply` to blend from.
    void RememberPose();
    void Apply(float time, float weight) const;
    void CallCue(size_t index) const { mCues[index].Call(); }

private:
    struct BoundTrack {
        const Track* track;
        Ref<Component> owner;
        Channel channel;
        Vec4 remembered{};
    };

    static BoundTrack Bind(const Track& track, DataValue::Scope scope);

    std::vector<BoundTrack> mTracks;
    std::vector<Binding> mCues;
};
