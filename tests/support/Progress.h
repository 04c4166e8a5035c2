#pragma once

#include <string_view>

/// Answers the age and the terms, and counts the start screen as seen, so that the menu opens on the map.
void SkipFirstLaunch();

/// Records a win for each level of a region and of those before it in its area, whose doors count as seen opening.
/// The player then stands on its last level.
void CompleteUpTo(std::string_view regionId, bool withStars);
