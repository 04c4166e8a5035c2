#pragma once

#include <cstdint>

#include "engine/math/Math.h"

/// Random numbers that are the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : mState(seed) {}

    uint64_t Bits();
    float Value();                      ///< In [0, 1).
    float Range(float min, float max);  ///< In [min, max].
    int Range(int min, int end);        ///< In [min, end); `min` if that is empty.
    Vec3 InsideUnitSphere();

private:
    uint64_t mState;
};

/// The game's own chance. Whoever starts the game seeds it.
RandomStream& Random();

/// Chance that only shows, so that more or fewer sparks do not change which level is drawn next.
RandomStream& CosmeticRandom();

/// Both streams as the process found them.
void ResetRandomStreams();
