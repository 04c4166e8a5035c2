#pragma once

#include "engine/math/Math.h"

/// A way across the grid. Level files and best runs store these numbers.
enum class GridDirection { forward, backward, left, right, none };

inline constexpr GridDirection GRID_DIRECTIONS[] = {GridDirection::forward, GridDirection::backward,
                                                    GridDirection::left, GridDirection::right};

/// One cell that way: forward is +z, right is +x, none is zero.
Int3 StepOf(GridDirection direction);

/// The direction of a one-cell step; none for any other vector.
GridDirection DirectionOf(Int3 step);

/// A quarter turn, seen from above.
GridDirection Turned(GridDirection direction, bool clockwise);
