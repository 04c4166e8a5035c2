/*
 * Holds the common end of all events, the energy switch, the version number and the writing of
 * user properties. `TrackEvent` passes an event to the function held by `Backend`, if there is
 * one. The energy answer is kept in a static until `ForgetEnergySwitch` clears it. The
 * `AddUserProperty` overloads turn their value into text and write it to the current save; those
 * for numbers and times first compare it with what is stored.
 */
#include "services/analytics/AnalyticsHelper.h"

#include <charconv>

#include <fmt/chrono.h>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "platform/Platform.h"

namespace AnalyticsHelper {

// Returns a reference, so a caller sets the function by assigning to the result. The static is
// built at the first call, so it is ready even for code that runs during start-up.
std::function<void(std::string_view, const Properties&)>& Backend() {
    static std::function<void(std::string_view, const Properties&)> backend;
    return backend;
}

void TrackEvent(std::string_view evenName, const Properties& properties) {
    // Calling an empty `std::function` throws, so it is tested first.
    if (Backend())
        Backend()(evenName, properties);
}

namespace {

// Below zero means not read yet; afterwards it is 0 or 1.
int s_EnergyEnabled = -1;  // Read at the first call of the run.

}  // namespace

// The installation's setting decides at each launch, beside the stored switch, which the game never writes.
bool IsEnergyEnabled() {
    if (s_EnergyEnabled < 0) {
        const Platform& platform = ThePlatform();
        s_EnergyEnabled =
            platform.settings.GetInt(ENERGY_SWITCH_KEY) > 0 || platform.configuration.Flag("energyEnabled");
    }
    return s_EnergyEnabled > 0;
}

void ForgetEnergySwitch() {
    s_EnergyEnabled = -1;
}

// Reads the version part by part, two decimal digits each: 2.10.3 goes 2, 210, 21003. Missing
// parts count as zero, so 2.1 gives 20100, and a fourth part multiplies by 100 once more. Parts
// after the first have to stay below 100 to keep versions in order.
int GetAppVersionInt() {
    constexpr int LEAST_PARTS = 3;
    std::string_view rest = ThePlatform().device.gameVersion;
    unsigned version = 0;
    for (int parts = 0; parts < LEAST_PARTS || !rest.empty(); ++parts) {
        const std::string_view part = rest.substr(0, rest.find('.'));
        unsigned number = 0;
        // The whole part has to be digits: "3b" stops before its end and counts as 0.
        const bool isNumber = std::from_chars(part.begin(), part.end(), number).ptr == part.end();
        version = version * 100 + (isNumber ? number : 0);
        // Skips the part and its dot; the last part has no dot, and removing more than is left is
        // undefined.
        rest.remove_prefix(std::min(part.size() + 1, rest.size()));
    }
    return static_cast<int>(version);
}

namespace {

// Text of blanks only gives an empty view: the first line removes all of it, and then npos + 1
// wraps to 0.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

/// The save to write to, or none when the property is only offered.
UserData_Global* SaveFor(bool addToUserData) {
    return addToUserData ? GameManager::GetUserdata() : nullptr;
}

}  // namespace

// Writes without comparing, unlike the two overloads below. With no save it does nothing.
void AddUserProperty(const std::string& property, std::string_view value, bool addToUserData) {
    if (UserData_Global* save = SaveFor(addToUserData))
        save->UserProperties().Set(property, std::string(value));
}

// The same number written otherwise ("03", " 3") is left as it is stored.
void AddUserProperty(const std::string& property, int64_t value, bool addToUserData) {
    UserData_Global* save = SaveFor(addToUserData);
    if (!save)
        return;
    if (const std::optional<std::string> stored = save->UserProperties().Get(property)) {
        const std::string_view text = Trimmed(*stored);
        int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // "3abc" is read as 3 but stops early, so it doesn't count as equal and is replaced.
        if (!text.empty() && error == std::errc{} && end == text.data() + text.size() && number == value)
            return;
    }
    save->UserProperties().Set(property, std::to_string(value));
}

// The same moment with blanks around it is left as it is stored.
void AddUserProperty(const std::string& property, std::chrono::sys_seconds value, bool addToUserData) {
    UserData_Global* save = SaveFor(addToUserData);
    if (!save)
        return;
    // Broken down in UTC, so the text doesn't depend on the device's time zone: the epoch gives
    // "01/01/1970 00:00:00".
    const std::tm calendar = fmt::gmtime(std::chrono::system_clock::to_time_t(value));
    const std::string text = fmt::format("{:%m/%d/%Y %H:%M:%S}", calendar);
    if (const std::optional<std::string> stored = save->UserProperties().Get(property);
        !stored || Trimmed(*stored) != text)
        save->UserProperties().Set(property, text);
}

}  // namespace AnalyticsHelper
