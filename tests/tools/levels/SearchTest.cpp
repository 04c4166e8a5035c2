/*
 * Runs the solver on one-row sketches whose answers can be worked out by hand. A sketch becomes a
 * Puzzle, the Puzzle a PlayGraph of reachable states, and the shortest run through that graph
 * gives the count of moves. Solution and Survey are tested as well, for their timing and for what
 * they tell about a level.
 */
#include <gmock/gmock.h>

#include "review/Survey.h"
#include "support/LevelSketch.h"

namespace {

using eType = CellPropertyData::eType;

// Stands for an unwinnable sketch, so that one table can hold counts and failures alike.
constexpr int NO_WAY = -1;

int FewestMoves(const LevelSketch& sketch, Pace pace = PERFECT_PACE) {
    const Puzzle puzzle(sketch.mData);
    const PlayGraph graph(puzzle);
    const auto run = Run::Shortest(graph, false, pace);
    return run ? run->CountedMoves() : NO_WAY;
}

TEST(LevelSearch, CountsMovesAsTheGameDoes) {
    // The count is not the number of cells: S 0 0 0 E is four cells long after the start and takes
    // 2. S 1 2 E can be climbed step by step, while S 2 E cannot.
    const std::pair<const char*, int> cases[] = {
        {"S 0 0 0 E", 2},      {"S . . E", NO_WAY},     {"S 2 E", NO_WAY},       {"S 1 2 E", 3},
        {"S B E", NO_WAY},     {"S O . . E", 2},        {"S > . E", 2},          {"S I I I E", 1},
        {"S I I . E", NO_WAY}, {"k . F . S E", NO_WAY}, {"k F F S E", 4},        {"S Wa . . Wa E", 2},
        {"Ua S Da E", 3},      {"S Ha Da E", 2},        {"Ha . S Da E", NO_WAY}, {"S Z+ Z+ E", NO_WAY},
        {"S Ta Z+a Z+a E", 3}, {"S . Ta . 0 D+a E", 5}};
    for (const auto& [row, moves] : cases)
        EXPECT_EQ(FewestMoves({row}), moves) << row;
}

TEST(LevelSearch, AHumanWaitsForTrapsAndCannotOutrunThem) {
    const Solution waits(LevelSketch({"S . X0 . E"}).mData);
    // Swipe times are in frames, so the first swipe has to fall between two and three seconds into
    // the level.
    EXPECT_LT(waits.mBestRun.swipes[0].time, 3 * FRAMES_PER_SECOND);
    EXPECT_GT(waits.mBestRun.swipes[0].time, 2 * FRAMES_PER_SECOND) << "the first opening is too short by then";

    const LevelSketch sprint{"S . X0 . X0 . X0 . E"};
    // The same row is winnable at a perfect pace and not at a human one. Changing the traps from
    // X0 X0 X0 to X0 X1 X2 makes it winnable for a human in the same 4 moves.
    EXPECT_EQ(FewestMoves(sprint), 4);
    EXPECT_EQ(FewestMoves(sprint, HUMAN_PACE), NO_WAY);
    EXPECT_EQ(FewestMoves({"S . X0 . X1 . X2 . E"}, HUMAN_PACE), 4);
    EXPECT_EQ(FewestMoves({"S . X0 . X0 . X0 . X0 . X0 . X0 . E"}), NO_WAY);
}

TEST(LevelSearch, RefusesWhatItCannotFollow) {
    EXPECT_THROW(Puzzle(LevelSketch({"S Ta X0a E"}).mData), LevelFileError);
    const Puzzle puzzle(LevelSketch({"S F F F F F E"}).mData);
    // The second argument limits the graph, and 3 is too little for this row. It has to throw
    // rather than answer from a part of the graph.
    EXPECT_THROW(PlayGraph(puzzle, 3), LevelFileError);
}

TEST(LevelSearch, TellsDeadEndsAndUnavoidableKinds) {
    const Solution solution(LevelSketch({"k F F S G E"}).mData);
    const Survey survey(solution);
    EXPECT_GT(survey.deadEnds, 0);
    // The mask drops all other kinds, so the line says two things: Falling cannot be avoided, and
    // Ghost can.
    EXPECT_EQ(survey.unavoidableKinds & (MaskOf(eType::Falling) | MaskOf(eType::Ghost)), MaskOf(eType::Falling));
}

}  // namespace
