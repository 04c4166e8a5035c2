#pragma once

#include <unordered_map>

#include "core/userdata/UserDataFwd.h"
#include "level/format/LevelData.h"
#include "level/grid/Cell.h"

class CellPropertyExit;
class Collectible;
class EnvironmentItem;
struct LevelDefData;

/// The running level: its grid, its pickups and its counters. A retry reuses it; a reload makes a new one. Its scene
/// objects hang under one root. It is always held in a `shared_ptr`, since its own calls can end it.
class Level final : public MoveGrid, public std::enable_shared_from_this<Level> {
public:
    static constexpr float USUAL_APPEAR_RATIO = 0.1f;
    static constexpr float USUAL_COLLECTIBLE_APPEAR_DELAY = 0.15f;

    // Seconds for each grid unit of distance.
    static inline float sDistanceFromSpawnAppearRatio = USUAL_APPEAR_RATIO;
    static inline float sDistanceFromExitDissapearRatio = USUAL_APPEAR_RATIO;
    static inline float sCollectibleAppearDelay = USUAL_COLLECTIBLE_APPEAR_DELAY;  ///< Seconds after its cell.

    /// From now on everything shows and falls at once.
    static void SetInstantAppear();
    static void SetUsualAppear();  ///< Undoes that.

    /// Starts to build it from a file that has passed `Validate`, over the next frames, on the level manager.
    void Init(LevelData data, float delay);
    /// Ends a build that is under way, and removes what it has made.
    void CancelBuild();
    /// Lets the cells fall away, the farthest from the exit first.
    void Unload(bool destroy, bool exitFallToo, float delayMultiplicatror);
    void Destroy(float delay);

    // Look-ups answer null (the id, -1) outside the grid and for an empty slot.
    int GetCellId(Int3 pos) const { return GridIndex(mSize, pos); }
    Cell* GetCell(Int3 pos) const;
    Cell* GetFirstYCellAt(Int3 pos) const;
    Cell* GetSpawn() const { return mSpawnCell; }
    Cell* GetExit() const { return mExitCell; }
    CellProperty* GetProperty(int id) const;
    std::vector<Collectible*> GetCollectiblesOnCell(Int3 pos) const;  ///< Caught ones too.
    std::optional<GridTile> TileAt(Int3 pos) const override;
    const LevelData& data() const { return mData; }
    UserData_Level* userDataLevel();  ///< Its record in the save; null without a definition.

    /// Calls `visit` with every cell, in grid order.
    template <class Visit>
    void ForEachCell(Visit visit) const {
        for (Cell* cell : mCells)
            if (cell)
                visit(*cell);
    }

    /// The move rule (see `ResolveMove`) on this level as it is now.
    CellAndDelta GetReachableCell(Int3 currentPosition, Int3 delta, bool assisted, bool ignoredBlocking) const;

    // A turn: the character leaves its cell, the turn ends, and after the hop it enters another.
    void ExitCell(Cell* cell, Character& charac);
    void UpdateEndTurn();
    void EnterCell(Cell* cell, Character& charac, bool canTriggerTeleport);

    void RegisterProperty(CellProperty& prop);  ///< Of two rules with one id, the first keeps it.
    void RemoveCell(Cell& cell, bool hide) { cell.Remove(hide); }
    void KeyCollected();
    void StarCollected() { ++mStarCollected; }
    bool allStarsCollected() const { return mStarTotal > 0 && mStarCollected == mStarTotal; }
    void EndLevel();

    void Reinit();  ///< Starts a try.
    void ResetTryCount() { mTryCount = 1; }
    void IncrementTime(float time);
    /// Seconds played. They are handed over once: after a read with `clearTime` the answer is always 0.
    float GetElapsedTime(bool clearTime);
    int GetMoveCountTotal(bool clear) { return clear ? std::exchange(mMoveCountTotal, 0) : mMoveCountTotal; }

    std::string mName;                             ///< Its number; "unknown" in test play; empty in an arcade run.
    LevelDefData* mLevelDataDefinition = nullptr;  ///< Null in test play and in an arcade run.
    int mLoadMaxAllowedMsPerFrame = 100;

    // Set by the build.
    bool mIsInit = false;  ///< The build is over and the listeners have been told.
    Int3 mSize{};
    std::string mTheme = DEFAULT_THEME;
    float mTimeAttackOptimalTime = 0;
    bool mDisableAssistedJump = false;
    std::vector<Ref<Collectible>> mCollectibles;
    int mKeyNeeded = 0;
    int mStarTotal = 0;
    Ref<Transform> mLevelTransform;
    Ref<Transform> mLevelCenterTransform;  ///< What the cameras aim at.
    float mOptimalCameraDistance = -20;    ///< The camera's local z that fits the level.
    float mOptimalCameraOrthoSize = 10;

    /// Works out the centre and the two fits above for the main camera's heading and the screen as they are now.
    void FrameForCameras();
    /// The screen has changed, or the view was turned by more than a degree, since the level was last framed.
    bool IsFramedForAnotherView() const;

    // The present try.
    int mTryCount = 0;  ///< 1 in the first.
    int mMoveCount = 0;
    int mKeyCollected = 0;
    int mStarCollected = 0;
    bool mCompleted = false;
    bool mUnloaded = false;

private:
    Routine CRInit(float delay);
    Routine BuildInSlices();
    std::vector<std::function<void()>> PlanBuild();
    void CreateRoot();
    void AddCell(const CellData& record);
    void AttachSpawnAndExit();
    void AddCollectible(const CollectibleData& record);
    void AddScenery(const EnvironmentItemData& record);
    void PlaceAtPreviousExit();
    void AppearFromSpawn();
    void ShowCollectible(Collectible& pickup);

    LevelData mData;
    Ref<UserData_Level> mUserDataLevel;
    Int2 mFramedForScreen{};
    Vec3 mFramedForHeading{};
    RoutineHandle mBuild;
    std::vector<Ref<Cell>> mCells;  ///< By `GetCellId`.
    std::unordered_map<int, Ref<CellProperty>> mProperties;
    std::vector<Ref<EnvironmentItem>> mEnvironmentItems;
    Ref<Cell> mSpawnCell;
    Ref<Cell> mExitCell;
    Ref<CellPropertyExit> mExitCellProp;
    float mMaxDistanceFromExit = 0;
    int mMoveCountTotal = 0;
    float mElapsedTime = 0;
    bool mTimeReported = false;
};
