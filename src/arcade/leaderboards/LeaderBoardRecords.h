#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/serializer/Record.h"

namespace LeaderBoardsCore {

class LeaderBoardLeague;

/// The code by which the score server knows this platform.
constexpr int GetPlaftormId() {
    return 0;
}

std::string PlayerAvatar();  ///< The item id of the skin that the player wears.

/// One row of a leaderboard.
class ScoreEntry final : public BinaryDeserialiazable {
public:
    explicit ScoreEntry(LeaderBoardLeague& parent) : mParent(&parent) {}
    ScoreEntry(LeaderBoardLeague& parent, bool fillWithPlayer);
    ScoreEntry(LeaderBoardLeague& parent, const nlohmann::json& row);  ///< Throws `ScoreProtocol::BadReply`.
    explicit ScoreEntry(const NodeRootLink& info) { ReadKeys(info); }

    bool IsPlayerEntry() const;
    std::string GetDump() const;  ///< For the log. Of the two ids it gives only the lengths.

    LeaderBoardLeague* mParent = nullptr;  ///< Not stored.
    std::string mPlayerId;                 ///< On the score server.
    std::string mPlayerPlatformId;         ///< On the games service.
    std::string mPlayerName;
    std::string mPlayerAvatar;  ///< A skin's item id.
    std::string mPlayerCountry;
    int mPlayerRank = 0;
    int mPlayerScore = 0;

private:
    void ListKeys(Keys keys) override;
};

/// A league's table as it was last fetched. It is kept in the save, so that it shows offline.
class LeaderBoardLeague final : public BinaryDeserialiazable {
public:
    explicit LeaderBoardLeague(int league) : mLeague(league) {}
    explicit LeaderBoardLeague(const NodeRootLink& info);

    /// The player's own row, or null. Of several, only the best that scores above 0 is left in the table.
    ScoreEntry* GetPlayerScore();

    int mLeague = 0;
    RecordList<ScoreEntry> mListScores;

private:
    void ListKeys(Keys keys) override;
};

}  // namespace LeaderBoardsCore
