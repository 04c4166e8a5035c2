#pragma once

#include <memory>

#include "level/format/LevelJson.h"

class Level;
struct LevelData;
struct LevelDefData;

/// Turns level files into running levels. A file that is missing or bad is logged and gives null, in every mode.
class LevelLoader {
public:
    static constexpr const char* LEVEL_PATH = "LevelsDatas/";
    static constexpr const char* LEVEL_PREFIX = "level_";

    struct Options {
        std::string name;
        LevelDefData* levelDataDefinition = nullptr;
        bool randomOrient = false;  ///< Mirrors it by chance, for an arcade run.
        /// With `randomOrient`, also turns it until its spawn is not where the last such level's exit was.
        bool avoidRandomSpawnExitSuperposition = true;
        float delay = 0;        ///< Seconds before the build.
        bool showLevel = true;  ///< False makes the level without building it.
    };

    /// A level of the world, with its music.
    static std::shared_ptr<Level> LoadLevel(LevelDefData* levelDefdata);
    static std::shared_ptr<Level> LoadLevel(const LevelJson& obj, const Options& options);

    /// The file at `LEVEL_PATH` + path; nothing when it is missing. Throws LevelFileError when it is not JSON.
    static std::optional<LevelJson> LoadJsonFromResources(const std::string& path);
    /// The same for a file where the editor saves, named from the top of the data folder. Can throw FileError too.
    static std::optional<LevelJson> LoadJsonFromSystemPath(const std::string& path);

    static const std::shared_ptr<Level>& lastLoadedLevel() { return mLastLoadedLevel; }
    static void ResetProcessState();  ///< No level loaded yet.

    // Of the last level that was loaded by its definition.
    static inline std::string mCurrentLevelPath;
    static inline std::string mCurrentLevelName;

private:
    static void Orient(LevelData& data, bool avoidSuperposition);

    static inline std::shared_ptr<Level> mLastLoadedLevel;
};
