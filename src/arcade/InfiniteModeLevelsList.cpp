/*
 * Keeps the drawing weights of the arcade's levels and notes when one climbs out of the negative
 * range.
 */
#include "arcade/InfiniteModeLevelsList.h"

#include "engine/assets/Fields.h"

void TimeAttackLevel::Describe(Fields& fields) {
    FIELD(mLevel);
    FIELD(mBaseWeight);
    FIELD(mMaxWeight);
}

void TimeAttackLevel::SetWeight(float weight) {
    mWeight = weight;
    mJustUnlocked = false;
}

// From -1, adding 2 under a cap of 0.5 gives 0.5 and, if mJustUnlocked was empty, sets it to true;
// the next call makes it false.
void TimeAttackLevel::AddWeight(float weight) {
    const bool wasOut = mWeight < 0;
    mWeight += weight;
    if (mMaxWeight > 0)
        mWeight = std::min(mWeight, mMaxWeight);

    if (mJustUnlocked.has_value())
        mJustUnlocked = false;
    else if (wasOut && mWeight >= 0)
        mJustUnlocked = true;
}

void InfiniteModeLevelsList::Describe(Fields& fields) {
    FIELD(mLevelPool);
}
