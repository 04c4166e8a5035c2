/*
 * Opens a level of the packaged world, or a sketch in its place, and plays it by following the
 * path pointer. EnterWorldLevel writes its files and sets the level to load before it loads the
 * scene; FollowPointer and KeepAsBestRun then work on the level that is running. Require turns an
 * unmet condition into an exception that fails the test with its reason.
 */
#include "support/WorldLevels.h"

#include "level/grid/Level.h"
#include "level/hints/LevelHelperManager.h"
#include "level/hints/MoveCollection.h"
#include "level/movement/GridMovementManager.h"
#include "level/player/Player.h"
#include "level/world/WorldDataList.h"
#include "support/LevelPlay.h"

namespace {

constexpr int MOST_MOVES = 100;
constexpr double TIME_TO_SETTLE = 0.1;  // Seconds.

void Require(bool condition, const char* otherwise) {
    if (!condition)
        throw std::runtime_error(otherwise);
}

bool CanBeSteered() {
    const GridMovementManager& mover = Player::sInstance->gridMoveManager();
    return LevelManager::instance()->TakesInput() && Player::sInstance->mCanMove && !mover.IsMoving();
}

}  // namespace

void EnterWorldLevel(TestGame& game, std::string_view regionId, int number, const std::vector<std::string>& rows) {
    RegionDefData* region = WorldDataList::Packaged().GetRegionDefinition(regionId);
    // Checked before the subtraction below, so number 1 gives index 0 and the last level is still
    // in range.
    Require(region && number >= 1 && number <= std::ssize(region->mLevels), "there is no such level");
    LevelDefData& level = region->mLevels[number - 1];
    if (!rows.empty()) {
        LevelSketch sketch(rows);
        // The sketch and the world's own record get the same time to beat. The record is changed
        // in place, not in a copy.
        sketch.mData.mTimeAttackOptimalTime = level.mTimeAttackOptimalTime = SKETCH_TIME_TO_BEAT;
        // A yes or no stored as a count: 1 if some row holds a star, else 0.
        level.mNbCollectibles =
            std::ranges::any_of(rows, [](const std::string& row) { return row.find('*') != row.npos; });
        // Has to be written before the scene loads, under the name of the level it replaces.
        game.WriteAsset("Resources/LevelsDatas/" + level.GetLevelNamePath() + ".json", sketch.Text());
    }
    LevelManager::mLevelToLoad = &level;
    game.LoadScene("Levels");
    Require(game.WaitUntil(CanBeSteered), "the level takes no input");
}

void KeepAsBestRun(TestGame& game) {
    const MoveCollection::LevelMoves& run = MoveCollection::GetInstance().mLevelMoves;
    const LevelDefData* level = LevelManager::currentLevelDefData();
    Require(level, "there is no level of the world");
    // The name is made from the run's own ids and the level's number of collectibles.
    game.WriteAsset("Resources/LevelsHint/" + MoveCollection::GetLevelMovesFilename(
                                                  run.mAreaId, run.mRegionId, run.mLevelId, level->mNbCollectibles),
                    run.ToJson());
}

void FollowPointer(TestGame& game) {
    const auto level = LevelManager::ReadyLevel();
    Require(level && LevelHelperManager::sInstance, "there is no level");
    // The limit ends a run in which the pointer goes round in circles.
    for (int moves = 0; moves < MOST_MOVES; ++moves) {
        // Winning is waited for as well, since a won level may not take input again.
        Require(game.WaitUntil([&] { return level->mCompleted || CanBeSteered(); }), "the player cannot be steered");
        if (level->mCompleted)
            return;
        const std::optional<Int3> marked = LevelHelperManager::sInstance->MarkedCell();
        Require(marked && level->GetCell(*marked), "the pointer marks no cell");
        // Drops the height, so that a cell on another storey is still reached by a flat direction.
        const Int3 way = (*marked - Player::sInstance->GetCurPos()) * Int3(1, 0, 1);
        const GridDirection direction = DirectionOf(glm::sign(way));
        Require(direction != GridDirection::none, "no swipe leads to the pointer");
        // A cell 2 away, or further, gets the long swipe, and one next to the player the short
        // one. What is left of a longer way is done in the next round.
        Swipe(game, direction, std::abs(way.x + way.z) > 1);
        // Lets the last move and the pointer settle before the next cell is read.
        game.Wait(TIME_TO_SETTLE);
    }
    Require(false, "the pointer leads nowhere");
}
