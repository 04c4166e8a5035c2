#pragma once

#include <functional>

#include "arcade/leaderboards/LeaderBoardRecords.h"
#include "core/userdata/UserDataFwd.h"
#include "engine/scene/Routine.h"

/// The player's bests, the leagues' tables and the way to the score server, which docs/score-server.md describes.
/// A callback may be empty. Without a save, nothing happens and the answers are false, 0 or null.
namespace LeaderBoardsCore {

using Callback = std::function<void(bool success)>;
using CountryCallback = std::function<void(bool success, const std::string& country)>;
using LeagueEntry = UserData_PlayerLeaderBoard_League;

constexpr int ARCADE_LEAGUE = 0;  ///< The only one that is played.

constexpr const char* LB_CLOUD_ACTION_NEW_SCORE = "newScore";
constexpr const char* LB_CLOUD_ACTION_GET_SCORE = "getScore";

// Keys of the settings store. Both are milliseconds; the first counts from year 1.
constexpr const char* PLAYER_PREFS_TIMESTAMP_LASTTIME_GET = "VilO_566571";
constexpr const char* PLAYER_PREFS_MIN_DELAY_GET_SCORE = "VilO_246549911";

// ---- On this device (LeaderBoardsCore.cpp) ----

bool SetPlayerScore(int score, int session_ms, int league);  ///< Records a run. True if it is a new best.
int GetPlayerBestScore(int league);

/// The cached table, with the player's row in it, from the lowest score to the highest. The flag has no effect.
LeaderBoardLeague* GetLeaderBoard(int league, bool fillWithDummyEntry);
LeaderBoardLeague* GetRawleaderBoard(int league);  ///< As it stands; made if it is missing.
bool ShouldFillLeaderboard(int league);            ///< It has fewer than two rows.

// ---- With the server (ScoreServer.cpp) ----

bool CanReachServer();  ///< It has an address, and the device is online.

/// One request. It fails if the save has become another player's by the time of the reply.
Routine SendRequestLeaderboard(std::string action, Ref<LeagueEntry> entry, Callback callback);
Routine SetCloudScores(Ref<LeagueEntry> entry, Callback callback);

/// Fetches the table, unless that was done lately; then resends what is unsent.
Routine CheckGetCloudScores(int league, float delayS, Callback callback);

// These run on the game manager, and so outlast the scene.
void SetPlayerScoreCloud(int league, Callback callback);
void CheckIfUnsentPlayerbestScore();
void ForceUpdateLeaderBoardFromCloud();
void MitigateLBCloudBugIfNeeded();  ///< Once for each save, sends the first league's best again.
void ResetProcessState();           ///< The least delay between fetches is read from the store again.

// ---- CountryLookup.cpp ----

/// Asks the geolocation services in turn, starting with that one.
Routine SendRequestCountry(float delayS, CountryCallback callback, int indxTry);

}  // namespace LeaderBoardsCore
