/*
 * Works out where a move over a grid of columns ends, without changing the grid. ResolveMove picks
 * a hop, jump or push by the level length of the move. Move then asks FirstCellInColumn what lies
 * in the columns concerned, and lets height, blocking and standing cells decide. The chosen column
 * goes through LandOn, which turns it into a Landing. Offsets are relative to the start, so their
 * y is the climb or drop.
 */
#include "level/movement/MoveRule.h"

namespace {

using eType = CellPropertyData::eType;

constexpr Int3 ONE_FLOOR{0, 1, 0};

bool Stands(const MoveGrid& grid, Int3 pos) {
    const auto tile = grid.TileAt(pos);
    return tile && tile->stands;
}

/// What a move finds in one column.
struct Column {
    Int3 offset{};  ///< From the start to the cell found; level with the start when there is none.
    std::optional<GridTile> tile;

    bool Stands() const { return tile && tile->stands; }
    int Rise() const { return offset.y; }
};

class Move {
public:
    Move(const MoveGrid& grid, Int3 from, MoveOptions options) : mGrid(grid), mFrom(from), mOptions(options) {}

    Landing Hop(Int3 step) const {
        const Column target = Look(step);
        // With `assisted`, a hop of (1, 0, 0) over an empty column to a plain standing cell at (2,
        // 0, 0) travels (2, 0, 0). If that cell is one floor up, JumpOver leaves the mover in the
        // gap.
        if (!target.Stands())
            if (const Column beyond = Look(step * 2); IsRescue(beyond))
                return JumpOver(target, beyond);
        return HopOnto(target);
    }

    Landing Jump(Int3 step) const {
        const Column middle = Look(step);
        const Column far = Look(step * 2);
        return !far.Stands() && IsRescue(middle) ? HopOnto(middle) : JumpOver(middle, far);
    }

    /// Neither help nor blocking cells count in a push, and a wall does not refuse it.
    Landing Push(Int3 delta) const {
        const Column target = Look(delta);
        // Against a rise of 2 the push stays level and ends at exactly `delta`, in the wall's
        // column.
        return target.Rise() <= 1 ? LandOn(target) : Exactly(delta);
    }

private:
    Column Look(Int3 delta) const {
        const auto cell = FirstCellInColumn(mGrid, mFrom + delta);
        return cell ? Column{*cell - mFrom, mGrid.TileAt(*cell)} : Column{delta, std::nullopt};
    }

    /// Whether a move into the void is lengthened or shortened to end there instead.
    bool IsRescue(const Column& column) const {
        if (!column.Stands())
            return false;
        if (mOptions.assisted)
            return !column.tile->Has(eType::Ghost);
        return column.tile->Has(eType::Exit) && !StartsSliding();
    }

    bool StartsSliding() const {
        const auto start = mGrid.TileAt(mFrom);
        return start && (start->Has(eType::Ice) || start->Has(eType::DirectionalBumper));
    }

    bool Blocks(const Column& column) const {
        return column.tile && column.tile->blocking && !mOptions.ignoredBlocking;
    }

    Landing HopOnto(const Column& target) const {
        return Blocks(target) || target.Rise() > 1 ? Stay() : LandOn(target);
    }

    Landing JumpOver(const Column& middle, const Column& far) const {
        // A raised middle cell cannot be jumped over: a rise of 1 is climbed, one of 2 refuses the
        // move. A blocking cell below the start does not hinder the jump.
        if (middle.Rise() > 0)
            return HopOnto(middle);
        if (middle.Rise() == 0 && Blocks(middle))
            return Stay();
        return far.Rise() > 0 || Blocks(far) ? LandOn(middle) : LandOn(far);
    }

    Landing LandOn(const Column& column) const {
        return {column.tile ? std::optional(mFrom + column.offset) : std::nullopt, column.offset};
    }

    Landing Exactly(Int3 delta) const { return LandOn({delta, mGrid.TileAt(mFrom + delta)}); }
    Landing Stay() const { return Exactly({}); }

    const MoveGrid& mGrid;
    Int3 mFrom;
    MoveOptions mOptions;
};

}  // namespace

std::optional<Int3> FirstCellInColumn(const MoveGrid& grid, Int3 pos) {
    // The second floor up counts only if the first one stands. From y = 1, cells at 2 and 3 give
    // 3; a lone cell at 3 is ignored and the search goes down.
    if (const Int3 step = pos + ONE_FLOOR; Stands(grid, step))
        return Stands(grid, step + ONE_FLOOR) ? step + ONE_FLOOR : step;
    for (; pos.y > 0; --pos.y)
        if (Stands(grid, pos))
            return pos;
    // A fallen tile is returned here too, so a result does not mean that the cell stands.
    pos.y = 0;
    return grid.TileAt(pos) ? std::optional(pos) : std::nullopt;
}

Landing ResolveMove(const MoveGrid& grid, Int3 from, Int3 delta, MoveOptions options) {
    const Move move(grid, from, options);
    switch (std::abs(delta.x) + std::abs(delta.z)) {
        case 0:
        case 1: return move.Hop(delta);
        case 2: return move.Jump(delta / 2);
        default: return move.Push(delta);
    }
}
