#pragma once

#include "level/flow/LevelManager.h"

/// Plays the world's levels one after another with no screens between them: starts each level's first try, moves on
/// after a win, repeats a time attack that was too slow, and leaves for the menu where the way is shut.
class LevelSequencer : public Component, public LevelManager::IOnLevelLoadedListener {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLevelLoaded(Level& newLevel, bool isVeryFirstLoad) override;

private:
    Routine MoveOn();

    RoutineHandle mMovingOn;
};
