// Sending bests and fetching tables.

#include <nlohmann/json.hpp>

#include "arcade/ArcadeRecord.h"
#include "arcade/leaderboards/ScoreProtocol.h"
#include "core/Dates.h"
#include "platform/Log.h"
#include "services/analytics/AnalyticsHelper.h"

namespace LeaderBoardsCore {
namespace {

using ScoreProtocol::BadReply;

constexpr int DEFAULT_FETCH_DELAY_MS = 24 * 60 * 60 * 1000;
// Delays taken from replies are at least 60001, so -1 can't be confused with one of them.
constexpr int NOT_READ_YET = -1;
constexpr float FORCED_FETCH_DELAY = 0.5f;  // Seconds.

int64_t sMinDelayGetScoreMS = NOT_READ_YET;  // For the run: read once from the store, then updated by replies.

/// What a request said. The records that it came from may be gone when its reply arrives.
struct Sent {
    bool isNewScore;
    std::string playerId;
    int league;
    int score;

    // The save is looked up afresh, because it may have been replaced or unloaded during the wait.
    // No save counts as a different player.
    bool IsOfPresentPlayer() const {
        const UserData_Global* save = GameManager::GetUserdata();
        return save && save->mUserVantrelUniqueID == playerId;
    }
};

std::string ServerAddress() {
    return ThePlatform().configuration.Text("scoreServer");
}

int64_t NowMs() {
    return UtcSinceYearOne<std::chrono::milliseconds>();
}

// The pointer leads into the present save, so code that waits for a reply should copy what it
// needs, as Sent does, and look the entry up again.
LeagueEntry* EntryOf(int league) {
    const UserData_Global* save = GameManager::GetUserdata();
    return save ? &save->mLeaderboard_Global->GetLeaderBoardLeaguel(league) : nullptr;
}

void Report(const Callback& callback, bool success) {
    if (callback)
        callback(success);
}

void RunOnGameManager(Routine routine) {
    if (GameManager::sInstance)
        GameManager::sInstance->StartRoutine(std::move(routine));
}

// A higher best that was set meanwhile has still to be sent.
void MarkAsSent(int league, int score) {
    // Needs a loaded save. If 500 was sent and the best is 700 by now, the scores differ and the
    // entry stays unsent, so that 700 still goes out.
    if (LeagueEntry* entry = EntryOf(league); entry->mUserBestScore == score)
        entry->mWasSentToCloudLeaderBoard = true;
}

void LogTable(const LeaderBoardLeague& table) {
    std::string text = fmt::format("LeaderBoard League[{}]\n", table.mLeague);
    for (const auto& row : table.mListScores)
        text += row->GetDump() + '\n';
    Log::Debug("{}", text);
}

// Needs a loaded save, which TakeReply's caller has checked. A reply without "results" still
// counts as a success, but leaves both the table and the fetch time alone.
bool TakeRows(const nlohmann::json& reply, int league) {
    LeaderBoardLeague& table = *GetRawleaderBoard(league);
    try {
        if (auto rows = ScoreProtocol::RowsIn(reply, table)) {
            // RowsIn has checked every row by now. Had one been bad, it would have thrown and the
            // old table would still stand.
            table.mListScores = std::move(*rows);
            ThePlatform().settings.SetInt64(PLAYER_PREFS_TIMESTAMP_LASTTIME_GET, NowMs());
            if (ThePlatform().device.isDebugBuild)
                LogTable(table);
        }
        return true;
    } catch (const BadReply& error) {
        Log::Warning("HighScore Issue!! {}", error.what());
        return false;
    }
}

void TakeFetchDelay(const HttpFields& headers) {
    const std::optional<int> delay = ScoreProtocol::FetchDelayIn(headers);
    // The exchange puts the new delay in memory and hands back the old one, so the store is
    // written only when the value changes.
    if (delay && *delay != std::exchange(sMinDelayGetScoreMS, *delay))
        ThePlatform().settings.SetInt(PLAYER_PREFS_MIN_DELAY_GET_SCORE, *delay);
}

enum class Echo { None, Right, Wrong };

// A missing echo is kept apart from a wrong one: TakeReply still accepts the rows without it, but
// doesn't mark the score as sent. An echo that is not a number counts as wrong.
Echo EchoIn(const nlohmann::json& reply, const Sent& sent) {
    try {
        const std::optional<int> echo = ScoreProtocol::NumberIn(reply, "reqid");
        if (!echo)
            return Echo::None;
        return *echo == ScoreProtocol::ControlValue(sent.playerId, sent.score) ? Echo::Right : Echo::Wrong;
    } catch (const BadReply&) {
        return Echo::Wrong;
    }
}

// The order matters here. The echo is checked before the headers and rows are used, so a reply to
// some other request changes nothing. The score is marked only after the rows were accepted, and
// the save comes last so that it holds both changes.
bool TakeReply(const HttpReply& reply, const Sent& sent) {
    nlohmann::json body;
    try {
        body = ScoreProtocol::ParseObject(reply.body);
    } catch (const BadReply& error) {
        Log::Warning("results parsing issue !! {}", error.what());
        // A body that can't be read, such as an error page, may still come with a header asking
        // for a longer delay, so that is taken before giving up.
        TakeFetchDelay(reply.headers);
        return false;
    }
    const Echo echo = EchoIn(body, sent);
    if (echo == Echo::Wrong) {
        Log::Warning("Ctrl!");
        return false;
    }
    TakeFetchDelay(reply.headers);
    if (!TakeRows(body, sent.league))
        return false;
    if (sent.isNewScore && echo == Echo::Right) {
        MarkAsSent(sent.league, sent.score);
        AnalyticsHelper::ArcadeLBScoreSent(true, sent.score);
    }
    GameManager::SaveUserData(false, false);
    return true;
}

bool IsFetchDue(int league) {
    const SettingsStore& settings = ThePlatform().settings;
    if (sMinDelayGetScoreMS == NOT_READ_YET)
        sMinDelayGetScoreMS = settings.GetInt(PLAYER_PREFS_MIN_DELAY_GET_SCORE, DEFAULT_FETCH_DELAY_MS);
    const int64_t lastFetch = settings.GetInt64(PLAYER_PREFS_TIMESTAMP_LASTTIME_GET);
    const bool clockWasSetBack = lastFetch > NowMs();
    // With a delay of 24 hours, a table fetched 23 hours ago is left alone and one fetched 25
    // hours ago is due. A table with fewer than two rows is due at once. Without the last test, a
    // fetch time in the future would hold fetches back until the clock caught up with it. The
    // fetch time is shared by all leagues.
    return ShouldFillLeaderboard(league) || lastFetch < NowMs() - sMinDelayGetScoreMS || clockWasSetBack;
}

void NoteRepairDone() {
    GameManager::GetUserdata()->mArcadeLeaderboardFixChecked = true;
    GameManager::SaveUserData(false, false);
}

}  // namespace

bool CanReachServer() {
    return !ServerAddress().empty() && ThePlatform().device.isNetworkReachable();
}

// The action and the callback are taken by value, because the routine goes on after its caller has
// returned.
Routine SendRequestLeaderboard(std::string action, Ref<LeagueEntry> entry, Callback callback) {
    UserData_Global* save = GameManager::GetUserdata();
    if (!save || !entry || ServerAddress().empty()) {
        Report(callback, false);
        co_return;
    }
    // Copied before the first wait, so that the reply is judged by what was really sent, even if
    // the best or the save changes meanwhile.
    const Sent sent{action == LB_CLOUD_ACTION_NEW_SCORE, save->mUserVantrelUniqueID, entry->mLeague,
                    entry->mUserBestScore};
    const HttpRequest request{.url = ServerAddress(), .form = ScoreProtocol::Form(action, *save, *entry)};
    const std::unique_ptr<HttpExchange> exchange = ThePlatform().http->Post(request);
    while (!exchange->Poll())
        co_await NextFrame();

    const HttpReply& reply = *exchange->Poll();
    const bool isUsable = ScoreProtocol::CameThrough(reply) && sent.IsOfPresentPlayer();
    const bool succeeded = isUsable && TakeReply(reply, sent);
    // Analytics hears of a refused new score, but not of a lost connection or a change of player.
    if (isUsable && !succeeded && sent.isNewScore)
        AnalyticsHelper::ArcadeLBScoreSent(false, sent.score);
    Report(callback, succeeded);
}

Routine SetCloudScores(Ref<LeagueEntry> entry, Callback callback) {
    return SendRequestLeaderboard(LB_CLOUD_ACTION_NEW_SCORE, entry, std::move(callback));
}

void SetPlayerScoreCloud(int league, Callback callback) {
    RunOnGameManager(SetCloudScores(EntryOf(league), std::move(callback)));
    GameManager::SaveUserData(false, false);
}

// The callback runs before the unsent bests are looked at, and those are resent whether the table
// was fetched, failed or was not due.
Routine CheckGetCloudScores(int league, float delayS, Callback callback) {
    co_await Seconds(delayS);
    if (CanReachServer() && IsFetchDue(league)) {
        Routine fetch = SendRequestLeaderboard(LB_CLOUD_ACTION_GET_SCORE, EntryOf(league), callback);
        co_await fetch;
    } else {
        Report(callback, false);
    }
    CheckIfUnsentPlayerbestScore();
}

void ForceUpdateLeaderBoardFromCloud() {
    // Time is counted from year 1, so 0 lies further back than any delay and IsFetchDue says yes.
    // If the server can't be reached now, the 0 stays in the store and a later check fetches.
    ThePlatform().settings.SetInt64(PLAYER_PREFS_TIMESTAMP_LASTTIME_GET, 0);
    RunOnGameManager(CheckGetCloudScores(ARCADE_LEAGUE, FORCED_FETCH_DELAY, {}));
}

void CheckIfUnsentPlayerbestScore() {
    const UserData_Global* save = GameManager::GetUserdata();
    if (!save || !CanReachServer())
        return;
    for (const auto& entry : save->mLeaderboard_Global->mLeagueList) {
        // A best of 0 or less is nothing to send, so a league that was not played yet makes no
        // request.
        if (entry->mWasSentToCloudLeaderBoard || entry->mUserBestScore <= 0)
            continue;
        RunOnGameManager(SetCloudScores(entry.get(), {}));
        Log::Warning("sending best score to server once again");
    }
}

void MitigateLBCloudBugIfNeeded() {
    const UserData_Global* save = GameManager::GetUserdata();
    if (!save || save->mArcadeLeaderboardFixChecked || !CanReachServer() ||
        save->mLeaderboard_Global->mLeagueList.empty())
        return;
    LeagueEntry& entry = *save->mLeaderboard_Global->mLeagueList.front();
    // There is nothing to repair without a score, so the save is ticked off at once.
    if (entry.mUserBestScore <= 0)
        return NoteRepairDone();
    // The league and score are captured by value, since the entry may be gone when the reply
    // comes. On failure the flag stays unset, and the next call tries again.
    RunOnGameManager(SetCloudScores(&entry, [league = entry.mLeague, score = entry.mUserBestScore](bool success) {
        if (!success)
            return;
        // TakeReply marks the score only when the echo was right; this also covers a successful
        // reply that had none.
        MarkAsSent(league, score);
        NoteRepairDone();
    }));
}

void ResetProcessState() {
    sMinDelayGetScoreMS = NOT_READ_YET;
}

}  // namespace LeaderBoardsCore
