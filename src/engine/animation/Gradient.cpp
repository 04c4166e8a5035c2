/*
 * Blends between the two stops around a place and holds the end colours outside them.
 */
#include "engine/animation/Gradient.h"

#include <algorithm>

#include "engine/assets/DataValue.h"

Color Gradient::Evaluate(float place) const {
    if (stops.empty())
        return WHITE;
    const auto next = std::ranges::upper_bound(stops, place, {}, &Stop::place);
    if (next == stops.begin())
        return stops.front().color;
    if (next == stops.end())
        return stops.back().color;
    // Between stops at 0.2 and 0.6, the place 0.3 is a quarter of the way.
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].place, next->place, place));
}

void ReadValue(const DataValue& data, Gradient& gradient) {
    gradient.stops.clear();
    if (data.IsString()) {
        gradient.stops.push_back({0, data.As<Color>()});
        return;
    }
    for (const DataValue& stop : data.Items()) {
        const auto place = stop[0].As<float>();
        // Two stops may share a place, which makes a hard edge; only going backwards is refused.
        if (!gradient.stops.empty() && place < gradient.stops.back().place)
            stop.Fail("stops go in order of place");
        gradient.stops.push_back({place, stop[1].As<Color>()});
    }
}
