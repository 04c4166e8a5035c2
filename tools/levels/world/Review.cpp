/*
 * Judges levels by solving them: the checks gather faults as lines of text, and the table prints
 * measures taken from the same kind of solution. The check of several shelves walks them in the
 * order given and holds each level against those before it, so a pair is reported once, under the
 * later path. A region's levels also yield their expected swipes, which are judged together as a
 * curve after the shelf's last level. A LevelFileError from solving becomes a fault in the checks,
 * but in the table it reaches the caller.
 */
#include "world/Review.h"

#include <numeric>

#include <fmt/format.h>

#include "review/Measures.h"
#include "review/Survey.h"

namespace {

// A letter's position is the bit number of its kind in the masks, so a new type needs its letter
// at the same place here.
constexpr std::string_view KIND_LETTERS = "FXGHOESUZWTAYIBRD";  // In the order of eType.

// A capital marks a kind that is also in `unavoidable`. With bits 0 and 2 in `kinds` and only bit
// 2 in `unavoidable` the text is "fG", provided neither is the spawn or the exit, which are left
// out.
std::string LettersOf(int kinds, int unavoidable) {
    using enum Puzzle::eType;
    std::string letters;
    for (size_t type = 0; type < KIND_LETTERS.size(); ++type)
        if (const int kind = 1 << type; kind & kinds & ~MaskOf(Spawn) & ~MaskOf(Exit))
            letters += static_cast<char>(kind & unavoidable ? KIND_LETTERS[type] : std::tolower(KIND_LETTERS[type]));
    return letters;
}

// No value reads "never". Below a million the number is written out, as 999999, and from there on
// in short form, as 1.00e+06, to keep the column narrow.
std::string Swipes(std::optional<double> swipes) {
    constexpr double LONG = 1e6;
    return !swipes ? "never" : *swipes < LONG ? fmt::format("{:.0f}", *swipes) : fmt::format("{:.2e}", *swipes);
}

struct Spread {
    void Add(int value) { values.push_back(value); }

    // Gives least/median/most and sorts the values in place, so they lose the order of the levels.
    // With an even count the median is the upper of the middle two: 4, 1, 3, 2 gives "1/3/4".
    std::string Text() {
        std::ranges::sort(values);
        return values.empty() ? "-" : fmt::format("{}/{}/{}", values.front(), values[values.size() / 2], values.back());
    }

    std::vector<int> values;
};

Faults FaultsOfSolved(const Solution& solution, const LevelData& level, bool willBeTurned) {
    Faults faults = FaultsOfPlay(solution);
    std::ranges::copy(FaultsOfDesign(solution, level), std::back_inserter(faults));
    // Only the view is checked in each orientation; the faults of play and design are taken once,
    // from the level as it is stored.
    for (const LevelData& seen : willBeTurned ? OrientationsOf(level) : std::vector{level})
        std::ranges::copy(FaultsOfView(seen), std::back_inserter(faults));
    return faults;
}

}  // namespace

// A level that throws LevelFileError has that message as its only fault, since without a solution
// there is nothing to judge. Other exceptions pass through.
Faults FaultsOf(const LevelData& level, bool willBeTurned) {
    try {
        return FaultsOfSolved(Solution(level), level, willBeTurned);
    } catch (const LevelFileError& error) {
        return {error.what()};
    }
}

Faults FaultsOf(std::span<const Shelf> shelves) {
    Faults faults;
    // These lists outlive the shelf loop, so that levels of different folders are compared too.
    // The work grows with the square of the number of levels.
    std::vector<std::pair<std::string, Likeness>> earlier;
    std::vector<std::pair<std::string, Likeness>> earlierStories;  // By their footprints.
    std::vector<std::pair<std::string, Likeness>> earlierPooled;   // The arcade's, by their footprints.
    for (const Shelf& shelf : shelves) {
        // The random player's expected swipes, infinite where they are not worked out. A region with a level that
        // cannot be played has no curve to speak of: that level's own fault is the one to mend.
        std::vector<double> efforts;
        bool isPlayable = true;
        for (int index = 0; index < std::ssize(shelf.paths); ++index) {
            const std::string& path = shelf.paths[index];
            const bool isOnTheCurve = index < shelf.regionLevels;
            // Read outside the try: a file that cannot be read ends the whole check instead of
            // becoming a fault of its level.
            const LevelData level = ReadLevel(path);
            Faults levelFaults;
            try {
                const Solution solution(level);
                levelFaults = FaultsOfSolved(solution, level, shelf.IsArcade());
                // Files past the region's own levels have no place in its order and would distort
                // the curve.
                if (isOnTheCurve)
                    efforts.push_back(
                        Measures::ExpectedSwipes(solution.mGraph).value_or(std::numeric_limits<double>::infinity()));
            } catch (const LevelFileError& error) {
                levelFaults = {error.what()};
                isPlayable = false;
            }
            for (const std::string& fault : levelFaults)
                faults.push_back(path + ": " + fault);

            // Likeness is taken from the level's data, not from its solution, so a level that
            // could not be solved is still compared.
            const Likeness likeness(level);
            for (const auto& [otherPath, other] : earlier)
                if (likeness.To(other) >= Likeness::TOO_ALIKE)
                    faults.push_back(path + ": it is too much like " + otherPath);
            // Added only after the comparison, or the level would be found too much like itself.
            earlier.emplace_back(path, likeness);

            // Story levels are compared with story levels, and the arcade's with one another: a pool level may
            // stand where a story level does, since the arcade turns it anyway and draws it among strangers.
            auto& earlierFootprints = shelf.IsArcade() ? earlierPooled : earlierStories;
            const Likeness footprint(level, Likeness::By::Footprint);
            for (const auto& [otherPath, other] : earlierFootprints)
                if (const float shared = footprint.To(other); shared >= Likeness::SAME_FOOTPRINT)
                    faults.push_back(
                        fmt::format("{}: it stands on {:.0f} % of the cubes of {}", path, shared * 100, otherPath));
            earlierFootprints.emplace_back(path, footprint);
        }
        // Here `efforts` has one entry for each of the region's levels, in map order, because no
        // solving failed.
        if (shelf.IsWorldRegion() && isPlayable)
            std::ranges::copy(FaultsOfCurve(shelf.folder, efforts), std::back_inserter(faults));
    }
    return faults;
}

