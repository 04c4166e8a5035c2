/*
 * Fills a row of slots with the part of a league table around the player and scrolls the row to
 * the player's own slot. PopulateLeaderboard picks the window of rows and hands each visible slot
 * its entry, from which the slot sets frame, score, name and avatar. The window leaves two numbers
 * behind, the player's slot and the count of filled slots, and focusing relies on both. Focusing
 * is repeated over the next frames, because slot positions may still change while the layout
 * settles.
 */
#include "arcade/displays/LeaderboardStrip.h"

#include "arcade/leaderboards/LeaderBoardRecords.h"
#include "arcade/ranks/RankList.h"
#include "core/items/GameItemManager.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/controls/ScrollView.h"
#include "ui/SetContent.h"
#include "ui/SetShown.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizeText.h"

REGISTER_COMPONENT(LeaderboardElementDisplay);
REGISTER_COMPONENT(LeaderboardListHorizontalDisplay);

using namespace Localization;

void LeaderboardElementDisplay::Describe(Fields& fields) {
    FIELD(mRankList);
    FIELD(mScoreText);
    FIELD(mNameText);
    FIELD(mAvatar);
    FIELD(mFrame);
    FIELD(mPlayerIndicator);
}

void LeaderboardElementDisplay::SetScoreEntry(const LeaderBoardsCore::ScoreEntry& entry) {
    if (const RankObject* rank = RankIn(mRankList, entry.mPlayerRank))
        SetContent(mFrame, rank->mRankLeaderboardFrame);
    SetContent(mScoreText, entry.mPlayerScore);

    // Player names are free text, so markup is off before the name is set, and tags in it show as
    // plain characters.
    if (mNameText)
        mNameText->SetMarkup(false);
    const std::string& name = entry.mPlayerName;
    SetContent(mNameText, name.empty() ? LocalizationManager::GetString(Strings::leaderboard_player) : name);

    const GameItemManager* items = GameItemManager::sInstance;
    const std::shared_ptr<GameItem> avatar = items ? items->GetItemById(entry.mPlayerAvatar) : nullptr;
    // The cast yields null both for an unknown id and for an item that is not a character; the
    // slot then keeps the picture it had.
    if (dynamic_cast<const CharacterItem*>(avatar.get()))
        SetContent(mAvatar, avatar->mIcon);
    // This has to follow the name above, since for the player's own row the binding writes the
    // localized word over it.
    SetIsPlayerScore(entry.IsPlayerEntry());
}

void LeaderboardElementDisplay::SetIsPlayerScore(bool isPlayer) {
    BindName(isPlayer ? Strings::arcade_leaderboard_you : "");
    SetShown(mPlayerIndicator, isPlayer);
}

// The slot shows other players too, whose names no change of language may touch.
void LeaderboardElementDisplay::BindName(std::string_view key) {
    if (!mNameText)
        return;
    auto* binding = mNameText->GetComponent<LocalizeText>();
    // A slot that has never shown the player has nothing to unbind, so no component is added for
    // it.
    if (!binding && key.empty())
        return;
    if (!binding)
        binding = &mNameText->GetObject().AddComponent<LocalizeText>();
    // A slot that showed the player before keeps its component, and the empty key stops it from
    // replacing the new name.
    binding->mStringKey = key;
    binding->UpdateText();
}

void LeaderboardElementDisplay::Show() {
    SetShown(this, true);
}

void LeaderboardElementDisplay::Hide() {
    SetShown(this, false);
}

void LeaderboardListHorizontalDisplay::Describe(Fields& fields) {
    FIELD(mScrollRect);
    FIELD(mCanvasGroup);
    FIELD(mLeaderboardElements);
}

void LeaderboardListHorizontalDisplay::PopulateLeaderboard(LeaderBoardsCore::LeaderBoardLeague* league) {
    if (!league)
        return;
    // Empty references go first, since the slots are counted and dereferenced below without a
    // check.
    std::erase(mLeaderboardElements, nullptr);
    const LeaderBoardsCore::ScoreEntry* own = league->GetPlayerScore();
    const auto& rows = league->mListScores;
    const auto isOwn = [own](const auto& row) { return row.get() == own; };
    // Without an own score the row is -1. If the own score is not among the rows, it is the row
    // count, and the player's slot then falls just past the filled ones, so nothing is focused.
    const int ownRow = own ? static_cast<int>(std::ranges::find_if(rows, isOwn) - rows.begin()) : -1;
    const int slots = static_cast<int>(mLeaderboardElements.size());
    // Puts the player in the middle slot where possible: with 5 slots and own row 7, the window
    // starts at 5 and the player is in slot 2. Own row 1 starts it at 0, with the player in slot
    // 1.
    const int first = std::max(0, ownRow - slots / 2);

    mCurPlayerIndex = ownRow - first;
    // Near the end of the table fewer rows remain than slots: of 10 rows with own row 9 and 5
    // slots, the window starts at 7, 3 slots are filled and 2 hidden.
    mEntryCount = std::min(slots, static_cast<int>(rows.size()) - first);
    for (int slot = 0; slot < slots; ++slot) {
        LeaderboardElementDisplay& element = *mLeaderboardElements[slot];
        if (slot < mEntryCount) {
            element.SetScoreEntry(*rows[first + slot]);
            element.Show();
        } else {
            element.Hide();
        }
    }
    KeepInFocus();
}

void LeaderboardListHorizontalDisplay::OnEnable() {
    KeepInFocus();
}

void LeaderboardListHorizontalDisplay::KeepInFocus() {
    // Focuses at once and again on each of the next three frames; a new table or a new switch-on
    // starts the count afresh.
    mCurFrameBeforeFocus = mMaxFrameBeforeFocus;
    FocusOnPlayerScore();
}

void LeaderboardListHorizontalDisplay::OnFrame() {
    if (mCurFrameBeforeFocus <= 0)
        return;
    --mCurFrameBeforeFocus;
    FocusOnPlayerScore();
}

void LeaderboardListHorizontalDisplay::FocusOnPlayerScore() {
    if (mCurPlayerIndex < 0 || mCurPlayerIndex >= mEntryCount || !mScrollRect || !mScrollRect->Content())
        return;
    // Leftover scrolling would otherwise carry the content away from the position set here.
    mScrollRect->StopMovement();
    Transform& content = mScrollRect->Content()->GetTransform();
    Vec3 position = content.LocalPosition();
    // Moving the content by the slot's negated x brings the slot to where the content's origin
    // was: a slot at 300 puts the content at -300.
    position.x = -mLeaderboardElements[mCurPlayerIndex]->GetTransform().LocalPosition().x;
    content.SetLocalPosition(position);
}
