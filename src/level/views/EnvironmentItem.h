#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

struct EnvironmentItemData;

/// On the root of a scenery template. It comes and goes with its level.
class EnvironmentItem : public Component {
public:
    void Init(const EnvironmentItemData& data);

    // Delays are seconds; 0 is at once.
    void Appear(float delay);
    void AppearWithBaseDelay() { Appear(mBaseAppearDelay.value_or(0)); }  ///< With the delay of the first time.
    void Dissapear(float delay) { PlayAfter("Dissapear", delay); }
    void PlayAnim(std::string_view anm);

    float mDistanceFromSpawn = 0;  ///< Grid units, in a straight line.
    float mDistanceFromExit = 0;

private:
    void PlayAfter(const char* state, float delay);
    Routine PlayDelayed(const char* state, float delay);

    std::optional<float> mBaseAppearDelay;
};
