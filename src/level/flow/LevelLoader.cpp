/*
 * Turns level JSON into a Level: the text is parsed, converted to LevelData, validated, turned if
 * asked, and handed to a new Level to build. Loading by definition finds the file and then goes
 * through the overload that takes JSON. Format errors end as a log entry and a null result. The
 * last level and the last randomly oriented data are static, so they outlive a scene until
 * ResetProcessState clears them.
 */
#include "level/flow/LevelLoader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetFolder.h"
#include "engine/assets/Resources.h"
#include "level/grid/Level.h"
#include "level/world/LevelDefData.h"
#include "platform/Log.h"
#include "platform/storage/Files.h"

namespace {

constexpr float SPAWN_CLEARANCE = 1.5f;  // Cells.
constexpr int MOST_TURNS = 3;

std::optional<LevelData> sRandomOrientPreviousLevelData;

/// With both grids centred on each other.
float GapToPreviousExit(const LevelData& level, const LevelData& previous) {
    // Half the difference in size lines up the two centres: a level 6 cells wide after one 10 wide
    // is shifted by 2 along x. Sizes add nothing to the height.
    const Vec3 centring = Vec3(previous.mSize - level.mSize) * Vec3(0.5f, 0, 0.5f);
    return glm::distance(Vec3(previous.mExit->mPos), Vec3(level.mSpawn->mPos) + centring);
}

void TurnAwayFromPreviousExit(LevelData& level, const LevelData& previous) {
    const float gapBefore = GapToPreviousExit(level, previous);
    // Stops at the first turn that leaves more than 1.5 cells between spawn and old exit; a level
    // that starts out clear is not turned at all.
    for (int turn = 1; turn <= MOST_TURNS && GapToPreviousExit(level, previous) <= SPAWN_CLEARANCE; ++turn) {
        level.Rotate(true);
        // When even the last turn is too close, and closer than the start was, it is followed by
        // one the other way.
        if (turn == MOST_TURNS && GapToPreviousExit(level, previous) < gapBefore)
            level.Rotate(false);
    }
}

std::shared_ptr<Level> Refuse(std::string_view name, const LevelFileError& error) {
    Log::Error("Cannot load the level \"{}\": {}", name, error.what());
    return nullptr;
}

}  // namespace

std::optional<LevelJson> LevelLoader::LoadJsonFromResources(const std::string& path) {
    const auto text = Resources::LoadText(LEVEL_PATH + path);
    return text ? std::optional(ParseLevelJson(*text)) : std::nullopt;
}

std::optional<LevelJson> LevelLoader::LoadJsonFromSystemPath(const std::string& path) {
    const Files project(AssetFolder::Topmost());
    return project.Exists(path) ? std::optional(ParseLevelJson(project.ReadText(path))) : std::nullopt;
}

std::shared_ptr<Level> LevelLoader::LoadLevel(LevelDefData* levelDefdata) {
    if (!levelDefdata)
        return nullptr;
    // Set before the file is read, so they name the requested level even if loading it fails.
    mCurrentLevelPath = levelDefdata->GetLevelNamePath();
    mCurrentLevelName = std::to_string(levelDefdata->mLinearLevelNumber);
    try {
        const auto json = LoadJsonFromResources(mCurrentLevelPath);
        if (!json) {
            Log::Warning("Cannot load {} : file does not exist ?", mCurrentLevelPath);
            return nullptr;
        }
        // Conversion and validation errors are caught inside this call and come back as null; the
        // catch below is needed for the parsing above.
        auto level = LoadLevel(*json, {.name = mCurrentLevelName, .levelDataDefinition = levelDefdata});
        if (level)
            levelDefdata->PlayMusic();
        return level;
    } catch (const LevelFileError& error) {
        return Refuse(mCurrentLevelPath, error);
    }
}

std::shared_ptr<Level> LevelLoader::LoadLevel(const LevelJson& obj, const Options& options) {
    LevelData data;
    try {
        data = LevelData::FromJson(obj, false);
        data.Validate();
    } catch (const LevelFileError& error) {
        const LevelDefData* definition = options.levelDataDefinition;
        return Refuse(definition ? definition->GetLevelNamePath() : options.name, error);
    }
    if (options.randomOrient)
        Orient(data, options.avoidRandomSpawnExitSuperposition);

    // Replaced only once the data has passed validation, so a refused file leaves the earlier
    // level as the last loaded one.
    mLastLoadedLevel = std::make_shared<Level>();
    mLastLoadedLevel->mName = options.name;
    mLastLoadedLevel->mLevelDataDefinition = options.levelDataDefinition;
    if (options.showLevel)
        mLastLoadedLevel->Init(std::move(data), options.delay);
    return mLastLoadedLevel;
}

void LevelLoader::ResetProcessState() {
    mCurrentLevelPath.clear();
    mCurrentLevelName.clear();
    mLastLoadedLevel.reset();
    sRandomOrientPreviousLevelData.reset();
}

void LevelLoader::Orient(LevelData& data, bool avoidSuperposition) {
    data.RandomiseOrient();
    if (avoidSuperposition && sRandomOrientPreviousLevelData)
        TurnAwayFromPreviousExit(data, *sRandomOrientPreviousLevelData);
    // Stored after any turning, so the next level is compared with the exit as it was really
    // placed. It is stored even when avoidance is off.
    sRandomOrientPreviousLevelData = data;
}
