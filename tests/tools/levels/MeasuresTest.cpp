#include <gmock/gmock.h>

#include "review/Faults.h"
#include "review/Measures.h"
#include "support/LevelSketch.h"
#include "world/KnownFaults.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

Measures::RandomPlayer PlayAtRandom(const LevelSketch& sketch, int trials, int cap) {
    const Puzzle puzzle(sketch.mData);
    return Measures::PlayAtRandom(PlayGraph(puzzle), trials, cap);
}

TEST(LevelMeasures, ARandomPlayerWinsAsOftenAsTheOddsSay) {
    // Both swipes to the right win, the six others drown: a win every four swipes.
    const auto oneStep = PlayAtRandom({"S E"}, 20'000, 1'000);
    EXPECT_NEAR(oneStep.meanSwipes, 4, 0.1);
    EXPECT_EQ(oneStep.capped, 0);
    // From the middle cube four swipes drown, two win and two go back: 7.2 swipes, worked out by hand.
    EXPECT_NEAR(PlayAtRandom({"S 0 E"}, 20'000, 1'000).meanSwipes, 7.2, 0.3);

    const auto never = PlayAtRandom({"S . . E"}, 10, 50);
    EXPECT_EQ(never.meanSwipes, 50);
    EXPECT_EQ(never.capped, 10);

    for (const auto& [sketch, expected] : {std::pair<LevelSketch, double>{{"S E"}, 4}, {{"S 0 E"}, 7.2}}) {
        const Puzzle puzzle(sketch.mData);
        EXPECT_NEAR(Measures::ExpectedSwipes(PlayGraph(puzzle)).value_or(0), expected, 1e-6) << sketch.Text();
    }
    const Puzzle lost(LevelSketch({"S . . E"}).mData);
    EXPECT_EQ(Measures::ExpectedSwipes(PlayGraph(lost)), std::nullopt);

    const LevelSketch longer{"k 0 0", "0 . 0", "S 0 E"};
    EXPECT_EQ(PlayAtRandom(longer, 32, 10'000).meanSwipes, PlayAtRandom(longer, 32, 10'000).meanSwipes);
}

TEST(LevelMeasures, CountsTheShortestRunsThatTie) {
    const std::pair<LevelSketch, uint64_t> cases[] = {{{"S 0 0 0 E"}, 1},
                                                      {{"S 0 0 E"}, 2},  // rR and Rr.
                                                      {{"0 E", "S 0"}, 2},
                                                      {{"0 0 E", "0 . 0", "S 0 0"}, 2},
                                                      {{"S . . E"}, 0}};
    for (const auto& [sketch, tied] : cases) {
        const Puzzle puzzle(sketch.mData);
        EXPECT_EQ(Measures::TiedShortestRuns(PlayGraph(puzzle)), tied) << sketch.Text();
    }
}

TEST(LevelMeasures, TellsASpecialCellThatMattersFromDecoration) {
    struct Case {
        LevelSketch sketch;
        Int3 pos;
        bool moves, deadEnds, traps;
    };
    const Case cases[] = {
        // A ghost after a gap must be jumped on purpose: a careless hop drowns.
        {{"S . G E"}, {2, 0, 0}, false, false, true},
        // With nothing to jump, it is plain ground.
        {{"S G E"}, {1, 0, 0}, false, false, false},
        // A boulder on the way is walked around, and keeps the player off a cube with water on two sides.
        {{"0 0 0", "S B E"}, {1, 0, 0}, true, false, true},
        // Ice that nobody reaches.
        {{"S E . . I"}, {4, 0, 0}, false, false, false},
        // Once both have fallen, the way back from the key is gone; hopping onto the key is then a trap.
        {{"k F F S E"}, {1, 0, 0}, false, true, true},
        // Assistance carries the player over the one that has fallen.
        {{"k F S E"}, {1, 0, 0}, false, false, false},
    };
    for (const auto& [sketch, pos, moves, deadEnds, traps] : cases) {
        SCOPED_TRACE(sketch.Text());
        const auto cells = Measures::WeighSpecialCells(Solution(sketch.mData));
        const auto cell = std::ranges::find(cells, pos, &Measures::SpecialCell::pos);
        ASSERT_NE(cell, cells.end());
        EXPECT_EQ(cell->movesChange, moves);
        EXPECT_EQ(cell->deadEndsChange, deadEnds);
        EXPECT_EQ(cell->trapsChange, traps);
        EXPECT_EQ(cell->Matters(), moves || deadEnds || traps);
    }
}

