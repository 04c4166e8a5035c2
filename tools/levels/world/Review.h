#pragma once

#include <span>

#include "review/Faults.h"
#include "world/Shelves.h"

/// Every fault of a level. One that will be turned has to look right in each orientation.
Faults FaultsOf(const LevelData& level, bool willBeTurned);

/// The faults of all these levels, each after its level's path, and the pairs of them that are too alike.
Faults FaultsOf(std::span<const Shelf> shelves);

/// A line for each level, then one for the shelf.
void PrintTable(const Shelf& shelf);
