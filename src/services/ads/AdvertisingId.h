#pragma once

// Keys of the settings store.
inline constexpr const char* PLATFORM_ADVERTIZING_ID = "PREF_S213mVuyu2_502";
inline constexpr const char* PLATFORM_ADVERTIZING_ID_TRACKING_ALLOWED = "PREF_LKS21lIpD_104";

/// Asks for the device's advertising identifier. One that is new is stored, with whether it may be used for tracking.
void GetAdvertisingID();