TEST(LevelMeasures, PlaysAnIntendedRunAndSeesWhatAShortestRunSkips) {
    const Puzzle puzzle(LevelSketch({"S 0 0 E"}).mData);
    const auto walk = Measures::PlayIntended(puzzle, "rrr");
    EXPECT_TRUE(walk.wins);
    EXPECT_EQ(walk.cubes, (std::vector{1, 2}));
    EXPECT_EQ(Measures::PlayIntended(puzzle, "rR").cubes, std::vector{1});
    EXPECT_FALSE(Measures::PlayIntended(puzzle, "rl").wins);
    EXPECT_FALSE(Measures::PlayIntended(puzzle, "l").wins);
    EXPECT_FALSE(Measures::PlayIntended(puzzle, "rrrr").wins);
    EXPECT_THROW(Measures::PlayIntended(puzzle, "rx"), LevelFileError);

    const struct {
        LevelSketch sketch;
        const char* run;
        int cubes, skipped;
    } cases[] = {{{"0 0 0", "S . E"}, "urrd", 3, 3},
                 {{"S 0 0 0 E"}, "RR", 1, 0},
                 {{"S 0 0 0 E"}, "rrrr", 3, 2},
                 {{"0 E", "S 0"}, "ur", 1, 1}};  // The tie "ru" skips it.
    for (const auto& [sketch, run, cubes, skipped] : cases) {
        const Puzzle level(sketch.mData);
        const PlayGraph graph(level);
        const auto intended = Measures::PlayIntended(level, run);
        EXPECT_EQ(intended.cubes.size(), cubes) << run;
        EXPECT_EQ(Measures::SkippedByAShortestRun(graph, intended.cubes), skipped) << run;
    }
}

Faults FaultsOfDesign(LevelSketch sketch, const std::string& run) {
    sketch.mData.mIntendedRun = run;
    return FaultsOfDesign(Solution(sketch.mData), sketch.mData);
}

TEST(LevelMeasures, ChecksDecorationAndTheIntendedRun) {
    EXPECT_THAT(FaultsOfDesign({"S . G E"}, "Rr"), IsEmpty());
    EXPECT_THAT(FaultsOfDesign({"S G E"}, "R"), UnorderedElementsAre("(1, 0, 0) Ghost decides nothing"));
    EXPECT_THAT(FaultsOfDesign({"S . G E"}, "RrR"), UnorderedElementsAre("its intended run does not win"));
    EXPECT_THAT(FaultsOfDesign({"0 0 0", "S . E"}, "urrd"),
                UnorderedElementsAre("a shortest run skips 3 of the 3 cubes of its intended run"));
    EXPECT_THAT(FaultsOfDesign({"S 0 E"}, ""), UnorderedElementsAre("it has no intended run"));
    EXPECT_THAT(FaultsOfDesign({"S 0 E"}, "rd"), UnorderedElementsAre("its intended run does not win"));

    // A star beside the way, fetched by a step in and a step back; and one a single move off the way.
    EXPECT_THAT(FaultsOfDesign({". * .", "S 0 E"}, "R"),
                UnorderedElementsAre("its star is fetched by a loop from (1, 0, 0)"));
    EXPECT_THAT(FaultsOfDesign({". * E", "S 0 0"}, "Ru"), UnorderedElementsAre("its star costs a single move"));
    // Where a way on from the star ties with the step back, the star is not fetched by a loop.
    EXPECT_THAT(FaultsOfDesign({". * 0", "S 0 E"}, "R"), IsEmpty());
    // Only runs in the fewest moves count: one that goes round the top without a loop is longer.
    EXPECT_THAT(FaultsOfDesign({"0 0 0 0 0 0 0", "0 . . * . . 0", "0 . . 0 . . 0", "S 0 0 0 0 0 E"}, "RRR"),
                UnorderedElementsAre("its star is fetched by a loop from (3, 0, 0)"));
    // A star that asks for another way to the exit, two moves longer, is its own.
    EXPECT_THAT(FaultsOfDesign({"* 0 0 0 0", "0 . . . 0", "0 . . . E", "S 0 0 0 0"}, "RRu"), IsEmpty());
}

