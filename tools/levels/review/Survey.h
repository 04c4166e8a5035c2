#pragma once

#include "search/Solution.h"

/// What kind of puzzle a level is, in figures.
struct Survey {
    explicit Survey(const Solution& solution);

    int choices = 0;   ///< Places on the best run with more than one way on.
    int deadEnds = 0;  ///< Swipes off the best run that leave the player alive, with the exit or the star out of reach.
    int kinds = 0;     ///< In the level, as `MaskOf` bits.
    int unavoidableKinds = 0;  ///< Those that every winning run lands on.
    int idleKinds = 0;         ///< Those that the shortest run neither lands on nor has to go around.
    int surfaceCubes = 0;
    std::vector<Int3> decoys;  ///< Cubes that only a wrong turn leads to.
    std::vector<Int3> filler;  ///< Cubes that nothing leads to, and that are in nobody's way.
};
