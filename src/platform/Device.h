#pragma once

#include <functional>
#include <string>

/// Facts about the device. The defaults describe a plain one, the same on every machine.
struct Device {
    std::string model = "Virtual device";
    std::string operatingSystem = "Linux";
    std::string uniqueId = "00000000-0000-4000-8000-000000000000";  ///< Random; the same at every launch.
    std::string language = "en";                                    ///< ISO 639-1, lower case; empty when unknown.
    int processorMhz = 2400;                                        ///< 0 when unknown.
    std::function<bool()> isNetworkReachable = [] { return true; };
};
