#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Facts about the device. The defaults describe a plain one, the same on every machine.
struct Device {
    std::string gameVersion = "0.0.0";  ///< Of the installed game.
    std::string model = "Virtual device";
    std::string operatingSystem = "Linux";
    std::string language = "en";            ///< ISO 639-1, lower case; empty when unknown.
    int processorMhz = 2400;                ///< 0 when unknown.
    bool isDebugBuild = false;              ///< Opens the developers' tools.
    std::filesystem::path desktopFolder{};  ///< Empty when there is none.
    std::function<bool()> isNetworkReachable = [] { return true; };
    std::function<void(int milliseconds)> vibrate;  ///< Empty without a vibrator.
    /// Hands the memory freed in the heap back to the system; empty where that happens by itself.
    std::function<void()> giveBackFreedMemory;
};
