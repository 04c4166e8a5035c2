#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "level/views/CellPropertyDisplay.h"

class Renderer;

/// Spikes, with studs around them that tell their timer at rest: while the spikes are down the studs light one after
/// another, and the spikes rise as the last is full; while they are up the studs go out in the same order, and the
/// spikes sink as the last goes dark. Spikes without a timer keep their studs dark.
class CellPropertyDisplaySpikes : public CellPropertyDisplay {
public:
    CellPropertyDisplaySpikes() : CellPropertyDisplay(eType::Spikes, "SpikesOut", "SpikesIn") {}

    /// How lit each of `count` studs is, from 0 to 1, `progress` of the way through a phase with the spikes `up`.
    static std::vector<float> StudLights(std::optional<float> progress, bool up, int count);

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    std::vector<Ref<Renderer>> mStuds;  ///< In the order they light.
    Color mStudDark;
    Color mStudLit;
};