// Each level is solved and its line printed before the next is read, so an error leaves the lines
// before it already printed.
void PrintTable(const Shelf& shelf) {
    constexpr auto LINE = "{:<20}{:>9}{:>10}{:>9}{:>10}{:>22}{:>10}{:>12}{:>8}{:>7}  {:<16}{}\n";
    fmt::print(LINE, "", "moves", "with star", "choices", "dead ends", "random", "expected", "tied", "matter", "cubes",
               "kinds", "shortest run, best run");

    Spread moves, starMoves, choices, deadEnds, tied, random;
    std::vector<double> expectations;  // Infinite for never.
    int kinds = 0;
    double swipes = 0;
    int cappedLevels = 0;
    int special = 0;
    int matter = 0;
    for (const std::string& path : shelf.paths) {
        const Solution solution(ReadLevel(path));
        const Survey survey(solution);
        const int shortest = solution.mShortestRun.CountedMoves();
        const int best = solution.mBestRun.CountedMoves();
        const Measures::RandomPlayer player = Measures::PlayAtRandom(solution.mGraph);
        const std::optional<double> expected = Measures::ExpectedSwipes(solution.mGraph);
        const uint64_t ties = Measures::TiedShortestRuns(solution.mGraph);
        const std::vector<Measures::SpecialCell> cells = Measures::WeighSpecialCells(solution);
        const auto matters = std::ranges::count_if(cells, &Measures::SpecialCell::Matters);
        // A "+" after the random player's mean says that some of its games were capped, so the
        // true mean may be higher. "matter" reads as special cells that matter out of all of them,
        // such as 3/5.
        fmt::print(LINE, path, shortest, best, survey.choices, survey.deadEnds,
                   fmt::format("{:.0f}{}", player.meanSwipes, player.capped ? "+" : ""), Swipes(expected), ties,
                   fmt::format("{}/{}", matters, cells.size()), survey.surfaceCubes,
                   LettersOf(survey.kinds, survey.unavoidableKinds),
                   solution.mShortestRun.Letters() + " " + solution.mBestRun.Letters());
        moves.Add(shortest);
        starMoves.Add(best);
        choices.Add(survey.choices);
        deadEnds.Add(survey.deadEnds);
        // The count of ties is 64 bits wide and is held at the largest int, as a plain cast could
        // turn a huge count into a small or negative one.
        tied.Add(static_cast<int>(std::min<uint64_t>(ties, std::numeric_limits<int>::max())));
        kinds |= survey.kinds;
        swipes += player.meanSwipes;
        random.Add(static_cast<int>(std::lround(player.meanSwipes)));
        // Adds one for a level with any capped game, however many there were.
        cappedLevels += player.capped > 0;
        expectations.push_back(expected.value_or(std::numeric_limits<double>::infinity()));
        special += static_cast<int>(cells.size());
        matter += static_cast<int>(matters);
    }
    // At least 1, so that an empty shelf does not divide by zero below.
    const double levels = std::max<double>(1, std::ssize(shelf.paths));
    const int deadEndTotal = std::accumulate(deadEnds.values.begin(), deadEnds.values.end(), 0);
    std::ranges::sort(expectations);
    // Infinite values sort last, so the median is "never" once they reach the middle: with 4
    // levels, 2 of them infinite, index 2 is infinite. An empty shelf gives 0.
    const auto middle = [&]() -> std::optional<double> {
        const double value = expectations.empty() ? 0 : expectations[expectations.size() / 2];
        return std::isinf(value) ? std::nullopt : std::optional(value);
    };
    // With no kinds passed as unavoidable, the shelf's letters are all small: they tell only which
    // kinds occur in it.
    fmt::print(LINE, shelf.folder, moves.Text(), starMoves.Text(), choices.Text(), deadEnds.Text(), random.Text(),
               Swipes(middle()), tied.Text(), "", "", LettersOf(kinds, 0), "least/median/most, median expected");
    fmt::print(
        "{}: a random player swipes {:.0f} times on average{}, {:.2f} dead ends a level, {} of {} special cells "
        "matter\n\n",
        shelf.folder, swipes / levels,
        cappedLevels ? fmt::format(" or more ({} levels reach the cap)", cappedLevels) : "", deadEndTotal / levels,
        matter, special);
}
