/*
 * Moves play from a won level to the next. Each frame looks for a completed level and starts one
 * routine, which waits, then reloads or advances; the level-loaded call that follows stops that
 * routine and begins the first try.
 */
#include "level/flow/LevelSequencer.h"

#include "engine/scene/Describe.h"
#include "level/flow/ModeTimeAttack.h"
#include "level/grid/Level.h"
#include "level/world/WorldDataList.h"

namespace {

constexpr float CELEBRATION = 2;  // Seconds.

LevelDefData* FirstLevel() {
    RegionDefData* region = WorldDataList::Packaged().GetFirstRegionDefinition();
    return region ? region->FirstLevel() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(LevelSequencer);

void LevelSequencer::OnCreate() {
    if (!LevelManager::mLevelToLoad)
        LevelManager::mLevelToLoad = FirstLevel();
}

void LevelSequencer::OnStart() {
    LevelManager::AddLevelLoadedListener(*this);
}

void LevelSequencer::OnLevelLoaded(Level& newLevel, bool) {
    // A level can also arrive while the routine still waits; left running, it would move on from
    // the new level.
    mMovingOn.Stop();
    newLevel.Reinit();
}

void LevelSequencer::OnFrame() {
    const auto level = LevelManager::ReadyLevel();
    if (level && level->mCompleted && !LevelManager::IsTestPlay() && !mMovingOn.IsRunning())
        mMovingOn = StartRoutine(MoveOn());
}

Routine LevelSequencer::MoveOn() {
    co_await Seconds(CELEBRATION);
    ModeTimeAttack& timer = *ModeTimeAttack::sInstance;
    // The verdict must be read before the reset, which sets the elapsed time to 0.
    const bool tooSlow = !timer.PlayerHasSucceded();
    timer.ResetTimer();

    LevelManager& manager = *LevelManager::instance();
    if (tooSlow)
        manager.ReloadCurrentLevel();
    else
        manager.LoadNextLevel(true, false, true);
}
