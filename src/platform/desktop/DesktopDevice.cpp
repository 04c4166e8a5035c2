/*
 * Gathers what a Linux system tells about the machine into one `Device`. Texts and numbers are
 * read once, when the description is made; the network check and the return of freed memory are
 * handed over as functions, to run whenever they are called.
 */
#include "platform/desktop/DesktopDevice.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "platform/desktop/Folders.h"
#include "platform/desktop/Heap.h"

namespace {

#ifdef NDEBUG
constexpr bool DEBUG_BUILD = false;
#else
constexpr bool DEBUG_BUILD = true;
#endif

std::string Model() {
    std::string model;
    // If the file cannot be read, `model` stays empty and the fixed name is used.
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "Desktop computer" : model;
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

std::string Language() {
    // `LC_ALL` overrides the other two, and a variable set to nothing counts as unset. The first
    // one set decides alone: "C" in `LC_ALL` gives no language, whatever `LANG` says.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return LanguageOfLocale(locale);
    return {};
}

int ProcessorMhz() {
    // The file counts in kHz: 3600000 gives 3600.
    if (int khz = 0; std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> khz)
        return khz / 1000;
    // A virtual machine has no frequency driver, and tells only the present speed.
    std::ifstream facts("/proc/cpuinfo");
    // Stops at the first processor listed. `atoi` skips the blank after the colon and ends at the
    // point, so "2399.998" gives 2399.
    for (std::string line; std::getline(facts, line);)
        if (line.starts_with("cpu MHz"))
            return std::atoi(line.c_str() + line.find(':') + 1);
    return 0;
}

bool HasNetworkLink() {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0)
        return false;
    bool found = false;
    // Loopback is left out because it runs without any network. A link found here does not prove
    // that a server can be reached.
    for (const ifaddrs* link = links; link && !found; link = link->ifa_next)
        found = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(links);
    return found;
}

}  // namespace

Device DescribeDesktop() {
    return {.model = Model(),
            .operatingSystem = OperatingSystem(),
            .language = Language(),
            .processorMhz = ProcessorMhz(),
            .isDebugBuild = DEBUG_BUILD,
            .desktopFolder = DesktopFolder(),
            .isNetworkReachable = HasNetworkLink,
            .giveBackFreedMemory = GiveFreedMemoryBack};
}

std::string LanguageOfLocale(std::string_view locale) {
    // With none of these marks the whole locale is taken, so "de" stays "de". A part of any other
    // length than two, as in "POSIX" or "fil_PH", gives an empty string.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    return std::string(language.size() == 2 ? language : "");
}
