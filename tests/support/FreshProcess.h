#pragma once

#include <functional>

/// Has `reset` run before every case, after the engine's, the platform's and the game's state is put back as the
/// process found it: for the statics of a test's own helpers. Call it from a static's initialiser.
bool ResetBeforeEachCase(std::function<void()> reset);
