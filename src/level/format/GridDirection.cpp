/*
 * Converts between grid directions and one-cell steps, and turns directions by way of those steps.
 */
#include "level/format/GridDirection.h"

Int3 StepOf(GridDirection direction) {
    switch (direction) {
        case GridDirection::forward: return {0, 0, 1};
        case GridDirection::backward: return {0, 0, -1};
        case GridDirection::left: return {-1, 0, 0};
        case GridDirection::right: return {1, 0, 0};
        default: return {0, 0, 0};
    }
}

GridDirection DirectionOf(Int3 step) {
    for (const GridDirection direction : GRID_DIRECTIONS)
        if (StepOf(direction) == step)
            return direction;
    return GridDirection::none;
}

GridDirection Turned(GridDirection direction, bool clockwise) {
    const Int3 step = StepOf(direction);
    // Clockwise, forward (0, 0, 1) becomes (1, 0, 0), which is right. The zero step of none stays
    // zero and comes back as none.
    return DirectionOf(Int3{step.z, 0, -step.x} * (clockwise ? 1 : -1));
}
