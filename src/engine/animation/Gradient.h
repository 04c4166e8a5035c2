#pragma once

#include <vector>

#include "engine/math/Color.h"

class DataValue;

/// A colour over 0..1, blended between stops. In a file: one colour, or a list of [place, colour].
class Gradient {
public:
    struct Stop {
        float place = 0;
        Color color;
    };

    Color Evaluate(float place) const;  ///< White without stops.

    std::vector<Stop> stops;  ///< In order of place.
};

void ReadValue(const DataValue& data, Gradient& gradient);
