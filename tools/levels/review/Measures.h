#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "search/Solution.h"

/// What a player feels of a level, beside its fewest moves.
namespace Measures {

/// A player who swipes any of the eight ways at random, and starts again at each death, until the exit lets them out.
/// Timers are left out: to this player every trap is safe.
struct RandomPlayer {
    static constexpr int TRIALS = 32;
    static constexpr int CAP = 100'000;  ///< Swipes in one trial; a trial that reaches it counts as that many.
    static constexpr uint32_t SEED = 1;

    double meanSwipes = 0;
    int capped = 0;  ///< Trials that reached the cap.
};
RandomPlayer PlayAtRandom(const PlayGraph& graph, int trials = RandomPlayer::TRIALS, int cap = RandomPlayer::CAP);
/// What the random player's mean comes to without a cap: the swipes of one try, over the chance that a try wins.
/// Nothing when the sums do not settle, or when no try can win.
std::optional<double> ExpectedSwipes(const PlayGraph& graph);

/// How many ways through there are in the fewest moves, the star left aside. Two runs differ when a swipe does, and
/// the count stops at the largest number that it can hold.
uint64_t TiedShortestRuns(const PlayGraph& graph);

/// A cell that has a rule, and what taking the rule away changes.
struct SpecialCell {
    Int3 pos{};
    int kinds = 0;  ///< Its own, as `MaskOf` bits, without the spawn and the exit.
    // Each for the exit, and for the exit with the star.
    bool movesChange = false;     ///< The fewest moves, or the shortest run.
    bool deadEndsChange = false;  ///< Where the player can stand with it out of reach.
    bool trapsChange = false;     ///< The one-cell swipes that die, may die on a timer, or put it out of reach.

    bool Matters() const { return movesChange || deadEndsChange || trapsChange; }
};
/// Each cube of the level that has a rule, but for the spawn and the exit. Without its rule it is plain ground.
std::vector<SpecialCell> WeighSpecialCells(const Solution& solution);

/// A designer's run over a level: the cubes it lands on, and whether it wins.
struct IntendedRun {
    std::vector<int> cubes;  ///< Each once, in the order first landed on; the spawn is left out.
    bool wins = false;
};
/// Plays a run of letters as `Run::Letters` writes them. Throws LevelFileError for a letter that is none of those.
IntendedRun PlayIntended(const Puzzle& puzzle, const std::string& letters);

/// Of the cubes of a run, how many a shortest run can do without: the most that one shortest run leaves out, found
/// by the shortest run that lands on them the fewest times.
int SkippedByAShortestRun(const PlayGraph& graph, const std::vector<int>& cubes);

/// Where the best run leaves a place and later comes back to it with nothing changed but the star caught: a detour
/// that the way to the exit could leave out.
std::optional<Int3> StartOfAStarLoop(const Solution& solution);

/// Whether some run with the star in the fewest moves never comes back to a situation that it was in before the star
/// with only the star caught. The search leaves timers out, so where they make the best run longer than those fewest
/// moves it finds no runs a player could make, and the answer is no. Nothing when it looks at more than
/// `searchedSwipes` swipes without an answer.
inline constexpr int SEARCHED_SWIPES = 200'000;
std::optional<bool> HasABestRunWithoutAStarLoop(const Solution& solution, int searchedSwipes = SEARCHED_SWIPES);

}  // namespace Measures
