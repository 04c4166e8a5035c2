/*
 * Checks ResolveMove on one-row levels without a running game. SketchGrid turns a row of text into
 * the tiles that the rule asks for, and Check resolves a move along x from the spawn and compares
 * the landing. The tables go from single hops over jumps and assistance to pushes of three cells
 * or more. A digit in a sketch is a height, and a landing without a cell ends in the air.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "level/movement/MoveRule.h"
#include "support/LevelSketch.h"

namespace {

using eType = CellPropertyData::eType;

/// A sketch as the move rule sees it. A falling platform that starts on has fallen.
class SketchGrid final : public MoveGrid {
public:
    // The sketch goes through its JSON form, so the cells are read the way a level's data is.
    explicit SketchGrid(const char* row) : mLevel(LevelData::FromJson(LevelSketch({row}).mData.ToJson(), true)) {}

    std::optional<GridTile> TileAt(Int3 pos) const override {
        for (const CellData& cell : mLevel.Cells())
            if (cell.mPos == pos) {
                // A falling platform keeps its tile after it has fallen. It merely no longer
                // stands, which the rule has to tell apart from a place without a tile.
                const auto* falling = cell.GetProperty<CellPropertyFallingData>();
                return GridTile{.stands = !falling || !falling->mStartActivated,
                                .blocking = cell.GetProperty<CellPropertyBlockingData>() != nullptr,
                                .properties = cell.GetPrefabName()};
            }
        return std::nullopt;
    }

    LevelData mLevel;
};

constexpr MoveOptions PLAIN{}, ASSISTED{.assisted = true}, THROUGH{.ignoredBlocking = true};
constexpr bool ON_CELL = true, IN_THE_AIR = false;

struct Case {
    const char* row;
    int cells;
    MoveOptions options;
    int across, up;
    bool endsOnCell = ON_CELL;
};

void Check(std::initializer_list<Case> cases) {
    for (const auto& [row, cells, options, across, up, endsOnCell] : cases) {
        SCOPED_TRACE(testing::Message() << '"' << row << "\", " << cells << (options.assisted ? " assisted" : ""));
        const SketchGrid grid(row);
        const Int3 start = grid.mLevel.mSpawn->mPos;
        const Landing landing = ResolveMove(grid, start, {cells, 0, 0}, options);
        EXPECT_EQ(landing.delta, Int3(across, up, 0));
        // The cell has to be exactly where the delta leads, or absent if the move ends in the air.
        EXPECT_EQ(landing.cell, endsOnCell ? std::optional(start + landing.delta) : std::nullopt);
    }
}

}  // namespace

TEST(MoveRule, HopsClimbOneFloorAndDropAny) {
    // Climbing stops at one floor, so "S 2" goes nowhere, while "3S 0" drops three. From height 2
    // the fallen platform at height 1 does not hold the player, who ends at height 0. A blocking
    // cell also stops a hop from one floor above it.
    Check({{"S 0", 1, PLAIN, 1, 0},
           {"S 1 3", 1, PLAIN, 1, 1},
           {"S 2", 1, PLAIN, 0, 0},
           {"3S 0", 1, PLAIN, 1, -3},
           {"2S 1F+", 1, PLAIN, 1, -2},
           {"S .", 1, PLAIN, 1, 0, IN_THE_AIR},
           {"1S F+", 1, PLAIN, 1, -1},
           {"S B", 1, PLAIN, 0, 0},
           {"1S B", 1, PLAIN, 0, 0},
           {"S B", 1, THROUGH, 1, 0}});
}

TEST(MoveRule, JumpsStopAtWhatIsInTheWay) {
    // Unlike a hop, a jump cannot climb at its far end: "S 0 1" ends on the middle cell. A step in
    // the middle catches it, as in "S 1 0", and a higher wall stops it at once. From one floor up,
    // "1S B 1" clears the blocking cell.
    Check({{"S 0 0", 2, PLAIN, 2, 0},
           {"S . 0", 2, PLAIN, 2, 0},
           {"2S . 0", 2, PLAIN, 2, -2},
           {"S 1 0", 2, PLAIN, 1, 1},
           {"S 2 0", 2, PLAIN, 0, 0},
           {"S 1B 0", 2, PLAIN, 0, 0},
           {"S 0 1", 2, PLAIN, 1, 0},
           {"1S 0 2", 2, PLAIN, 1, -1},
           {"S . 1", 2, PLAIN, 1, 0, IN_THE_AIR},
           {"S 0 .", 2, PLAIN, 2, 0, IN_THE_AIR},
           {"S B 0", 2, PLAIN, 0, 0},
           {"1S B 1", 2, PLAIN, 2, 0},
           {"S 0 B", 2, PLAIN, 1, 0},
           {"S . B", 2, PLAIN, 1, 0, IN_THE_AIR},
           {"S B B", 2, THROUGH, 2, 0}});
}

TEST(MoveRule, AssistanceKeepsOutOfTheWaterButNeverGivesAGhostAway) {
    // Help stretches a hop over a gap or shortens a jump that would miss, but only onto ground of
    // the same height here. Next to G the move ends in the air as if unassisted, since any
    // correction would tell the player that something is there.
    Check({{"S . 0", 1, ASSISTED, 2, 0},
           {"S F+ 0", 1, ASSISTED, 2, 0},
           {"S . G", 1, ASSISTED, 1, 0, IN_THE_AIR},
           {"S . 1", 1, ASSISTED, 1, 0, IN_THE_AIR},
           {"S 0 .", 2, ASSISTED, 1, 0},
           {"S 0 F+", 2, ASSISTED, 1, 0},
           {"S G .", 2, ASSISTED, 2, 0, IN_THE_AIR}});
}

TEST(MoveRule, OnlyTheExitCatchesAnUnassistedMoveAndNotFromASlide) {
    Check({{"S . 0", 1, PLAIN, 1, 0, IN_THE_AIR},
           {"S . E", 1, PLAIN, 2, 0},
           {"S E .", 2, PLAIN, 1, 0},
           {"SI . E", 1, PLAIN, 1, 0, IN_THE_AIR},
           {"S> E .", 2, PLAIN, 2, 0, IN_THE_AIR}});
}

TEST(MoveRule, PushesLookOnlyAtTheirTarget) {
    // From three cells on, blocking cells no longer count, not even on the target. The target's
    // height is followed up one floor or down, while "S . . 2" keeps the height it had. Assistance
    // does not apply either.
    Check({{"S B . B", 3, PLAIN, 3, 0},
           {"S . . 1", 3, PLAIN, 3, 1},
           {"2S . . . 0", 4, PLAIN, 4, -2},
           {"S . . 2", 3, PLAIN, 3, 0},
           {"S 0 0 . 0", 3, ASSISTED, 3, 0, IN_THE_AIR}});
}
