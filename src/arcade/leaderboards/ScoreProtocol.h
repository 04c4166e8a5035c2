#pragma once

#include <optional>
#include <stdexcept>

#include "arcade/leaderboards/LeaderBoardsCore.h"
#include "platform/http/Http.h"

/// The words of the exchanges with the score server and the geolocation services. Nothing here changes the save.
namespace ScoreProtocol {

constexpr size_t MOST_ROWS = 1000;
constexpr size_t LONGEST_TEXT = 128;  ///< Bytes. The rest is cut off.

/// Says what is wrong with a reply, without quoting it: it may hold players' ids.
struct BadReply : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a request carries as "reqid", and its reply echoes. It has 31 bits.
int ControlValue(std::string_view playerId, int score);

HttpFields Form(std::string_view action, UserData_Global& save, const LeaderBoardsCore::LeagueEntry& entry);

// These throw `BadReply`. A member that is missing or null gives nothing.
nlohmann::json ParseObject(std::string_view body);
std::optional<std::string> TextIn(const nlohmann::json& object, const char* key);
std::optional<int> NumberIn(const nlohmann::json& object, const char* key);  ///< Cut toward zero.
std::optional<RecordList<LeaderBoardsCore::ScoreEntry>> RowsIn(const nlohmann::json& reply,
                                                               LeaderBoardsCore::LeaderBoardLeague& parent);

/// The milliseconds that the server wants between two fetches, if it says so and they are more than a minute.
std::optional<int> FetchDelayIn(const HttpFields& headers);

/// Logs the failure, if there is one.
bool CameThrough(const HttpReply& reply);

}  // namespace ScoreProtocol
