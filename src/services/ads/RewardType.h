#pragma once

/// What a rewarded video is watched for.
enum class eRewardType {
    NONE,
    ENERGY_REFILL,
    LEVEL_SKIP,
    DOUBLE_REWARD,
    REWARD_CHEST_OPEN,
    FREE_CHEST_OPEN,
    LEVEL_HINT
};
