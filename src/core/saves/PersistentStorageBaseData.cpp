/*
 * Stamps save records with UTC dates and ties the three base fields to their short keys.
 */
#include "core/saves/PersistentStorageBaseData.h"

#include "core/Dates.h"

int64_t PersistentStorageBaseData::BinaryDateNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    constexpr int64_t KIND_UTC = int64_t{1} << 62;
    // Today's tick count stays far below bit 62, so the two never overlap.
    return UtcSinceYearOne<Ticks>() | KIND_UTC;
}

void PersistentStorageBaseData::ListKeys(Keys keys) {
    keys("_a", mMinorVersion);
    keys("_b", mCreation_timestamp);
    keys("_c", mUpdate_timestamp);
}
