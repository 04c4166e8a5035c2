#pragma once

struct LevelData;

/// Gives a level its theme's scenery, and varies the look of its plain cubes. The same level always gets the same.
/// Scenery stands in the water, where it hides nothing and is not taken for a stepping stone.
void Decorate(LevelData& level, bool lowOnly);
