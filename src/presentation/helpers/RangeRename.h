#pragma once

#include <string>

/// How a tuning tool would show a number: under which label, and between which ends.
struct RangeRename {
    std::string mLabel;
    float mMin = 0;
    float mMax = 0;
};
