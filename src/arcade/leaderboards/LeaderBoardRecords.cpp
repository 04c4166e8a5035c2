/*
 * Holds the rows of a league's table and fills them from three sources: the player's save, a
 * server reply and the stored record. GetPlayerScore also tidies the table, so that at most one
 * row of the player is left after it. Rows point back to their league without owning it, so the
 * league must outlive them and stay at its address.
 */
#include "arcade/leaderboards/LeaderBoardRecords.h"

#include <fmt/format.h>

#include "arcade/ArcadeRecord.h"
#include "arcade/leaderboards/ScoreProtocol.h"

namespace LeaderBoardsCore {

using ScoreProtocol::NumberIn;
using ScoreProtocol::TextIn;

std::string PlayerAvatar() {
    const SkinManager* skins = GameItemManager::GetSkinManager();
    return skins ? skins->GetSkinInfos() : "";
}

ScoreEntry::ScoreEntry(LeaderBoardLeague& parent, bool fillWithPlayer) : mParent(&parent) {
    // Without the flag or without a save, the row has its parent but keeps the defaults: empty
    // texts, rank 0 and score 0.
    UserData_Global* save = fillWithPlayer ? GameManager::GetUserdata() : nullptr;
    if (!save)
        return;
    const LeagueEntry& best = save->mLeaderboard_Global->GetLeaderBoardLeaguel(parent.mLeague);
    mPlayerId = save->mUserVantrelUniqueID;
    mPlayerPlatformId = save->mUserPlatformUniqueID;
    mPlayerName = save->mUserName();
    mPlayerAvatar = PlayerAvatar();
    mPlayerCountry = save->mUserCountry;
    mPlayerRank = best.mPlayerRank;
    mPlayerScore = best.mUserBestScore;
}

ScoreEntry::ScoreEntry(LeaderBoardLeague& parent, const nlohmann::json& row)
    : mParent(&parent),
      mPlayerId(TextIn(row, "pid").value_or("")),
      mPlayerPlatformId(TextIn(row, "ppid").value_or("")),
      mPlayerName(TextIn(row, "pna").value_or("")),
      mPlayerAvatar(TextIn(row, "ava").value_or("")),
      mPlayerCountry(TextIn(row, "cou").value_or("")),
      mPlayerRank(NumberIn(row, "pran").value_or(0)),
      mPlayerScore(NumberIn(row, "scr").value_or(0)) {}

// The letters tie each value to its place in the stored record, so swapping two of them would
// misread saves that are already written.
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
    return fmt::format("id[{} bytes] platformId[{} bytes] name[{}] avatar[{}] country[{}] rank[{}] score[{}]",
                       mPlayerId.size(), mPlayerPlatformId.size(), mPlayerName, mPlayerAvatar, mPlayerCountry,
                       mPlayerRank, mPlayerScore);
}

LeaderBoardLeague::LeaderBoardLeague(const NodeRootLink& info) {
    ReadKeys(info);
    // ReadKeys makes the rows without a parent, so the link is set once they exist.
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
    // Two own rows of 0 are both dropped and the answer is null. A single own row stays, even at
    // 0.
    if (ownRows > 1 && best->mPlayerScore <= 0)
        best = nullptr;
    // Own rows of 10, 40 and 25 leave just the 40. The list holds pointers to the rows, so best
    // stays valid while the gaps close.
    std::erase_if(mListScores, [best](const auto& row) { return row.get() != best && row->IsPlayerEntry(); });
    return best;
}

}  // namespace LeaderBoardsCore
