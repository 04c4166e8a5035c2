#pragma once

#include <string>
#include <string_view>
#include <vector>

class TestGame;

inline constexpr float SKETCH_TIME_TO_BEAT = 3;  ///< Seconds.

/// Opens the level scene on a level of the world, counted from 1 in its region, and returns once it takes input.
/// With rows, a `LevelSketch` of them takes that level's place.
void EnterWorldLevel(TestGame& game, std::string_view regionId, int number, const std::vector<std::string>& rows = {});

/// Makes the moves of this try the best run that comes with the level.
void KeepAsBestRun(TestGame& game);

/// Swipes towards the path pointer until the level is won. Throws if the pointer sticks or the player dies.
void FollowPointer(TestGame& game);
