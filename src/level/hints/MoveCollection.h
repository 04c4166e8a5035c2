#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "level/format/GridDirection.h"

struct LevelDefData;

/// Records the moves of every try, and keeps each level's best run, with and without its star, for the hint.
class MoveCollection {
public:
    struct MoveRecord {
        float mT = 0;  ///< Seconds into the try.
        GridDirection mD = GridDirection::forward;
        int mI = 0;  ///< Cells travelled across the grid.
        Int3 mPreviousPos{};
    };

    /// One run, as its file holds it.
    struct LevelMoves {
        static std::optional<LevelMoves> FromJson(std::string_view text);  ///< None for a text that is no run.
        std::string ToJson() const;

        /// More stars win, then fewer moves, then less time.
        bool IsBetterThan(const LevelMoves& other) const;

        float mLevelDuration = 0;
        std::string mAreaId;
        std::string mRegionId;
        std::string mLevelId;
        int mNbStarsCollected = 0;
        int mversion = 1;
        Int3 mSpawnPos{};
        std::vector<MoveRecord> mMoves;
    };

    static MoveCollection& GetInstance();

    void StartLevel();  ///< A try begins.
    void Move(Int3 startingPos, GridDirection direction, int increment);
    void SetLevelCompleted(int nbStarsCollected);  ///< Stores the run if it beats the one that was loaded.

    static bool IsHintAvailable(const LevelDefData& levelDefData);
    static std::string GetLevelMovesFilename(std::string_view areaId, std::string_view regionId,
                                             std::string_view levelId, int nbStarsCollected);
    static std::string GetLevelMovesLocalPath();

    /// The copy that comes with the game, or else the player's own.
    static std::optional<std::string> LoadLevelMoves(const std::string& filename);
    static std::optional<LevelMoves> LoadMovesCollectionFile(std::string_view areaId, std::string_view regionId,
                                                             std::string_view levelId, int nbStars);

    LevelMoves mLevelMoves;                       ///< This try so far.
    std::optional<LevelMoves> mLevelMovesLoaded;  ///< The level's best run when this try began.

private:
    double mLevelStartTime = 0;
};
