#include "arcade/leaderboards/LeaderBoardRecords.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"

namespace LeaderBoardsCore {

void ScoreEntry::ListKeys(Keys keys) {
    keys("a", mPlayerId);
    keys("b", mPlayerName);
    keys("c", mPlayerPlatformId);
    keys("d", mPlayerAvatar);
    keys("e", mPlayerCountry);
    keys("f", mPlayerScore);
    keys("g", mPlayerRank);
}

bool ScoreEntry::IsPlayerEntry() const {
    const UserData_Global* save = GameManager::GetUserdata();
    return save && mPlayerId == save->mUserVantrelUniqueID;
}

std::string ScoreEntry::GetDump() const {
    return fmt::format("id[{}] platformId[{}] name[{}] avatar[{}] country[{}] rank[{}] score[{}]", mPlayerId,
                       mPlayerPlatformId, mPlayerName, mPlayerAvatar, mPlayerCountry, mPlayerRank, mPlayerScore);
}

LeaderBoardLeague::LeaderBoardLeague(const NodeRootLink& info) {
    ReadKeys(info);
    for (const auto& row : mListScores)
        row->mParent = this;
}

void LeaderBoardLeague::ListKeys(Keys keys) {
    keys("a", mLeague);
    keys("c", mListScores);
}

ScoreEntry* LeaderBoardLeague::GetPlayerScore() {
    ScoreEntry* best = nullptr;
    int ownRows = 0;
    for (const auto& row : mListScores) {
        if (!row->IsPlayerEntry())
            continue;
        ++ownRows;
        if (!best || row->mPlayerScore > best->mPlayerScore)
            best = row.get();
    }
    if (ownRows > 1 && best->mPlayerScore <= 0)
        best = nullptr;
    std::erase_if(mListScores, [best](const auto& row) { return row.get() != best && row->IsPlayerEntry(); });
    return best;
}

}  // namespace LeaderBoardsCore
