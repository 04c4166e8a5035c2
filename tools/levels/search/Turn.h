#pragma once

#include "level/movement/MoveRule.h"
#include "search/Puzzle.h"

/// One move over the grid, the player's own or one that a cube forces.
struct Stride {
    int from = 0;  ///< Cubes.
    int to = 0;
    GridDirection direction{};
    int cells = 0;
    Frames start = 0;  ///< After the swipe.
    Frames end = 0;
};

/// Follows one swipe until the player is at rest again, under the rules of level/rules and with the game's own move
/// rule. Traps on timers count as safe; the search for a run sees to those.
class Turn : private MoveGrid {
public:
    enum class Fate {
        Refused,
        Rests,
        Wins,
        Dies,
        /// A bounce off a wall, a landing on a boulder, an endless ride or a dead teleporter: no level may allow one.
        Misfires
    };

    explicit Turn(const Puzzle& puzzle) : mPuzzle(puzzle) {}

    Fate Play(Situation before, GridDirection direction, int cells);

    // What the last `Play` came to.
    Situation mAfter;
    std::vector<Stride> mStrides;
    int mCountedMoves = 0;  ///< As the game counts them: a throw is a move, a slide is not.
    int mKindsMet = 0;      ///< `MaskOf` bits.
    Frames mLength = 0;

private:
    struct Request {
        GridDirection direction{};
        int cells = 0;
        bool isAssisted = false;
        bool isSlide = false;
    };

    std::optional<GridTile> TileAt(Int3 pos) const override;
    const Puzzle::Cube& Here() const { return mPuzzle.mCubes[mAfter.cube]; }
    bool IsOn(const Puzzle::Rule& rule) const { return (mAfter.on & rule.bit) != 0; }

    void Move(Request request);
    bool HitsSomethingInFlight(Int3 from, Int3 delta) const;
    void Leave();
    void Enter(int cube, GridDirection going);
    void Meet(const Puzzle::Rule& rule, GridDirection going);
    void Teleport(const Puzzle::Rule& rule);
    void Set(const Puzzle::Rule& rule, bool on);
    void DriveLinks(const Puzzle::Rule& rule, bool on);

    const Puzzle& mPuzzle;
    Fate mFate = Fate::Refused;
    std::optional<Request> mRequest;
    bool mIsInTheAir = false;
    uint64_t mDrivingSwitches = 0;
};
