#pragma once

#include "support/TestGame.h"

/// Wins the arcade level that is being played with real swipes, and returns as the next one is drawn. It keeps to
/// plain ground and knows no rule but keys, so it throws for the pool's later levels.
void SolveArcadeLevel(TestGame& game);
