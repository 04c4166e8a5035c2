/*
 * Reads a curve's keys and evaluates it as cubic pieces. Slopes that the file leaves out are
 * worked out once, on reading, so Evaluate only finds the two keys around a time and joins them.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/assets/DataValue.h"

namespace {

// Keys at the same time make a jump; their slope counts as 0 instead of dividing by zero.
float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

float NaturalSlope(const std::vector<Curve::Key>& keys, size_t index) {
    const Curve::Key& key = keys[index];
    const Curve::Key& before = keys[index > 0 ? index - 1 : index];
    const Curve::Key& after = keys[std::min(index + 1, keys.size() - 1)];
    if (&before == &key || &after == &key)
        return SlopeBetween(before, after);

    // The harmonic mean never overshoots a neighbour.
    const float in = SlopeBetween(before, key), out = SlopeBetween(key, after);
    // Slopes of 1 and 3 give 1.5. Where the sign turns or one side is flat, the key gets 0.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // Finds the first key strictly later than the time, so the piece below always has a length
    // above 0, and at a jump the later key holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Key& from = next[-1];
    const Key& to = *next;
    const float length = to.time - from.time;
    const float t = (time - from.time) / length;
    const float rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           length * t * rest * (from.slopeOut * rest - to.slopeIn * t);
}

void ReadValue(const DataValue& data, Curve& curve) {
    if (data.IsNumber()) {
        curve = Curve(data.As<float>());
        return;
    }
    curve.keys.clear();
    for (const DataValue& key : data.Items()) {
        if (key.Size() > 4 || (!curve.keys.empty() && key[0].As<float>() < curve.EndTime()))
            key.Fail("keys are two to four numbers, in order of time");
        curve.keys.push_back({key[0].As<float>(), key[1].As<float>()});
    }
    // A second pass, because a natural slope also needs the key after it.
    for (size_t i = 0; i < curve.keys.size(); ++i) {
        const DataValue key = data[i];
        curve.keys[i].slopeIn = key.Size() > 2 ? key[2].As<float>() : NaturalSlope(curve.keys, i);
        curve.keys[i].slopeOut = key.Size() > 3 ? key[3].As<float>() : curve.keys[i].slopeIn;
    }
}
