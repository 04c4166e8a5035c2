#pragma once

#include <array>
#include <string>

/// One of the achievements on the games service.
struct VantrelAchievement {
    std::string mId() const;  ///< The service's id for it: the setting "achievements." + `mSetting`.

    const char* mSetting;
    const char* mTitle;        ///< On the local service's sheet: a text, or "<key>" of the string tables.
    const char* mDescription;  ///< What earns it, likewise.
    bool mCompleted = false;   ///< Reported with success in this run.
    bool mIsBeingReported = false;
};

class VantrelAchievements {
public:
    /// Reports it, unless that was done in this run or nobody is signed in. After a failure the next call tries again.
    static void SetAchievement(VantrelAchievement& achievement);
    /// Forgets what this run reported, as a new launch would.
    static void ResetProcessState();

    static inline VantrelAchievement sAch_JOURNEY_BEGINS{"JOURNEY_BEGINS", "<achievement_name_journey_begins>",
                                                         "<achievement_desc_journey_begins>"};
    static inline VantrelAchievement sAch_50_LEVELS_COMPLETED{
        "50_LEVELS_COMPLETED", "<achievement_name_completed_50_levels>", "<achievement_desc_completed_50_levels>"};
    static inline VantrelAchievement sAch_100_LEVELS_COMPLETED{
        "100_LEVELS_COMPLETED", "<achievement_name_completed_100_levels>", "<achievement_desc_completed_100_levels>"};
    static inline VantrelAchievement sAch_200_LEVELS_COMPLETED{
        "200_LEVELS_COMPLETED", "<achievement_name_completed_200_levels>", "<achievement_desc_completed_200_levels>"};
    static inline VantrelAchievement sAch_20_SPIKES_COMPLETED{"20_SPIKES_COMPLETED",
                                                              "<achievement_name_completed_20_lvls_spikes>",
                                                              "<achievement_desc_completed_20_lvls_spikes>"};
    static inline VantrelAchievement sAch_20_ICE_COMPLETED{
        "20_ICE_COMPLETED", "<achievement_name_completed_20_lvls_ice>", "<achievement_desc_completed_20_lvls_ice>"};
    static inline VantrelAchievement sAch_20_GHOST_COMPLETED{"20_GHOST_COMPLETED",
                                                             "<achievement_name_completed_20_lvls_ghost>",
                                                             "<achievement_desc_completed_20_lvls_ghost>"};
    static inline VantrelAchievement sAch_UNLOCK_SPIKES{"UNLOCK_SPIKES", "<achievement_name_unlocked_spikes>",
                                                        "<achievement_desc_unlocked_spikes>"};
    static inline VantrelAchievement sAch_UNLOCK_ICE{"UNLOCK_ICE", "<achievement_name_unlocked_ice>",
                                                     "<achievement_desc_unlocked_ice>"};
    static inline VantrelAchievement sAch_UNLOCK_GHOST{"UNLOCK_GHOST", "<achievement_name_unlocked_host>",
                                                       "<achievement_desc_unlocked_host>"};
    static inline VantrelAchievement sAch_1K_VANTRELS{"1K_VANTRELS", "<achievement_name_Made_1000_vantrels>",
                                                      "<achievement_desc_Made_1000_vantrels>"};
    static inline VantrelAchievement sAch_POWER_USED{"POWER_USED", "<achievement_name_used_power>",
                                                     "<achievement_desc_used_power>"};

    static constexpr std::array ALL{&sAch_JOURNEY_BEGINS,       &sAch_50_LEVELS_COMPLETED, &sAch_100_LEVELS_COMPLETED,
                                    &sAch_200_LEVELS_COMPLETED, &sAch_20_SPIKES_COMPLETED, &sAch_20_ICE_COMPLETED,
                                    &sAch_20_GHOST_COMPLETED,   &sAch_UNLOCK_SPIKES,       &sAch_UNLOCK_ICE,
                                    &sAch_UNLOCK_GHOST,         &sAch_1K_VANTRELS,         &sAch_POWER_USED};
};
