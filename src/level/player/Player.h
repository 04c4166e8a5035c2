#pragma once

#include "level/flow/LevelManager.h"
#include "level/movement/Character.h"

/// The character that is steered. It never leaves the scene: a death starts another try.
class Player : public Character, public LevelManager::IOnLevelLoadedListener {
public:
    static inline Ref<Player> sInstance;

    void Describe(Fields& fields) override;
    void OnFrame() override;

    bool OnDied(eDeathType deathType) override;
    void Respawn() override;
    void OnLevelLoaded(Level& newLevel, bool isVeryFirstLoad) override;

    /// Gives up this try. Before its first move that needs `force`; the answer is whether it did.
    bool OnRespawnButtonPressed(bool force);
    /// The level is changing, and the next one will place the player itself. True if a respawn was to come.
    bool CancelRespawn();
    void OnEnterExitCell();
    void ForcePositionToExit();  ///< For developers.

    Ref<Transform> mLinePreviewStart;  ///< Where the jump line begins.

private:
    void CustomAwake() override;
    void Init() override;

    void PlayRespawn();
    void ResetPosition(const Level& level);
    Routine DelayedRespawn(float delay);
    Routine OnPlayerRespawned(float delay);

    RoutineHandle mPendingRespawn;
};
