/*
 * Reads a field's values over time as four numbers each, whatever their kind, and eases between
 * the keys.
 */
#include "engine/animation/Track.h"

#include <algorithm>

namespace {

Vec4 ReadNumbers(const DataValue& data) {
    if (data.IsBool())
        return Vec4(data.As<bool>());
    if (data.IsString())
        return data.As<Color>().Channels();
    if (data.IsNumber() || data.Size() == 4)
        return data.As<Vec4>();
    // Missing numbers are filled from (0, 0, 0, 1), so [3, 4] becomes (3, 4, 0, 1).
    return data.Size() == 3 ? Vec4(data.As<Vec3>(), 1) : Vec4(data.As<Vec2>(), 0, 1);
}

}  // namespace

Track::Track(std::string_view address, const DataValue& data) : mAddress(address), mSource(data) {
    // A list is taken as keys only if its first item is a list too: [1, 2, 3] is one constant
    // value, held as a single key.
    if (!data.IsArray() || !data[0].IsArray()) {
        mKeys.push_back({0, ReadNumbers(data)});
        return;
    }
    for (const DataValue& item : data.Items()) {
        const Key key = ReadKey(item);
        if (!mKeys.empty() && key.time < EndTime())
            item.Fail("keys go in order of time");
        mKeys.push_back(key);
    }
}

Track::Key Track::ReadKey(const DataValue& data) {
    Key key{data[0].As<float>(), ReadNumbers(data[1])};
    // Without an ease, the value before holds until this key's time and then jumps; true and false
    // have nothing between them.
    if (data[1].IsBool() || (data.Size() > 2 && data[2].AsString() == "Step"))
        key.ease.reset();
    else if (data.Size() > 2)
        key.ease = data[2].As<EasingEquations::Ease>();
    return key;
}

Vec4 Track::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::time);
    if (next == mKeys.begin())
        return next->value;
    const Key& previous = next[-1];
    // The ease belongs to the later key and shapes the way towards it.
    if (next == mKeys.end() || !next->ease)
        return previous.value;
    const float eased = EasingEquations::Shape(*next->ease, InverseLerp(previous.time, next->time, time));
    return previous.value + (next->value - previous.value) * eased;
}
