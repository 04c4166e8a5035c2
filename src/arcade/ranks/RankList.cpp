/*
 * Reads the ranks from assets and looks them up by number; a negative number or one past the end
 * gives null, and a rank without a name key gets an empty name with no lookup.
 */
#include "arcade/ranks/RankList.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/render/sprites/Sprite.h"
#include "ui/localization/LocalizationManager.h"

void RankObject::Describe(Fields& fields) {
    FIELD(mRankImg);
    FIELD(mRankLeaderboardFrame);
    FIELD(mRankNameLocKey);
    FIELD(mRankBackgroundColor);
}

std::string RankObject::GetRankName() const {
    return mRankNameLocKey.empty() ? "" : LocalizationManager::GetString(mRankNameLocKey);
}

void RankList::Describe(Fields& fields) {
    FIELD(mRankList);
}

const RankObject* RankList::GetRank(int rankId) const {
    return rankId >= 0 && rankId < std::ssize(mRankList) ? mRankList[rankId].get() : nullptr;
}
