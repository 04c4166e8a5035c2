#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

struct EnvironmentItemData;

/// A piece of scenery, which comes and goes with its level.
class EnvironmentItem : public Component {
public:
    void Init(const EnvironmentItemData& data);

    // Delays are in seconds.
    void Appear(float delay);
    void AppearWithBaseDelay() { Appear(mBaseAppearDelay.value_or(0)); }
    void Dissapear(float delay);
    void PlayAnim(std::string_view anm);

    float mDistanceFromSpawn = 0;  ///< Cells.
    float mDistanceFromExit = 0;

private:
    Routine AppearDelayed(float delay);
    Routine DisapearDelayed(float delay);

    std::optional<float> mBaseAppearDelay;
};
