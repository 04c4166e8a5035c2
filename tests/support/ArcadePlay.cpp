/*
 * Plays a level by searching again before each swipe. Whenever the level takes input, it picks a
 * goal, runs a breadth-first search from the player's cell and swipes just the first move of the
 * way it finds. No plan is kept between swipes, so each choice rests on where the player really
 * stands.
 */
#include "support/ArcadePlay.h"

#include <deque>
#include <set>

#include "level/flow/LevelManager.h"
#include "level/grid/Collectible.h"
#include "level/grid/Level.h"
#include "level/movement/GridMovementManager.h"
#include "level/player/Player.h"
#include "support/LevelPlay.h"

namespace {

struct Move {
    GridDirection direction;
    int cells;
};

Int3 NextGoal(const Level& level) {
    // Keys are taken in list order, not by distance; the exit becomes the goal once none is left
    // to catch.
    for (const Collectible* key : level.mCollectibles)
        if (!key->catched())
            return key->mPos;
    return level.GetExit()->pos();
}

/// The first move of a shortest way there.
Move MoveToward(const Level& level, Int3 goal) {
    std::deque<std::pair<Int3, std::optional<Move>>> open{{Player::sInstance->GetCurPos(), {}}};
    std::set<int> seen;
    for (; !open.empty(); open.pop_front()) {
        const auto [from, first] = open.front();
        for (const GridDirection direction : GRID_DIRECTIONS) {
            for (const int cells : {1, 2}) {
                const Int3 step = StepOf(direction) * cells;
                const Cell* cell = level.GetReachableCell(from, step, true, false).mCell;
                // A cell is marked when first met, which in breadth-first order is by a way with
                // the fewest moves.
                if (!cell || !cell->exist() || !seen.insert(level.GetCellId(cell->pos())).second)
                    continue;
                // The start carries no first move, so its neighbours take their own and later
                // cells inherit it.
                const Move move = first.value_or(Move{direction, cells});
                if (cell->pos() == goal)
                    return move;
                open.emplace_back(cell->pos(), move);
            }
        }
    }
    throw std::runtime_error("there is no plain way through this level");
}

bool IsReadyToMove() {
    return LevelManager::instance()->TakesInput() && !Player::sInstance->gridMoveManager().IsMoving();
}

}  // namespace

void SolveArcadeLevel(TestGame& game) {
    const std::shared_ptr<Level> level = LevelManager::currentLevel();
    while (level && game.WaitUntil([&] { return level->mCompleted || IsReadyToMove(); })) {
        if (level->mCompleted)
            return;
        const Move move = MoveToward(*level, NextGoal(*level));
        Swipe(game, move.direction, move.cells == 2);
    }
    throw std::runtime_error("there is no level that takes input");
}
