#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "level/flow/LevelManager.h"
#include "level/hints/LevelHelperManager.h"
#include "level/hints/MoveCollection.h"

class Character;
class GridMovementManager;
class Image;
class JumpLineDisplay;
class Material;
class PlayerModel;
class Template;

/// The hint button. A hint restarts the try and walks the path pointer along the level's best run; where timing
/// matters, a ghost replays that run as well. The static operations do nothing in a scene without the button.
class HintButtonBehavior : public Component, public LevelManager::IOnLevelLoadedListener {
public:
    static constexpr int NB_INITIAL_ALLOC_HINTS = 32;
    static constexpr float END_MOVE_STAY = 3;  ///< Seconds that a replay lasts beyond its last move.
    static constexpr float ALPHA_REPLAY = 0.75f;
    static constexpr float ALPHA_PREVIOUS_MOVES = 0.2f;

    static inline Ref<HintButtonBehavior> sInstance;

    static void AllowLevelHint(bool allow);
    static bool IsLevelHintAvailable();
    static bool IsHintAquired();  ///< It was bought, or the level was skipped.
    static Color GetAcquiredColor();
    static void PlayHintIncentiveEffect();  ///< Draws the eye to the button.

    static void RestartAndPlayHint();
    static bool WasHintRequested();            ///< One waits for the next try.
    static bool WasHintRequestedAndConsume();  ///< That try begins: plays the hint, if one waits.
    static void SetHintPlayed(int index);      ///< The pointer has come to that cell of the path.
    static void ResetHint();

    /// Where a move is aimed, on the floor that it starts from.
    static Int3 GetNextPos(const MoveCollection::MoveRecord& move);

    void PlayHint();  ///< The button: plays a hint that is owned, and offers one that is not.
    void TryPlayHintIncentiveEffect() { PlayHintIncentiveEffect(); }

    void OnLevelLoaded(Level& newLevel, bool isVeryFirstLoad) override;

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }
    void OnStart() override;
    void OnDisable() override { EndReplay(); }

private:
    using Moves = std::vector<MoveCollection::MoveRecord>;

    /// One move of the best run.
    struct HintObjMeta {
        Ref<SceneObject> mLine;    // On the end cell.
        Ref<SceneObject> mMarker;  // On the start cell.
        Ref<JumpLineDisplay> mLineDisplay;
        MoveCollection::MoveRecord mMove;
        float mTimeTrigger = 0;  // Seconds into the run.
        float mDuration = 0;     // Seconds since the move before.
        Int3 mStartPos{};
        Int3 mEndPos{};
    };

    void EnableLevelHintButton();
    void PlayHintForReal();
    Routine DrawAttention();

    // HintPath.cpp
    static LevelHelperData PathOf(const Moves& moves, const Level& level);
    void BuildPathObjects(const Moves& moves, const Level& level);
    void AddPathObjects(HintObjMeta& step, const Level& level) const;
    void RemovePathObjects();
    void HideLines(bool instant) const;

    // HintReplay.cpp
    Routine Replay();
    Routine RunClockTo(float time);
    bool SpawnGhostPlayer();
    void DressAsGhost(const PlayerModel& model) const;
    void PlaceGhost(Int3 pos);
    void MoveGhost(const HintObjMeta& step);
    void EndReplay();

    std::shared_ptr<Template> mBaseModel;  // For a skin that has none.
    std::shared_ptr<Template> mReplayMovePrefab;
    std::shared_ptr<Template> mPlayerReplayPrefab;
    Ref<SceneObject> mReplayMoveContainer;
    std::shared_ptr<Material> mGhostMaterial;
    std::shared_ptr<Material> mGhostBubbleMaterial;
    Color mColorHintAquired{0, 1, 0, 1};
    Ref<Image> mFillImage;          // How much of the path is walked.
    Ref<Image> mFillImageDuration;  // How much of the replay is over.
    Ref<Image> mActiveHint;         // Shown while the hint is owned.

    bool mAllowLevelHintDisplay = true;
    bool mAnHintIsRequested = false;
    LevelHelperData mLevelMovesHelper;
    std::vector<HintObjMeta> mListHintObjSpawn;
    RoutineHandle mAttention;

    Ref<Character> mPlayerCharacter;
    Ref<PlayerModel> mPlayerReplayModel;
    Ref<GridMovementManager> mMovementManager;
    float mFillDuration = 2;  // Seconds of replay.
    float mTimer = 0;
    RoutineHandle mReplay;
};
