/*
 * Finds what is wrong with a level and puts it in words, one string for each fault, so an empty
 * list means that nothing was found. The view is judged from the level data through LevelView,
 * while play and design are judged from a Solution the caller has already worked out. The curve
 * looks at a whole region's efforts in order. Likeness stands apart: it turns a level into sorted
 * numbers for each orientation, so that two levels can be compared by counting shared numbers.
 */
#include "review/Faults.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/EnumNames.h"
#include "review/LevelView.h"
#include "review/Measures.h"
#include "review/Survey.h"

namespace {

using eType = Puzzle::eType;

constexpr float SMALLEST_CUBE = 0.14f;  // Of the screen's width.
constexpr float PLAIN_IN_SIGHT = 0.5f;
constexpr float GADGET_IN_SIGHT = 0.68f;
constexpr int SEEN_FROM_A_CORNER =
    MaskOf(eType::Blocking) | MaskOf(eType::Falling) | MaskOf(eType::Ice) | MaskOf(eType::Ghost);
// One decoy is allowed for every four surface cubes: 20 cubes may have 5, and a sixth is reported.
constexpr int CUBES_PER_DECOY = 4;
constexpr int LEAST_MOVES_FOR_A_STAR = 2;  // Beyond the fewest, for a star that asks something of its own.

// A mark is a cube's kinds, floor, z and x, as the digits of one number.
constexpr int PLACES_PER_AXIS = 24;
constexpr int FLOORS = 4;

std::string Text(Int3 pos) {
    return fmt::format("({}, {}, {})", pos.x, pos.y, pos.z);
}

// Each name brings its own leading space, so callers append the result directly, and a mask of 0
// adds nothing.
std::string NamesOf(int kinds) {
    std::string names;
    for (int type = 0; type < static_cast<int>(eType::COUNT); ++type)
        if (kinds & MaskOf(static_cast<eType>(type)))
            names += fmt::format(" {}", EnumName(static_cast<eType>(type)));
    return names;
}

// The second list must be sorted, as the search is binary. The nudge moves all marks of the first
// by the same step.
int CountShared(const std::vector<int>& first, const std::vector<int>& second, int nudge) {
    return static_cast<int>(
        std::ranges::count_if(first, [&](int mark) { return std::ranges::binary_search(second, mark + nudge); }));
}

}  // namespace

Faults FaultsOfView(const LevelData& level) {
    Faults faults;
    const LevelView view(level);
    if (view.CubeWidth() < SMALLEST_CUBE)
        faults.push_back("it is so wide that its cubes are hard to read");
    // Both records are dereferenced here, so the level must have a spawn and an exit.
    if (level.mSpawn->mPos.y != 0 || level.mExit->mPos.y != 0)
        faults.push_back("it starts or ends above the bottom floor, which would shift it against the water");

    const Puzzle puzzle(level);
    for (const Puzzle::Cube& cube : puzzle.mCubes) {
        if (puzzle.IsCovered(cube))
            continue;
        if (!view.ShowsCube(cube.pos))
            faults.push_back(Text(cube.pos) + " is off the screen or under the HUD");
        // A cube is plain if it has no kinds beyond those listed and carries no pickup. The view
        // samples 16 points, so a plain cube needs 8 in sight (0.5) and any other 11 (0.6875, as
        // 10 give only 0.625).
        const bool isPlain = (cube.kinds & ~SEEN_FROM_A_CORNER) == 0 && cube.pickups == 0;
        if (view.ShareInSight(cube.pos) < (isPlain ? PLAIN_IN_SIGHT : GADGET_IN_SIGHT))
            faults.push_back(Text(cube.pos) + " is hidden");
    }
    return faults;
}

Faults FaultsOfPlay(const Solution& solution) {
    Faults faults;
    if (const auto from = solution.mGraph.mMisfireFrom)
        faults.push_back("a swipe from " + Text(*from) + " misfires");

    const int shortest = solution.mShortestRun.CountedMoves();
    const int best = solution.mBestRun.CountedMoves();
    // When the fewest moves are below those of the solver's own run, say 5 against 6, there is a
    // shorter way that this run does not take.
    if (solution.FewestMoves(false) < shortest || solution.FewestMoves(true) < best)
        faults.push_back("its shortest way is too fast for a human");

    const Survey survey(solution);
    if (survey.idleKinds != 0)
        faults.push_back("the shortest run does without" + NamesOf(survey.idleKinds));
    for (const Int3 pos : survey.filler)
        faults.push_back(Text(pos) + " is filler");
    if (std::ssize(survey.decoys) * CUBES_PER_DECOY > survey.surfaceCubes)
        faults.push_back("too many of its cubes are decoys");
    return faults;
}

