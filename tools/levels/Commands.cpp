/*
 * Carries out the commands of the level tool. The table near the end ties each name to a function,
 * which gets the remaining arguments and returns false for faults or throws when it cannot go on.
 * Build turns sketch books into level files, and Stamp solves the listed levels and writes the
 * results back into them, then into the world and the recorded runs. The other commands only read
 * levels, and print or draw what they find.
 */
#include "Commands.h"

#include <fmt/format.h>

#include "engine/assets/AssetFolder.h"
#include "level/world/WorldDataList.h"
#include "platform/ImageCodec.h"
#include "platform/Platform.h"
#include "search/Solution.h"
#include "sketch/SketchBook.h"
#include "support/TestGame.h"
#include "world/ContactSheet.h"
#include "world/KnownFaults.h"
#include "world/Review.h"
#include "world/WorldFile.h"

namespace {

namespace fs = std::filesystem;

using Arguments = LevelsCommand::Arguments;

// Files is opened on a folder, so the path is split into folder and name. Making it absolute first
// gives a bare name such as "a.json" the current directory as its folder.
std::string ReadFile(const fs::path& file) {
    return Files(fs::absolute(file).parent_path()).ReadText(file.filename().string());
}

/// All of them, unless some are named.
std::vector<Shelf> ChosenShelves(Arguments folders) {
    std::vector<Shelf> shelves = Shelf::All();
    // The names are checked before anything is filtered, so a misspelt folder stops the command
    // instead of being passed over. The result keeps the order of Shelf::All, and a folder named
    // twice still appears once.
    for (const std::string& folder : folders)
        if (std::ranges::count(shelves, folder, &Shelf::folder) == 0)
            throw std::runtime_error("there are no levels in " + folder);
    if (!folders.empty())
        std::erase_if(shelves, [&](const Shelf& shelf) { return std::ranges::count(folders, shelf.folder) == 0; });
    return shelves;
}

bool Report(const Faults& faults) {
    for (const std::string& fault : faults)
        fmt::print("{}\n", fault);
    return faults.empty();
}

bool Build(Arguments bookFiles) {
    WorldFile world;
    for (const std::string& file : bookFiles) {
        const SketchBook book = SketchBook::Parse(ReadFile(file));
        const std::string folder = fs::path(file).stem().string();
        for (size_t page = 0; page < book.pages.size(); ++page)
            WriteLevel(folder + "/" + SketchBook::FileNameOf(page),
                       book.Build(book.pages[page], folder == ARCADE_FOLDER));
        // Removes pages left from a longer book: after a cut from 12 pages to 10, indices 10 and
        // 11 go, and the failed removal of 12 ends the loop.
        for (size_t page = book.pages.size(); RemoveLevel(folder + "/" + SketchBook::FileNameOf(page));)
            ++page;
        world.ListLevels(folder, book);
    }
    world.Save();
    return true;
}

// Solves the level as it stands in its file and writes the figures back to the same path. The time
// to beat is worked out only for a level with a star; any other gets 0.
void StampLevel(const std::string& path) {
    LevelData level = ReadLevel(path);
    const Solution solution(level);
    level.mMinMove = solution.FewestMoves(false);
    level.mHasTimeAttack = solution.mPuzzle.mStars != 0;
    level.mTimeAttackOptimalTime = level.mHasTimeAttack ? solution.SecondsToBeat() : 0;
    WriteLevel(path, level);
}

// Reads the level again, so the run belongs to the file as stamped. The ids come from the world's
// records and go into both the run and its file name; a region without an area gives an empty area
// id.
void WriteBestRun(const LevelDefData& level) {
    MoveCollection::LevelMoves run = Solution(ReadLevel(level.GetLevelNamePath())).mBestRun.Record();
    const RegionDefData& region = *level.mParentRegion;
    run.mAreaId = region.mParentArea ? region.mParentArea->mId : "";
    run.mRegionId = region.mId;
    run.mLevelId = level.mId;
    const std::string name =
        MoveCollection::GetLevelMovesFilename(run.mAreaId, run.mRegionId, run.mLevelId, run.mNbStarsCollected);
    WriteResource("LevelsHint/" + name, run.ToJson());
}

// Goes through all the levels before giving up, so one run names every file that raises a
// LevelFileError. If there is any, the world and the recorded runs stay untouched, though levels
// already stamped keep their new figures.
bool Stamp(Arguments) {
    Faults faults;
    for (const Shelf& shelf : Shelf::All())
        for (const std::string& path : shelf.paths)
            try {
                StampLevel(path);
            } catch (const LevelFileError& error) {
                faults.push_back(path + ": " + error.what());
            }
    if (!Report(faults))
        return false;

    WorldFile world;
    world.CountMedals();
    world.Save();
    // The folder is emptied first because the file names hold the ids and the number of stars; a
    // run whose name has changed would otherwise remain beside the new one.
    fs::remove_all(AssetFolder::Path() / "Resources/LevelsHint");
    for (const RegionDefData& region : WorldDataList::Packaged().mRegionsList)
        std::ranges::for_each(region.mLevels, WriteBestRun);
    return true;
}

bool Check(Arguments folders) {
    // The last argument tells Sort whether all folders were looked at or only some.
    const KnownFaults::Sorted faults = KnownFaults::Listed().Sort(FaultsOf(ChosenShelves(folders)), folders.empty());
    for (const std::string& fault : faults.known)
        fmt::print("known: {}\n", fault);
    for (const std::string& fault : faults.mended)
        fmt::print("mended, to be struck from the known faults: {}\n", fault);
    // Known faults alone pass. A mended one fails the check as a fresh one does, until it is
    // struck from the list. Report stands first so that fresh faults are printed in either case.
    return Report(faults.fresh) && faults.mended.empty();
}

bool Table(Arguments folders) {
    std::ranges::for_each(ChosenShelves(folders), PrintTable);
    return true;
}

bool Solve(Arguments levelFiles) {
    for (const std::string& file : levelFiles) {
        const LevelData level = LevelData::FromJson(ParseLevelJson(ReadFile(file)), false);
        const Solution solution(level);
        fmt::print("{}: {} moves ({}), {} with the star ({}), {} seconds to beat\n", file, solution.FewestMoves(false),
                   solution.mShortestRun.Letters(), solution.FewestMoves(true), solution.mBestRun.Letters(),
                   solution.SecondsToBeat());
        // The result is dropped on purpose of the return below: faults are printed here but do not
        // make the command fail.
        Report(FaultsOf(level, false));
    }
    return true;
}

bool Sheets(Arguments arguments) {
    if (arguments.empty())
        throw std::runtime_error("no folder was named for the pictures");
    // One game draws all the sheets. The first argument is the output folder, so only those after
    // it choose shelves.
    TestGame game({.size = CONTACT_PICTURE});
    Files pictures(fs::absolute(arguments.front()));
    for (const Shelf& shelf : ChosenShelves(arguments.subspan(1)))
        pictures.WriteText(shelf.folder + ".png", ImageCodec::EncodePng(DrawContactSheet(game, shelf)).value());
    return true;
}

constexpr LevelsCommand COMMANDS[] = {
    {"build", "BOOK...", "writes the level files of each sketch book, and lists them in the world", Build},
    {"stamp", "", "writes every level's fewest moves, time to beat and best run, and the world's totals", Stamp},
    {"check", "[FOLDER...]", "names what is wrong with the levels; the status is 1 if anything is that is not known",
     Check},
    {"table", "[FOLDER...]", "prints the levels' figures; a capital marks a kind that no winning run avoids", Table},
    {"solve", "FILE...", "prints the runs and the faults of level files from anywhere", Solve},
    {"sheets", "OUT [FOLDER...]", "draws a contact sheet for each folder of levels into OUT", Sheets},
};

}  // namespace

std::span<const LevelsCommand> LevelsCommand::All() {
    return COMMANDS;
}
