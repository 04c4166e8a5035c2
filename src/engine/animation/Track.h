#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/DataValue.h"
#include "engine/math/EasingEquations.h"

/// One field over time. In a file: "path:field" with one value, or with keys [time, value] and [time, value, ease].
class Track {
public:
    Track(std::string_view address, const DataValue& data);

    Vec4 Evaluate(float time) const;
    float EndTime() const { return mKeys.back().time; }

    std::string_view GetAddress() const { return mAddress; }
    const DataValue& Source() const { return mSource; }

private:
    struct Key {
        float time = 0;
        Vec4 value{};
        /// How the value gets here from the key before; none jumps.
        std::optional<EasingEquations::Ease> ease = EasingEquations::Ease::EaseInOutSine;
    };

    static Key ReadKey(const DataValue& data);

    std::string_view mAddress;
    DataValue mSource;
    std::vector<Key> mKeys;
};
