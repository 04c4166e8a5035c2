#include "services/analytics/AnalyticsHelper.h"

#include <cstdlib>
#include <sstream>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "platform/Platform.h"

void AnalyticsHelper::AddUserProperty(const std::string& property, int value, bool addToUserData) {
    if (UserData_Global* save = addToUserData ? GameManager::GetUserdata() : nullptr)
        save->UserProperties().Set(property, std::to_string(value));
}

int AnalyticsHelper::GetAppVersionInt() {
    std::istringstream version(ThePlatform().device.gameVersion);
    int number = 0;
    for (std::string part; std::getline(version, part, '.');)
        number = number * 100 + std::atoi(part.c_str());
    return number;
}

bool AnalyticsHelper::IsEnergyEnabled() {
    static const bool sEnabled = ThePlatform().settings.GetInt(ENERGY_SWITCH_KEY) > 0;
    return sEnabled;
}
