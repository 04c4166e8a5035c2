#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

class Sprite;

/// How one rank looks.
class RankObject : public Asset {
public:
    std::string GetRankName() const;  ///< In the player's language; empty without a key.
    const std::string& GetRankLocKey() const { return mRankNameLocKey; }

    void Describe(Fields& fields) override;

    std::shared_ptr<Sprite> mRankImg;  ///< The badge.
    std::shared_ptr<Sprite> mRankLeaderboardFrame;
    std::string mRankNameLocKey;
    Color mRankBackgroundColor = WHITE;
};

class RankList : public Asset {
public:
    const RankObject* GetRank(int rankId) const;  ///< Null for a rank that it does not have.

    void Describe(Fields& fields) override;

    std::vector<std::shared_ptr<RankObject>> mRankList;  ///< By rank.
};

/// The same for a list that a file may have left out.
inline const RankObject* RankIn(const std::shared_ptr<RankList>& list, int rankId) {
    return list ? list->GetRank(rankId) : nullptr;
}
