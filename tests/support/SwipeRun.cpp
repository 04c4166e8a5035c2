/*
 * Replays a recorded run through real swipes and compares it, move by move, with what the game
 * itself records. The game's own list of moves shows whether a move has begun, so a move that a
 * cube starts is not swiped a second time. The first difference ends the run with a failure that
 * names the move.
 */
#include "support/SwipeRun.h"

#include "level/flow/LevelLoader.h"
#include "level/movement/GridMovementManager.h"
#include "support/LevelPlay.h"

namespace {

constexpr float FRAME = 1.0f / TestGame::FRAME_RATE;
// Two frames at 60 a second are about 0.033 seconds, so a move recorded at 1.5 is swiped from
// about 1.467 on.
constexpr float SWIPE_LEAD = 2 * FRAME;  // From the press to the move.
constexpr float TOLERANCE = 6 * FRAME;   // Well inside a human's margin at a trap.

bool IsAtRest() {
    return !Player::sInstance->gridMoveManager().IsMoving() && Player::sInstance->mCanMove;
}

}  // namespace

testing::AssertionResult SwipeRun(TestGame& game, const MoveCollection::LevelMoves& run, bool onTime) {
    const std::shared_ptr<Level> level = LevelLoader::lastLoadedLevel();
    const auto clock = [&] { return level->GetElapsedTime(false); };
    const auto& made = MoveCollection::GetInstance().mLevelMoves.mMoves;
    for (size_t index = 0; index < run.mMoves.size(); ++index) {
        const MoveCollection::MoveRecord& move = run.mMoves[index];
        const auto hasBegun = [&] { return made.size() > index; };
        // The wait ends either when the game has begun this move itself or when the player is at
        // rest and the time has come. The second check tells the two apart.
        if (game.WaitUntil([&] { return hasBegun() || (IsAtRest() && clock() >= move.mT - SWIPE_LEAD); }) &&
            !hasBegun())
            Swipe(game, move.mD, move.mI == 2);

        if (!hasBegun())
            return testing::AssertionFailure() << "move " << index << " was not made";
        if (std::tie(made[index].mPreviousPos, made[index].mD, made[index].mI) !=
            std::tie(move.mPreviousPos, move.mD, move.mI))
            return testing::AssertionFailure() << "move " << index << " was another";
        // Read just after the move was seen or swiped, so the frames of the swipe count. The limit
        // is 0.1 seconds either way.
        if (onTime && std::abs(clock() - move.mT) > TOLERANCE)
            return testing::AssertionFailure() << "move " << index << " came at " << clock() << ", not " << move.mT;
    }
    if (!game.WaitUntil([&] { return level->mCompleted; }, 1))
        return testing::AssertionFailure() << "the last move did not win";
    return testing::AssertionSuccess();
}
