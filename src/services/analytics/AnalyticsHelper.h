#pragma once

#include <string>

/// What the game notes about how it is played.
class AnalyticsHelper {
public:
    static constexpr const char* ENERGY_SWITCH_KEY = "JHG2JTasd_666";

    /// With `addToUserData` the value is kept in the save, for the next save request to write.
    static void AddUserProperty(const std::string& property, int value, bool addToUserData);
    static int GetAppVersionInt();  ///< 10203 for "1.2.3".
    static bool IsEnergyEnabled();  ///< Asked of the settings store once in a run.
};
