/*
 * Requests the advertising identifier from the platform and, when the answer arrives, writes it to
 * the settings store.
 */
#include "services/ads/AdvertisingId.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/ads/AdNetwork.h"

void GetAdvertisingID() {
    ThePlatform().ads->RequestAdvertisingId([](const std::string& id, bool trackingAllowed, const std::string& error) {
        SettingsStore& settings = ThePlatform().settings;
        if (!error.empty()) {
            Log::Warning("Ad ID error {}", error);
        } else if (!id.empty() && id != settings.GetString(PLATFORM_ADVERTIZING_ID)) {
            settings.SetString(PLATFORM_ADVERTIZING_ID, id);
            settings.SetInt(PLATFORM_ADVERTIZING_ID_TRACKING_ALLOWED, trackingAllowed);
        }
    });
}
