/*
 * Records the moves of the current try and keeps good runs as JSON files that hints are read from.
 * StartLevel opens a run and loads the one to beat, Move appends to it, and SetLevelCompleted
 * closes it and writes it if it wins. StartLevel has to come first, as it sets the clock and the
 * ids that the other two rely on. Loading and storing build the same file name from the ids and
 * the star count, so a change to the name's form loses the runs already stored.
 */
#include "level/hints/MoveCollection.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Time.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "level/world/AreaDefData.h"
#include "level/world/LevelDefData.h"
#include "level/world/RegionDefData.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

constexpr std::string_view EXTENSION = ".json";

/// The ids come from a save, which anyone can have written.
bool IsPlainFileName(std::string_view name) {
    // Compares unsigned bytes, so the bytes of accented letters, 128 and up, are not taken for
    // control characters.
    return std::ranges::none_of(name, [](unsigned char each) { return each < ' ' || each == '/' || each == '\\'; });
}

MoveCollection::LevelMoves EmptyRunOf(const LevelDefData& level) {
    // A level without a region, or a region without an area, gets an empty id instead of a null
    // dereference.
    const RegionDefData* region = level.mParentRegion;
    const AreaDefData* area = region ? region->mParentArea : nullptr;
    return {.mAreaId = area ? area->mId : "", .mRegionId = region ? region->mId : "", .mLevelId = level.mId};
}

void StoreRun(const MoveCollection::LevelMoves& run) {
    // The star count is part of the name, so it must be set in the run before this call.
    const std::string name =
        MoveCollection::GetLevelMovesFilename(run.mAreaId, run.mRegionId, run.mLevelId, run.mNbStarsCollected);
    if (!IsPlainFileName(name))
        throw FileError(name + " is not a file name");
    Files& files = ThePlatform().files;
    const std::string path = MoveCollection::GetLevelMovesLocalPath() + name;
    // Overwriting a read-only file would fail, so an existing one is made writable first.
    if (files.Exists(path))
        files.MakeWritable(path);
    files.WriteText(path, run.ToJson());
}

}  // namespace

MoveCollection& MoveCollection::GetInstance() {
    static MoveCollection sInstance;
    return sInstance;
}

void MoveCollection::StartLevel() {
    // Cleared ahead of the early return, so the last try's moves are gone even when no level is
    // ready.
    mLevelMoves.mMoves.clear();
    const LevelDefData* definition = LevelManager::currentLevelDefData();
    const std::shared_ptr<Level> level = LevelManager::currentLevel();
    if (!definition || !level || !level->GetSpawn())
        return;

    mLevelMoves = EmptyRunOf(*definition);
    mLevelMoves.mSpawnPos = level->GetSpawn()->pos();
    // Looked up by the level's own number of collectibles: a level that has one is compared with
    // its starred run.
    mLevelMovesLoaded = LoadMovesCollectionFile(mLevelMoves.mAreaId, mLevelMoves.mRegionId, mLevelMoves.mLevelId,
                                                definition->mNbCollectibles);
    mLevelStartTime = Time::Now();
}

void MoveCollection::Move(Int3 startingPos, GridDirection direction, int increment) {
    mLevelMoves.mMoves.push_back({Time::Since(mLevelStartTime), direction, increment, startingPos});
}

void MoveCollection::SetLevelCompleted(int nbStarsCollected) {
    mLevelMoves.mLevelDuration = Time::Since(mLevelStartTime);
    // Set before the comparison, which ranks by stars, and before StoreRun, which names the file
    // by them.
    mLevelMoves.mNbStarsCollected = nbStarsCollected;
    // With nothing loaded there is nothing to beat, and the run is stored as it is.
    if (mLevelMovesLoaded && !mLevelMoves.IsBetterThan(*mLevelMovesLoaded))
        return;
    // A failed write costs only the stored run: it is logged and play goes on.
    try {
        StoreRun(mLevelMoves);
    } catch (const FileError& error) {
        Log::Error("could not saved move collection: {}", error.what());
    }
}

bool MoveCollection::IsHintAvailable(const LevelDefData& levelDefData) {
    const LevelMoves run = EmptyRunOf(levelDefData);
    // Reads and parses the whole file, so a text that is no run counts as no hint.
    return LoadMovesCollectionFile(run.mAreaId, run.mRegionId, run.mLevelId, levelDefData.mNbCollectibles).has_value();
}

std::string MoveCollection::GetLevelMovesFilename(std::string_view areaId, std::string_view regionId,
                                                  std::string_view levelId, int nbStarsCollected) {
    // Ids a, b and c give a_b_c.json without stars and a_b_c_s.json with one or more.
    return fmt::format("{}_{}_{}{}{}", areaId, regionId, levelId, nbStarsCollected > 0 ? "_s" : "", EXTENSION);
}

std::string MoveCollection::GetLevelMovesLocalPath() {
    return ThePlatform().files.Folder().string() + "/LC/";
}

std::optional<std::string> MoveCollection::LoadLevelMoves(const std::string& filename) {
    if (!IsPlainFileName(filename))
        return std::nullopt;
    // Packaged texts are asked for without the extension: a_b_c.json becomes LevelsHint/a_b_c. A
    // name that lacks it is used whole.
    if (auto packaged = Resources::LoadText("LevelsHint/" + filename.substr(0, filename.rfind(EXTENSION))))
        return packaged;
    try {
        const std::string path = GetLevelMovesLocalPath() + filename;
        if (ThePlatform().files.Exists(path))
            return ThePlatform().files.ReadText(path);
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    }
    return std::nullopt;
}

std::optional<MoveCollection::LevelMoves> MoveCollection::LoadMovesCollectionFile(std::string_view areaId,
                                                                                  std::string_view regionId,
                                                                                  std::string_view levelId,
                                                                                  int nbStars) {
    const std::optional<std::string> text = LoadLevelMoves(GetLevelMovesFilename(areaId, regionId, levelId, nbStars));
    // The text is chosen before it is parsed, so a packaged text that is no run gives none, and
    // the player's own is not tried.
    return text ? LevelMoves::FromJson(*text) : std::nullopt;
}
