#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

class TimedPropertyData;

/// What some spikes do in the first twenty seconds of a try, a tenth of a second to a column.
struct SpikeTimeline {
    static constexpr int COLUMNS = 200;
    static constexpr int COLUMNS_PER_SECOND = 10;

    /// Columns `first` to `last`, both included.
    struct Band {
        int first = 0;
        int last = 0;
        bool operator==(const Band&) const = default;
    };

    /// A band over the lower half of the timeline, with its name.
    struct Mark {
        Band columns;
        std::string_view label;
        bool operator==(const Mark&) const = default;
    };

    explicit SpikeTimeline(const TimedPropertyData& spikes);

    /// The loop and the delay, in the order of drawing: the loop runs from the start, under the shorter delay.
    std::vector<Mark> Marks() const;

    std::array<bool, COLUMNS> isOut{};
    std::optional<Band> delay;  ///< The wait before the pattern begins.
    std::optional<Band> loop;   ///< Its first whole round.
};
