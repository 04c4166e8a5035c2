#pragma once

#include <string>

#include "engine/scene/Routine.h"

/// Photographs the level without the player, then skips it. Started at each try while `GameManager` asks for it, it so
/// works through a whole area. The pictures go to the setting "captureFolder", from the persistent data folder.
Routine CaptureLevelAndSkip(std::string levelName);