TEST(LevelMeasures, AsksARegionToBreatheAndToEndOnItsHardest) {
    constexpr double NEVER = std::numeric_limits<double>::infinity();
    const struct {
        std::vector<double> efforts;
        std::vector<std::string> faults;
    } cases[] = {
        {{}, {}},
        {{5}, {}},
        // Four rises in a row, a dip, four more: a sawtooth.
        {{1, 2, 3, 4, 5, 3, 6, 7, 8, 9}, {}},
        // Five rises in a row, wherever they lie; a level as hard as the one before is no rise.
        {{1, 2, 3, 4, 5, 6}, {"R: levels 1 to 6 climb without a dip"}},
        {{9, 1, 2, 3, 4, 5, 10}, {"R: levels 2 to 7 climb without a dip"}},
        {{1, 2, 3, 3, 4, 5, 6}, {}},
        // The hardest in the last third: of 6 levels, the 5th or the 6th; of 10, from the 7th; a level that never
        // settles is the hardest.
        {{1, 2, 9, 3, 4, 5}, {"R: its hardest level is 3 of 6, before the last third"}},
        {{1, 2, 3, 1, 9, 2}, {}},
        {{1, 2, 1, 2, 3, 1, 9, 1, 2, 3}, {}},
        {{1, 2, 1, 2, 3, 9, 1, 2, 3, 4}, {"R: its hardest level is 6 of 10, before the last third"}},
        {{1, NEVER, 1, 2, 3, 4}, {"R: its hardest level is 2 of 6, before the last third"}},
        // Of two that tie for the hardest, the last counts.
        {{1, 9, 1, 2, 9, 1}, {}},
    };
    for (const auto& [efforts, faults] : cases)
        EXPECT_EQ(FaultsOfCurve("R", efforts), faults) << testing::PrintToString(efforts);
}

TEST(LevelMeasures, ASearchForAStarRunWithoutALoopThatRunsOutOfSwipesHasNoAnswer) {
    const LevelSketch spur{". * 0", "S 0 E"};
    const Solution solution(spur.mData);
    ASSERT_TRUE(Measures::StartOfAStarLoop(solution));
    EXPECT_EQ(Measures::HasABestRunWithoutAStarLoop(solution), true);
    EXPECT_EQ(Measures::HasABestRunWithoutAStarLoop(solution, 1), std::nullopt);
}

TEST(LevelMeasures, FindsAFootprintUnderOtherCells) {
    const Likeness ring(LevelSketch({"0 0 0 E", "0 . . 0", "S 0 0 0"}).mData, Likeness::By::Footprint);
    // The same cubes mirrored, in a wider grid and with other cells.
    EXPECT_EQ(ring.To(Likeness(LevelSketch({". E I I 0", ". 0 . . G", ". 0 0 F S"}).mData, Likeness::By::Footprint)),
              1);
    EXPECT_LT(ring.To(Likeness(LevelSketch({"0 0 0 E", ". . . .", "S 0 0 0"}).mData, Likeness::By::Footprint)),
              Likeness::SAME_FOOTPRINT);
    EXPECT_LT(ring.To(Likeness(LevelSketch({". E I I 0", ". 0 . . G", ". 0 0 F S"}).mData)), Likeness::TOO_ALIKE);
}

TEST(LevelMeasures, KnownFaultsAreReportedApartAndMendedOnesNamed) {
    const KnownFaults known("# Today's.\nA/01: old\n\nA/02: mended\n");
    const auto whole = known.Sort({"A/01: old", "A/01: new"}, true);
    EXPECT_EQ(whole.fresh, Faults{"A/01: new"});
    EXPECT_EQ(whole.known, Faults{"A/01: old"});
    EXPECT_EQ(whole.mended, Faults{"A/02: mended"});
    EXPECT_THAT(known.Sort({"A/01: old"}, false).mended, IsEmpty());
}

}  // namespace
