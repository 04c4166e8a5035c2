#pragma once

#include <random>
#include <string>

/// A level file, as the game writes it, that uses every key and all seventeen properties.
extern const std::string LEVEL_WITH_EVERYTHING;

/// Damages a level file in one to three places: cuts it short, changes bytes, or swaps values for hostile ones.
std::string MutateLevel(std::string text, std::mt19937& random);