Faults FaultsOfDesign(const Solution& solution, const LevelData& level) {
    Faults faults;
    for (const Measures::SpecialCell& cell : Measures::WeighSpecialCells(solution))
        if (!cell.Matters())
            faults.push_back(fmt::format("{}{} decides nothing", Text(cell.pos), NamesOf(cell.kinds)));

    if (solution.mPuzzle.mStars != 0) {
        const int starMoves = solution.mBestRun.CountedMoves() - solution.mShortestRun.CountedMoves();
        if (starMoves == 0)
            faults.push_back("its star is on the way");
        else if (starMoves < LEAST_MOVES_FOR_A_STAR)
            faults.push_back("its star costs a single move");
        if (const auto loop = Measures::StartOfAStarLoop(solution)) {
            // There are three answers: empty when the search gave up, false when each best run has
            // a loop, and true when one does without, which is no fault.
            const std::optional<bool> wayOn = Measures::HasABestRunWithoutAStarLoop(solution);
            if (!wayOn)
                faults.push_back("the search for a run to its star without a loop gave up");
            else if (!*wayOn)
                faults.push_back("its star is fetched by a loop from " + Text(*loop));
        }
    }

    // The remaining checks need a winning intended run, so both early returns leave them out but
    // keep the faults already found.
    if (level.mIntendedRun.empty()) {
        faults.push_back("it has no intended run");
        return faults;
    }
    const Measures::IntendedRun intended = Measures::PlayIntended(solution.mPuzzle, level.mIntendedRun);
    if (!intended.wins) {
        faults.push_back("its intended run does not win");
        return faults;
    }
    const int skipped = Measures::SkippedByAShortestRun(solution.mGraph, intended.cubes);
    // Only more than half counts: 7 of 13 skipped is reported, 6 of 12 is not.
    if (skipped * 2 > std::ssize(intended.cubes))
        faults.push_back(
            fmt::format("a shortest run skips {} of the {} cubes of its intended run", skipped, intended.cubes.size()));
    return faults;
}

Faults FaultsOfCurve(std::string_view region, const std::vector<double>& efforts) {
    Faults faults;
    const int levels = static_cast<int>(efforts.size());
    // `first` is the index where the current climb began. An equal effort ends a climb too, and so
    // do two infinite ones in a row. For six rising levels the loop reaches the end with 6 - 1 - 0
    // = 5 rises and reports levels 1 to 6. Testing for the end first keeps efforts[level] in
    // range.
    for (int first = 0, level = 1; level <= levels; ++level)
        if (level == levels || efforts[level] <= efforts[level - 1]) {
            if (level - 1 - first > MOST_RISES_IN_A_ROW)
                faults.push_back(fmt::format("{}: levels {} to {} climb without a dip", region, first + 1, level));
            first = level;
        }
    if (levels > 0) {
        // The last of the hardest, should two tie.
        const auto reversed = efforts | std::views::reverse;
        // Searching backwards finds the last of equal maxima. For efforts 1, 5, 5, 2 it stops one
        // step from the end, which gives level 4 - 1 = 3.
        const int hardest = levels - static_cast<int>(std::ranges::max_element(reversed) - reversed.begin());
        // The third is rounded up: of 10 levels it has 4 and starts at level 7.
        const int firstOfLastThird = levels - (levels + 2) / 3 + 1;
        if (hardest < firstOfLastThird)
            faults.push_back(fmt::format("{}: its hardest level is {} of {}, before the last third", region, hardest,
                                         levels));
    }
    return faults;
}

std::vector<LevelData> OrientationsOf(const LevelData& level) {
    constexpr int TURNS = 4;
    std::vector<LevelData> orientations;
    // Copies of a level share their records, so each goes through a file.
    LevelData turned = LevelData::FromJson(level.ToJson(), false);
    // Four turns bring the level back to where it began, so the mirroring starts from the unturned
    // level. The first result is the level as given, which Likeness::To relies on.
    for (int side = 0; side < 2; ++side, turned.MirrorX())
        for (int turn = 0; turn < TURNS; ++turn, turned.Rotate(true))
            orientations.push_back(LevelData::FromJson(turned.ToJson(), false));
    return orientations;
}

Likeness::Likeness(const LevelData& level, By by) {
    for (const LevelData& turned : OrientationsOf(level)) {
        Marks& marks = mOrientations.emplace_back();
        Int3 corner{};
        if (by == By::Footprint && !turned.Cells().empty()) {
            corner = turned.Cells().front().mPos;
            for (const CellData& cell : turned.Cells())
                corner = glm::min(corner, cell.mPos);
            // Only x and z move into the corner; the floor still counts.
            corner.y = 0;
        }
        for (const CellData& cell : turned.Cells()) {
            const Int3 pos = cell.mPos - corner;
            const int layer = (by == By::Kinds ? cell.GetPrefabName() : 0) * FLOORS + pos.y;
            // A footprint cube at (3, 1, 2) becomes (1 * 24 + 2) * 24 + 3 = 627. Numbers stay
            // distinct only while x and z lie within 0 to 23 and y within 0 to 3, so larger levels
            // need larger constants.
            marks.push_back((layer * PLACES_PER_AXIS + pos.z) * PLACES_PER_AXIS + pos.x);
        }
        std::ranges::sort(marks);
    }
}

float Likeness::To(const Likeness& other) const {
    // One orientation of the other level is enough, since ours go through all eight.
    const Marks& theirs = other.mOrientations.front();
    int most = 0;
    for (const Marks& ours : mOrientations)
        for (const int z : {-1, 0, 1})
            for (const int x : {-1, 0, 1})
                most = std::max(most, CountShared(ours, theirs, z * PLACES_PER_AXIS + x));
    // Dividing by the larger count keeps a small level inside a big one from looking alike: 10
    // shared cubes out of 10 and 40 give 0.25.
    return static_cast<float>(most) / static_cast<float>(std::max(mOrientations.front().size(), theirs.size()));
}
