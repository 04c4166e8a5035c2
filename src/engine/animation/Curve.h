#pragma once

#include <vector>

class DataValue;

/// A number over time: cubic pieces between keys, level before the first and after the last.
///
/// In a file: one number, or a list of keys [time, value], [time, value, slope] or [time, value, slope in, slope out].
/// A slope that is left out follows the neighbours, and is flat at a peak; so two bare keys make a straight line.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;  ///< Value per unit of time.
        float slopeOut = 0;
    };

    Curve() = default;
    explicit Curve(float constant) : keys{{0, constant}} {}
    explicit Curve(std::vector<Key> sortedKeys) : keys(std::move(sortedKeys)) {}
    static Curve Line(float from, float to) { return Curve({{0, from, 0, to - from}, {1, to, to - from, 0}}); }

    float Evaluate(float time) const;  ///< 0 without keys.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    std::vector<Key> keys;  ///< In order of time.
};

void ReadValue(const DataValue& data, Curve& curve);
