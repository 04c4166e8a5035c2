/*
 * Turns experience into a rank through the table of totals, and reads the save for the rank's
 * score multiplier and the daily bonus.
 */
#include "arcade/ranks/XpManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"

int XpManager::GetLevelForExperience(int currentXp) {
    // The first total above the experience belongs to the next rank: 500 stops at 1000, index 3,
    // so the rank is 2.
    const auto firstOutOfReach = std::ranges::upper_bound(sLevelXPs, currentXp);
    return std::max(0, static_cast<int>(firstOutOfReach - sLevelXPs.begin()) - 1);
}

int XpManager::GetXpForLevel(int level) {
    return sLevelXPs[std::clamp(level, 0, maxLevel())];
}

float XpManager::GetScoreMultiplier() {
    const UserData_Global* save = GameManager::GetUserdata();
    return 1 + (save ? save->mUserDataArcade->mRank : 0) * SCORE_MULTIPLIER_PER_RANK;
}

int XpManager::GetExperienceBonuses() {
    const UserData_Global* save = GameManager::GetUserdata();
    if (!save || !save->mUserDataArcade->IsFirstGameOfDay())
        return 0;
    save->mUserDataArcade->StoreFirstGameOfDay();
    return XP_BONUS_FOR_FIRST_GAME;
}
