#pragma once

/// The one-shot helps that a player can take into an arcade run.
enum class eArcadeBonus { TIME_BREAK, MULTIPLIER_SHIELD, TIMER_REFILL, COUNT };
