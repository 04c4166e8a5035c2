#pragma once

#include <map>

#include "arcade/leaderboards/LeaderBoardRecords.h"
#include "core/userdata/UserDataFwd.h"

inline namespace GameManager_UserData {

/// The player's best arcade run in one league.
class UserData_PlayerLeaderBoard_League final : public BinaryDeserialiazable {
public:
    explicit UserData_PlayerLeaderBoard_League(int league) : mLeague(league) {}
    explicit UserData_PlayerLeaderBoard_League(const NodeRootLink& info) { ReadKeys(info); }

    int mUserBestScore = 0;
    int mLeague = 0;
    std::string mAvatar;  ///< A skin's item id.
    int mPlayerRank = 0;
    int mUnixUtcTimeStamp = 0;
    bool mWasSentToCloudLeaderBoard = false;
    int mSession_ms = 0;  ///< How long the run lasted. Not stored.

private:
    void ListKeys(Keys keys) override;
};

/// The player's bests and the leagues' tables.
class UserData_LeaderBoard final : public BinaryDeserialiazable {
public:
    explicit UserData_LeaderBoard(std::string id) : mId(std::move(id)) {}
    explicit UserData_LeaderBoard(const NodeRootLink& info);

    UserData_PlayerLeaderBoard_League& GetLeaderBoardLeaguel(int league);  ///< Made if it is missing.

    void GetObjectData(NodeRootLink& info) override;

    std::string mId;
    RecordList<UserData_PlayerLeaderBoard_League> mLeagueList;
    std::map<int, std::unique_ptr<LeaderBoardsCore::LeaderBoardLeague>> mMapCacheLeaderBoardLeague;

private:
    void ListKeys(Keys keys) override;
};

}  // namespace GameManager_UserData
