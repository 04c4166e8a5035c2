#pragma once

#include <array>

/// The numbers of the game's economy, reached as `GameManager::CONST_...`. Costs are in gems.
struct Tuning {
    static constexpr int CONST_MAX_ENERGY = 5;
    static constexpr int CONST_ENERGY_RENEWAL_DELAY_IN_SECONDS = 1200;  ///< For each point.
    static constexpr int CONST_ENERGY_REFILL_PER_AD = 3;

    static constexpr int CONST_ENERGY_REFILL_COST = 70;
    static constexpr int CONST_SKIP_LEVEL_COST = 25;
    static constexpr int CONST_HINT_LEVEL_COST = 25;
    static constexpr int CONST_BONUS_PACK_COST = 100;
    static constexpr int CONST_REWARD_CHEST_OPEN_COST = 55;

    static constexpr std::array CONST_NEEDED_POINT_FOR_ARCADE_CHEST{80, 160, 200};  ///< The last holds from there on.
    static constexpr int CONST_MAX_POINT_FOR_ARCADE_CHEST = 80;                     ///< In one award.
    static constexpr int CONST_REWARD_CHEST_ITEM_COUNT = 3;
    static constexpr int CONST_REWARD_FREE_CHEST_ITEM_COUNT = 1;
    static constexpr int CONST_RELEASE_CHEST_OPEN_DELAY_IN_SECONDS = 18000;
    static constexpr int CONST_DEBUG_CHEST_OPEN_DELAY_IN_SECONDS = 600;
    /// One of the two above, chosen at launch.
    static inline int CONST_REWARD_CHEST_OPEN_DELAY_IN_SECONDS = CONST_RELEASE_CHEST_OPEN_DELAY_IN_SECONDS;

    // The last level of an area that the demo plays.
    static constexpr int DEFAULT_MAIN_MAP_DEMO_LIMITATION = 30;
    static constexpr int DEFAULT_OTHER_MAP_DEMO_LIMITATION = 10;
};
