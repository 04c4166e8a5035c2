#pragma once

#include <functional>
#include <memory>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "support/TestGame.h"

/// A game with the surviving managers, dialogs and a fader, and nothing else, in a small world of its own:
///
///     Main:   A (3 levels; the second opens Branch), then B (2 star medals), then C (3 timer medals)
///     Spikes, Ice, Ghost: a region of one level each
///
/// Every level has a star and 10 seconds to beat.
class CoreGame : public TestGame {
public:
    explicit CoreGame(const GameOptions& options = {});

    static UserData_Global& Save() { return *GameManager::GetUserdata(); }
    static RegionDefData& Region(std::string_view id);
    static LevelDefData* LevelOf(std::string_view region, int number);  ///< From 1.
    static std::unique_ptr<UserData_Global> SaveOnDisk();
};

/// Runs `launch` in a process of its own, as one launch of the game, and fails the test if it fails.
void InOwnProcess(const std::function<void()>& launch);

/// A save with something other than the default under every key, and that many played levels.
std::unique_ptr<UserData_Global> FullSave(int levels);
