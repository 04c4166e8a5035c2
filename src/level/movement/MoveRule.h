#pragma once

#include <optional>

#include "level/format/CellPropertyData.h"

/// All that the move rule knows of a cell.
struct GridTile {
    bool stands = true;     ///< False once it has fallen.
    bool blocking = false;  ///< A blocking cell, or a closed door.
    int properties = 0;     ///< The `MaskOf` bits of its property types.

    bool Has(CellPropertyData::eType type) const { return (properties & MaskOf(type)) != 0; }
};

/// A grid that moves can be resolved on: the running level, or a solver's picture of one.
class MoveGrid {
public:
    /// Nothing for an empty slot, and outside the grid.
    virtual std::optional<GridTile> TileAt(Int3 pos) const = 0;

protected:
    ~MoveGrid() = default;
};

struct MoveOptions {
    bool assisted = false;         ///< A hop into a gap clears it, and a jump into the void stops short, when they can.
    bool ignoredBlocking = false;  ///< Blocking cells count as plain ones.
};

struct Landing {
    std::optional<Int3> cell;  ///< Where the move ends. With none, or one that does not stand, the mover falls.
    Int3 delta{};              ///< What is really travelled; zero when the move is refused.
};

/// The cell that someone coming from the height of `pos` meets in that column: a wall two floors up, a step one floor
/// up, or the first standing cell below. Failing those, whatever lies on the bottom floor.
std::optional<Int3> FirstCellInColumn(const MoveGrid& grid, Int3 pos);

/// Where a move from `from` really ends. `delta` is level and along one axis: one cell is a hop, two are a jump,
/// three or more a bumper's push.
Landing ResolveMove(const MoveGrid& grid, Int3 from, Int3 delta, MoveOptions options);
