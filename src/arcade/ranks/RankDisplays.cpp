/*
 * Shows the player's rank and avatar in three components: a rank display, an avatar frame and a
 * picture for sharing a score. Each looks the rank up in its own mRankList with RankIn, and leaves
 * its rank pictures as they were if there is no such rank. PlayerRank supplies the number from the
 * arcade record, or 0 without one.
 */
#include "arcade/ranks/RankDisplays.h"

#include "arcade/ArcadeRecord.h"
#include "arcade/ranks/RankList.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "ui/SetContent.h"
#include "ui/localization/LocalizeText.h"

REGISTER_COMPONENT(RankDisplay);
REGISTER_COMPONENT(PlayerAvatarFrame);
REGISTER_COMPONENT(ScoreSharingUI);

namespace {

int PlayerRank(bool beforeLastRun = false) {
    const UserData_Arcade* record = ArcadeRecord();
    if (!record)
        return 0;
    return beforeLastRun ? record->mPreviousRank : record->mRank;
}

}  // namespace

void RankDisplay::Describe(Fields& fields) {
    FIELD(mRankList);
    FIELD(mRankImg);
    FIELD(mRankText);
    FIELD(mRankTextBasic);
    FIELD(mAutoSet);
    FIELD(mAnimator);
    OPERATION(AnimatorSwapRankTrigger);
}

void RankDisplay::OnEnable() {
    if (mAutoSet)
        SetRank(PlayerRank(), false);
}

// On a rank-up with an animator, the old rank stays visible and the new one waits in mBufferedRank
// until AnimatorSwapRankTrigger is called. In other cases the swap happens at once.
void RankDisplay::SetRank(int rank, bool rankUp) {
    mBufferedRank = rank;
    if (rankUp && mAnimator)
        mAnimator->SetTrigger("rank_up");
    else
        AnimatorSwapRankTrigger();
}

void RankDisplay::AnimatorSwapRankTrigger() {
    const RankObject* rank = RankIn(mRankList, mBufferedRank);
    if (!rank)
        return;
    // A rank without a picture hides the image, so that the last rank's picture doesn't remain on
    // show.
    if (mRankImg)
        mRankImg->SetEnabled(rank->mRankImg != nullptr);
    SetContent(mRankImg, rank->mRankImg);
    if (mRankTextBasic)
        LocalizeText::DoLocalizeText(*mRankTextBasic, rank->GetRankLocKey());
    SetContent(mRankText, rank->GetRankName());
}

void PlayerAvatarFrame::Describe(Fields& fields) {
    FIELD(mRankList);
    FIELD(mFrame);
    FIELD(mAvatar);
    PROPERTY("alpha", alpha, SetAlpha);
    OPERATION_WITH(bool, Setup);
}

// With true, a player who went from rank 3 to 4 in the last run still gets the frame of 3. The
// avatar is set separately, so it appears even when the rank is not in the list.
void PlayerAvatarFrame::Setup(bool mUsePreviousLevel) {
    if (const RankObject* rank = RankIn(mRankList, PlayerRank(mUsePreviousLevel)))
        SetContent(mFrame, rank->mRankLeaderboardFrame);
    if (const SkinManager* skins = GameItemManager::GetSkinManager(); skins && skins->SelectedCharacter())
        SetContent(mAvatar, skins->SelectedCharacter()->mIcon);
}

void PlayerAvatarFrame::SetAlpha(float alpha) {
    // Values outside 0 to 1 are clamped first, so 1.4 is kept and applied as 1.
    mGlobalAlpha = Clamp01(alpha);
    for (Image* image : {mFrame, mAvatar})
        if (image)
            image->SetAlpha(mGlobalAlpha);
}

void ScoreSharingUI::Describe(Fields& fields) {
    FIELD(mRankList);
    FIELD(mRankFrame);
    FIELD(mRankIcon);
    FIELD(mRankBackground);
}

// The rank is read again each time the component is enabled, so a change made while it stays on is
// not picked up.
void ScoreSharingUI::OnEnable() {
    const RankObject* rank = RankIn(mRankList, PlayerRank());
    if (!rank)
        return;
    SetContent(mRankFrame, rank->mRankLeaderboardFrame);
    SetContent(mRankIcon, rank->mRankImg);
    if (mRankBackground)
        mRankBackground->SetColor(rank->mRankBackgroundColor);
}
