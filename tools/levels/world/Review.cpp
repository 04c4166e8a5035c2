#include "world/Review.h"

#include <fmt/format.h>

#include "review/Survey.h"

namespace {

constexpr std::string_view KIND_LETTERS = "FXGHOESUZWTAYIBRD";  // In the order of eType.

std::string LettersOf(int kinds, int unavoidable) {
    using enum Puzzle::eType;
    std::string letters;
    for (size_t type = 0; type < KIND_LETTERS.size(); ++type)
        if (const int kind = 1 << type; kind & kinds & ~MaskOf(Spawn) & ~MaskOf(Exit))
            letters += static_cast<char>(kind & unavoidable ? KIND_LETTERS[type] : std::tolower(KIND_LETTERS[type]));
    return letters;
}

struct Spread {
    void Add(int value) { values.push_back(value); }

    std::string Text() {
        std::ranges::sort(values);
        return values.empty() ? "-" : fmt::format("{}/{}/{}", values.front(), values[values.size() / 2], values.back());
    }

    std::vector<int> values;
};

}  // namespace

Faults FaultsOf(const LevelData& level, bool willBeTurned) {
    try {
        Faults faults = FaultsOfPlay(Solution(level));
        for (const LevelData& seen : willBeTurned ? OrientationsOf(level) : std::vector{level})
            std::ranges::copy(FaultsOfView(seen), std::back_inserter(faults));
        return faults;
    } catch (const LevelFileError& error) {
        return {error.what()};
    }
}

Faults FaultsOf(std::span<const Shelf> shelves) {
    Faults faults;
    std::vector<std::pair<std::string, Likeness>> earlier;
    for (const Shelf& shelf : shelves)
        for (const std::string& path : shelf.paths) {
            const LevelData level = ReadLevel(path);
            for (const std::string& fault : FaultsOf(level, shelf.IsArcade()))
                faults.push_back(path + ": " + fault);

            const Likeness likeness(level);
            for (const auto& [otherPath, other] : earlier)
                if (likeness.To(other) >= Likeness::TOO_ALIKE)
                    faults.push_back(path + ": it is too much like " + otherPath);
            earlier.emplace_back(path, likeness);
        }
    return faults;
}

void PrintTable(const Shelf& shelf) {
    constexpr auto LINE = "{:<20}{:>9}{:>10}{:>9}{:>10}{:>7}  {:<16}{}\n";
    fmt::print(LINE, "", "moves", "with star", "choices", "dead ends", "cubes", "kinds", "shortest run, best run");

    Spread moves, starMoves, choices, deadEnds;
    int kinds = 0;
    for (const std::string& path : shelf.paths) {
        const Solution solution(ReadLevel(path));
        const Survey survey(solution);
        const int shortest = solution.mShortestRun.CountedMoves();
        const int best = solution.mBestRun.CountedMoves();
        fmt::print(LINE, path, shortest, best, survey.choices, survey.deadEnds, survey.surfaceCubes,
                   LettersOf(survey.kinds, survey.unavoidableKinds),
                   solution.mShortestRun.Letters() + " " + solution.mBestRun.Letters());
        moves.Add(shortest);
        starMoves.Add(best);
        choices.Add(survey.choices);
        deadEnds.Add(survey.deadEnds);
        kinds |= survey.kinds;
    }
    fmt::print(LINE, shelf.folder, moves.Text(), starMoves.Text(), choices.Text(), deadEnds.Text(), "",
               LettersOf(kinds, 0), "least/median/most\n");
}
