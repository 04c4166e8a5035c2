/*
 * Keeps the player's bests and the cached tables in the save, without using the network.
 * SetPlayerScore writes a new best into the league's entry, then calls GetLeaderBoard so that the
 * player's row follows it. GetLeaderBoard takes the table from GetRawleaderBoard, which makes a
 * missing one, and refreshes or adds the player's row before it sorts.
 */
#include "arcade/leaderboards/LeaderBoardsCore.h"

#include <algorithm>

#include "arcade/ArcadeRecord.h"
#include "services/analytics/AnalyticsHelper.h"

namespace LeaderBoardsCore {

int GetPlayerBestScore(int league) {
    const UserData_Global* save = GameManager::GetUserdata();
    return save ? save->mLeaderboard_Global->GetLeaderBoardLeaguel(league).mUserBestScore : 0;
}

bool SetPlayerScore(int score, int session_ms, int league) {
    const UserData_Global* save = GameManager::GetUserdata();
    // An equal score is not a new best: against 300, a run of 300 returns false and one of 301
    // goes on.
    if (!save || GetPlayerBestScore(league) >= score)
        return false;

    LeagueEntry& entry = save->mLeaderboard_Global->GetLeaderBoardLeaguel(league);
    // This has to come before the new best is stored, because it reports the old one beside it.
    AnalyticsHelper::ArcadeScoreBeaten(entry.mUserBestScore, score);
    AnalyticsHelper::AddUserProperty("ArcadeScore_" + std::to_string(league), score, true);
    entry.mUserBestScore = score;
    // Until this is set again, CheckIfUnsentPlayerbestScore keeps picking the entry up.
    entry.mWasSentToCloudLeaderBoard = false;
    entry.mAvatar = PlayerAvatar();
    entry.mSession_ms = session_ms;
    entry.mPlayerRank = save->mUserDataArcade->mRank;
    entry.mUnixUtcTimeStamp = static_cast<int>(GameManager::GetCurrentUTCTimeStampInSeconds());

    // A row that is made just now has the new rank; the table shows the one that the run was played at.
    GetLeaderBoard(league, false)->GetPlayerScore()->mPlayerRank = save->mUserDataArcade->mPreviousRank;
    GameManager::SaveUserData(false, true);
    return true;
}

LeaderBoardLeague* GetRawleaderBoard(int league) {
    const UserData_Global* save = GameManager::GetUserdata();
    if (!save)
        return nullptr;
    auto& table = save->mLeaderboard_Global->mMapCacheLeaderBoardLeague[league];
    if (!table)
        table = std::make_unique<LeaderBoardLeague>(league);
    return table.get();
}

LeaderBoardLeague* GetLeaderBoard(int league, bool) {
    LeaderBoardLeague* table = GetRawleaderBoard(league);
    if (!table)
        return nullptr;
    if (ScoreEntry* own = table->GetPlayerScore()) {
        own->mPlayerAvatar = PlayerAvatar();
        own->mPlayerRank = ArcadeRecord()->mPreviousRank;
        own->mPlayerScore = GetPlayerBestScore(league);
    } else {
        // The new row takes the player's id from the save, so the next call finds it instead of
        // adding another.
        table->mListScores.push_back(std::make_unique<ScoreEntry>(*table, true));
    }
    // Rows with equal scores keep their order, so a row just added comes after those it ties with.
    std::ranges::stable_sort(table->mListScores, {}, &ScoreEntry::mPlayerScore);
    return table;
}

bool ShouldFillLeaderboard(int league) {
    const LeaderBoardLeague* table = GetRawleaderBoard(league);
    return table && table->mListScores.size() < 2;
}

}  // namespace LeaderBoardsCore
