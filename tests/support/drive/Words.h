#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"

/// Reads a line of a script from left to right. A word that is missing or malformed throws `std::runtime_error`.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return mRest.empty(); }

    std::string Word();
    std::string Rest();  ///< All that is left, spaces and all.
    double Number();     ///< Not negative.
    Vec2 Point();        ///< Two numbers.

    static double ToNumber(std::string_view word);
    static Int2 ToSize(std::string_view word);  ///< "540x960"

private:
    std::string_view mRest;
};
