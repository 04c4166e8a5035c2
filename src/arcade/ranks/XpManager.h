#pragma once

#include <array>

/// Arcade experience, and the ranks it leads to.
class XpManager {
public:
    static constexpr int NUMBER_OF_LEVEL = 11;
    static constexpr float SCORE_MULTIPLIER_PER_RANK = 0.1f;
    static constexpr int XP_BONUS_FOR_FIRST_GAME = 0;
    static constexpr int MAX_XP_FOR_A_RANK = 1200;
    static constexpr int GLOBAL_XP_MULTIPLIER = 3;  ///< A run's experience counts this many times toward the rank.

    /// What each rank takes in all.
    static constexpr std::array<int, NUMBER_OF_LEVEL> sLevelXPs{0,    160,   440,   1000,  2120, 4360,
                                                                8840, 10040, 11240, 12440, 13640};

    static constexpr int maxLevel() { return NUMBER_OF_LEVEL - 1; }
    static int GetLevelForExperience(int currentXp);
    static int GetXpForLevel(int level);  ///< A rank outside the table counts as the nearest one in it.
    static float GetScoreMultiplier();    ///< Of the player's rank.
    static int GetExperienceReward(int playTime) { return playTime; }
    static int GetExperienceBonuses();  ///< Also notes the day's first game in the save.
};
