// The local analytics log. The game writes none, so this finds work only where one was left in the data folder.

#include <fmt/chrono.h>

#include "arcade/leaderboards/LeaderBoardRecords.h"
#include "core/Dates.h"
#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "level/input/TouchController.h"
#include "platform/Log.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/messages/Toaster.h"

namespace AnalyticsHelper {
namespace {

constexpr const char* LOCAL_ANALYTICS_FILENAME = "below.bin";
// The name of the first copy; `ListCopies` makes the further names by adding digits to it.
constexpr const char* LOCAL_ANALYTICS_FILENAME_TO_SEND = "below.bak";
// 4 * 1024 * 1024 bytes, so 4 MiB for one copy.
constexpr size_t MAX_FILE_SIZE_TO_BE_SENT = 4194304;
// A number of files, not a size.
constexpr size_t MAX_NB_FILE_SIZE_TO_BE_SENT = 15;
constexpr int DELAY_BEFORE_SENDING_ANALYTICS = 25;  // Frames.

// The size limit is written back under this key, so the limit that was reached carries over to the
// next run. The cap and the delay are only read here.
constexpr const char* LEAST_SIZE_KEY = "JHG2Jasd_202";
constexpr const char* LEAST_SIZE_CAP_KEY = "JHG2Jasd_200";
constexpr const char* LEAST_DELAY_KEY = "JHG2JTasd_223";
constexpr const char* LAST_TIME_KEY = "STATS_LAST_TIME_SENT_TO_ANALYTICS";

// No real size or delay is negative, so -1 can stand for a value not yet loaded.
constexpr int NOT_READ_YET = -1;

bool s_AnalyticsReadyToBeSent = false;
int s_AnalyticsReadyToBeSent_Delay = DELAY_BEFORE_SENDING_ANALYTICS;
// For the run: read once from the store.
int64_t sMinSizeLog_SendToServer = NOT_READ_YET;  // bytes
int64_t sMinDelaySendToServer = NOT_READ_YET;     // milliseconds

/// Each time the log is found large enough, it has to be larger the next time.
bool IsDue(int64_t size, int64_t nowMs) {
    SettingsStore& settings = ThePlatform().settings;
    if (sMinSizeLog_SendToServer == NOT_READ_YET)
        sMinSizeLog_SendToServer = settings.GetInt(LEAST_SIZE_KEY, 256);
    if (sMinDelaySendToServer == NOT_READ_YET)
        sMinDelaySendToServer = settings.GetInt(LEAST_DELAY_KEY, 120000);
    // A log of exactly the limit is not enough.
    if (size <= sMinSizeLog_SendToServer)
        return false;
    // The limit doubles up to the cap: with the defaults 256, 512, 1024, and then it stays. This
    // comes before the time check, so a log that is large enough but too early raises it as well.
    sMinSizeLog_SendToServer =
        std::min<int64_t>(2 * sMinSizeLog_SendToServer, settings.GetInt(LEAST_SIZE_CAP_KEY, 1024));
    settings.SetInt64(LEAST_SIZE_KEY, sMinSizeLog_SendToServer);
    // The default delay of 120000 is two minutes, and more than that must have passed since the
    // last rotation.
    return settings.GetInt64(LAST_TIME_KEY) < nowMs - sMinDelaySendToServer;
}

/// The copies that there are, and last the name for a new one.
std::vector<std::string> ListCopies(Files& files) {
    std::vector<std::string> copies;
    std::string name = GetAnalyticsFileNameBak();
    // Digits pile up on the name: below.bak, below.bak1, below.bak12, below.bak123. The walk ends
    // at the first name that is free, or at 15 copies.
    for (int number = 1; files.Exists(name) && copies.size() < MAX_NB_FILE_SIZE_TO_BE_SENT; ++number) {
        // Later copies above the size limit are deleted and left out of the list; the first is
        // kept whatever its size.
        if (number > 1 && files.ReadBytes(name).size() > MAX_FILE_SIZE_TO_BE_SENT)
            files.Delete(name);
        else
            copies.push_back(name);
        name += std::to_string(number);
    }
    copies.push_back(name);
    return copies;
}

// Builds the two lines that end a log. It also sets both jump counters to zero, so that each jump
// is counted in one log only; call it just when the text will be written.
std::string ClosingLines(const UserData_Global& save) {
    const Device& device = ThePlatform().device;
    const std::string jumps =
        fmt::format("{:%y%m%d %H:%M:%S};jumpFromPlayer;{};{};\n", ThePlatform().clock->LocalCalendar(),
                    std::exchange(TouchController::sTotalJumpForAnalytics, 0),
                    std::exchange(TouchController::sJumpFromPlayerForAnalytics, 0));
    return jumps + fmt::format("{{id:\"{}\", pl:{}, app:\"{}\", src:\"\", lan:\"{}\", cou:\"{}\", adrem:{:d} }}\n",
                               save.mUserVantrelUniqueID, LeaderBoardsCore::GetPlaftormId(), device.gameVersion,
                               device.language, save.mUserCountry, save.AdRemoverEnabled());
}

// Closes the current log and moves it to the next copy name, so that a new log can start. With
// `force` the size and time checks are skipped, and the limit isn't raised.
void RotateLog(bool force) {
    Files& files = ThePlatform().files;
    const UserData_Global* save = GameManager::GetUserdata();
    const std::string log = files.ReadText(GetAnalyticsFileName());
    const int64_t nowMs = UtcSinceYearOne<std::chrono::milliseconds>();
    // The save is tested first: without one `IsDue` isn't called, and the limit stays as it was.
    if (!save || (!force && !IsDue(log.size(), nowMs)))
        return;

    const std::vector<std::string> copies = ListCopies(files);
    // The closing lines have to be in the file before it is moved, as the copy isn't touched again
    // here.
    files.WriteText(GetAnalyticsFileName(), log + ClosingLines(*save));
    files.Move(GetAnalyticsFileName(), copies.back());
    if (ThePlatform().device.isDebugBuild && !GameManager::IsAutomatedCapture())
        Toaster::Toast("Sending Stats to Server", true, false, false, {}, 0);
    // Comes last, so a file error on the way leaves the earlier time in place and the next check
    // isn't held back.
    ThePlatform().settings.SetInt64(LAST_TIME_KEY, nowMs);
}

}  // namespace

std::string GetAnalyticsFileName() {
    return ThePlatform().files.Folder() / LOCAL_ANALYTICS_FILENAME;
}

std::string GetAnalyticsFileNameBak() {
    return ThePlatform().files.Folder() / LOCAL_ANALYTICS_FILENAME_TO_SEND;
}

// A delay of zero starts without waiting. Forcing doesn't help when there is no log or no network.
// A file error ends up as a warning and doesn't leave the routine.
Routine CheckIfShouldSendToServer(float delayS, bool forceSendLog) {
    if (delayS > 0)
        co_await Seconds(delayS);
    try {
        if (ThePlatform().files.Exists(GetAnalyticsFileName()) && ThePlatform().device.isNetworkReachable())
            RotateLog(forceSendLog);
    } catch (const FileError& error) {
        Log::Warning("stats issue : {}", error.what());
    }
}

// Clears only what is held in memory; the stored limit and delay remain and are read again by the
// next `IsDue`.
void ResetProcessState() {
    ForgetEnergySwitch();
    sMinSizeLog_SendToServer = NOT_READ_YET;
    sMinDelaySendToServer = NOT_READ_YET;
    s_AnalyticsReadyToBeSent = false;
    s_AnalyticsReadyToBeSent_Delay = DELAY_BEFORE_SENDING_ANALYTICS;
}

// Counts one frame per call while the flag is set: from 25, the first 24 calls return and the 25th
// goes on.
void CheckIfAnalyticsNeedToBeSent() {
    if (!s_AnalyticsReadyToBeSent || --s_AnalyticsReadyToBeSent_Delay > 0)
        return;
    // Flag and countdown are reset before the routine starts, so one request starts one check.
    s_AnalyticsReadyToBeSent = false;
    s_AnalyticsReadyToBeSent_Delay = DELAY_BEFORE_SENDING_ANALYTICS;
    if (GameManager::sInstance)
        GameManager::sInstance->StartRoutine(CheckIfShouldSendToServer(0, false));
}

}  // namespace AnalyticsHelper
