#pragma once

#include <string>
#include <string_view>
#include <vector>

class Solution;
struct LevelData;

using Faults = std::vector<std::string>;

/// What keeps a level from being shown well: off the screen, too small, or hidden.
Faults FaultsOfView(const LevelData& level);

/// What keeps it from being a fair puzzle: misfires, tight timing, idle kinds and filler.
Faults FaultsOfPlay(const Solution& solution);

/// A level in its four turns, and in those of its mirror image.
std::vector<LevelData> OrientationsOf(const LevelData& level);

/// What keeps a level from asking what its designer meant: special cells that decide nothing, a star that is on the
/// way, costs a single move or is fetched by a loop, and a shortest run that skips most of its intended run.
Faults FaultsOfDesign(const Solution& solution, const LevelData& level);

inline constexpr int MOST_RISES_IN_A_ROW = 4;  // Levels, each harder than the one before.

/// What keeps a region's levels from growing in effort: more than `MOST_RISES_IN_A_ROW` rises in a row, with no
/// easier level to breathe, or its hardest level (the last, should two tie) before the last third. The effort of a
/// level is the random player's expected swipes, infinite where they are not worked out; the first level is number 1.
Faults FaultsOfCurve(std::string_view region, const std::vector<double>& efforts);

/// The largest share of their cubes that two levels have in common, however one is turned, mirrored or nudged. By
/// their footprints, only the places count, and each orientation is moved into the corner of its grid first.
class Likeness {
public:
    static constexpr float TOO_ALIKE = 0.75f;
    static constexpr float SAME_FOOTPRINT = 0.9f;

    enum class By { Kinds, Footprint };

    explicit Likeness(const LevelData& level, By by = By::Kinds);
    float To(const Likeness& other) const;

private:
    using Marks = std::vector<int>;  ///< A number for each cube's place and kinds, sorted.

    std::vector<Marks> mOrientations;
};
