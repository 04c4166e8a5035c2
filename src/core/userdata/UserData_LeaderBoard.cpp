/*
 * Stores the player's best run for each league together with the cached league tables. The tables
 * live in a map in memory but are saved as a list, so loading and saving handle them apart from
 * the plain keys.
 */
#include "core/userdata/UserData_LeaderBoard.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr std::string_view TABLES_KEY = "c";  // The map is stored as a list; each table knows its league.

}  // namespace

void UserData_PlayerLeaderBoard_League::ListKeys(Keys keys) {
    keys("a", mUserBestScore);
    keys("b", mLeague);
    keys("c", mAvatar);
    keys("d", mPlayerRank);
    keys("e", mUnixUtcTimeStamp);
    keys("f", mWasSentToCloudLeaderBoard);
}

UserData_LeaderBoard::UserData_LeaderBoard(const NodeRootLink& info) {
    ReadKeys(info);
    RecordList<LeaderBoardsCore::LeaderBoardLeague> tables;
    Keys::Reading(info)(TABLES_KEY, tables);
    // The league number inside each table gives back its map key. If two tables name the same
    // league, the later one stays.
    for (auto& table : tables)
        mMapCacheLeaderBoardLeague[table->mLeague].swap(table);
}

void UserData_LeaderBoard::ListKeys(Keys keys) {
    keys("a", mId);
    keys("b", mLeagueList);
}

void UserData_LeaderBoard::GetObjectData(NodeRootLink& info) {
    // The plain keys are written first and the tables added beside them, so ListKeys must not use
    // "c" for anything else.
    BinaryDeserialiazable::GetObjectData(info);
    info.AddArray(TABLES_KEY, std::views::values(mMapCacheLeaderBoardLeague));
}

UserData_PlayerLeaderBoard_League& UserData_LeaderBoard::GetLeaderBoardLeaguel(int league) {
    using Entry = UserData_PlayerLeaderBoard_League;
    const auto found = std::ranges::find(mLeagueList, league, &Entry::mLeague);
    return found != mLeagueList.end() ? **found : *mLeagueList.emplace_back(std::make_unique<Entry>(league));
}
