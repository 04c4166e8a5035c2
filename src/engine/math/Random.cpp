/*
 * Draws every number from a 64-bit state that `Bits` moves on, so one extra draw shifts all later
 * results of that stream.
 */
#include "engine/math/Random.h"

// SplitMix64.
uint64_t RandomStream::Bits() {
    uint64_t bits = mState += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr int FLOAT_BITS = 24;
    // A float holds 24 bits exactly, so the largest result is 1 - 1/2^24 and nothing rounds up to
    // 1.
    return static_cast<float>(Bits() >> (64 - FLOAT_BITS)) / (1 << FLOAT_BITS);
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomStream::Range(int min, int end) {
    // In 64 bits, because a range such as -2000000000 to 2000000000 overflows an int.
    const int64_t count = int64_t{end} - min;
    // An empty range draws nothing and leaves the stream where it was.
    return count > 0 ? static_cast<int>(min + static_cast<int64_t>(Bits() % count)) : min;
}

Vec3 RandomStream::InsideUnitSphere() {
    // Tries points in the cube until one is in the sphere, so the number of draws varies, three a
    // try.
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1)
            return point;
    }
}

namespace {

constexpr uint64_t FIRST_SEED = 0;
constexpr uint64_t FIRST_COSMETIC_SEED = 1;

}  // namespace

RandomStream& Random() {
    static RandomStream stream(FIRST_SEED);
    return stream;
}

RandomStream& CosmeticRandom() {
    static RandomStream stream(FIRST_COSMETIC_SEED);
    return stream;
}

void ResetRandomStreams() {
    // Assigns to the existing streams, so references to them stay valid.
    Random() = RandomStream(FIRST_SEED);
    CosmeticRandom() = RandomStream(FIRST_COSMETIC_SEED);
}
