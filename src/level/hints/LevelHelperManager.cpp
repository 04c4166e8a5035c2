/*
 * Moves a pointer along a path of cells, one step each time the player reaches the marked cell. A
 * new try picks the designer's path for the level and walks it if enough tries have been made,
 * while a hint hands in its own path. Both go through Walk, which resets the shared index, and
 * then UpdatePointerPos, which shows the first cell. An index before the start or past the end
 * means that no cell is marked.
 */
#include "level/hints/LevelHelperManager.h"

#include "core/GameManager.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "level/grid/Level.h"
#include "level/movement/GridMovementManager.h"
#include "level/player/Player.h"
#include "presentation/helpers/SpriteColorController.h"
#include "screens/hint/HintButtonBehavior.h"
#include "services/analytics/AnalyticsHelper.h"

REGISTER_COMPONENT(LevelHelperManager);

void LevelHelperData::Describe(Fields& fields) {
    FIELD(mLevelId);
    FIELD(mCells);
    FIELD(mStartAtTryOverride);
}

void LevelHelperManager::Describe(Fields& fields) {
    FIELD(mStartAtTry);
    FIELD(mData);
    FIELD(mPointer);
    FIELD(mPointerTemplate);
    FIELD(mPointerOffsetFromCell);
    FIELD(mFadeDuration);
    FIELD(mFirstFadeDelay);
}

void LevelHelperManager::OnCreate() {
    sInstance = this;
    if (mPointer)
        mPointer->SetActive(false);
}

void LevelHelperManager::StaticStartIfNeeded(const std::string& levelId, int tryCount) {
    // The hint request is asked for last, so an arcade run or automated capture returns without
    // that call. Returning here leaves the present path as it is.
    if (LevelManager::IsArcade() || GameManager::IsAutomatedCapture() ||
        HintButtonBehavior::WasHintRequestedAndConsume())
        return;
    HintButtonBehavior::ResetHint();
    if (!sInstance || sInstance->mData.empty())
        return;
    sInstance->SelectHelperData(levelId);
    sInstance->StartIfneeded(levelId, tryCount);
    sInstance->UpdatePointerPos();
}

void LevelHelperManager::StaticUpdatePointerPos() {
    if (sInstance && !LevelManager::IsArcade())
        sInstance->UpdatePointerPos();
}

void LevelHelperManager::StaticHidePointer() {
    if (sInstance && !LevelManager::IsArcade())
        sInstance->HidePointer(false);
}

void LevelHelperManager::StartLevelHelperAsHint(const LevelHelperData& recordedMoves) {
    if (!sInstance)
        return;
    sInstance->Walk(recordedMoves);
    // Must follow Walk, which clears the flag, and precede the update, so that the hint's first
    // step is reported too.
    sInstance->mIsHint = true;
    sInstance->UpdatePointerPos();
}

void LevelHelperManager::ClearLevelHelperAsHint() {
    // An empty path fades the pointer and makes later updates return early.
    if (sInstance)
        sInstance->Walk({});
}

void LevelHelperManager::SelectHelperData(const std::string& levelId) {
    const auto designed = std::ranges::find(mData, levelId, &LevelHelperData::mLevelId);
    // Without a designed path the record has no cells, so nothing will show.
    mSelectedData = designed != mData.end() ? *designed : LevelHelperData{levelId};
}

void LevelHelperManager::StartIfneeded(const std::string& levelId, int tryCount) {
    const int earlier = mSelectedData.mStartAtTryOverride;
    // The override can only bring the start forward: with a usual try of 3, an override of 2 gives
    // 2, while 5 or -1 gives 3.
    const int firstTry = earlier >= 1 ? std::min(earlier, mStartAtTry) : mStartAtTry;
    Walk(tryCount >= firstTry ? mSelectedData : LevelHelperData{});
    // The flag is false on the first try that shows the path and true on later ones.
    if (mCurrentHelperData.HasData())
        AnalyticsHelper::LevelHelperEvent(levelId, tryCount > firstTry);
}

void LevelHelperManager::Walk(LevelHelperData path) {
    HidePointer(true);
    mCurrentHelperData = std::move(path);
    mPathIndex = -1;
    mIsHint = false;
}

std::optional<Int3> LevelHelperManager::MarkedCell() const {
    if (mPathIndex < 0 || mPathIndex >= std::ssize(mCurrentHelperData.mCells))
        return std::nullopt;
    return mCurrentHelperData.mCells[mPathIndex];
}

void LevelHelperManager::UpdatePointerPos() {
    if (!mCurrentHelperData.HasData() || !LevelManager::currentLevel() || !Player::sInstance)
        return;
    // Waits until the player stands on the marked cell. With none marked yet, the index goes from
    // -1 to 0. On a path of three cells, reaching the last makes it 3, which marks nothing and
    // hides the pointer.
    if (MarkedCell() && MarkedCell() != Player::sInstance->GetCurPos())
        return;
    PreparePointer();
    ++mPathIndex;
    if (mIsHint)
        HintButtonBehavior::SetHintPlayed(mPathIndex);
    PointAtMarkedCell();
}

void LevelHelperManager::PreparePointer() {
    if (!mPointer && mPointerTemplate)
        mPointer = mPointerTemplate->Instantiate(&GetObject());
    if (mPointer && !mSPC)
        mSPC = mPointer->GetComponentInChildren<SpriteColorController>(SceneObject::Search::All);
}

void LevelHelperManager::PointAtMarkedCell() {
    const Cell* cell = MarkedCell() ? LevelManager::currentLevel()->GetCell(*MarkedCell()) : nullptr;
    // The index has already advanced, so a cell that no longer exists still counts as the present
    // step; only the pointer is hidden.
    if (!cell || !cell->exist() || !mPointer)
        return HidePointer(true);
    mPointer->SetActive(true);
    mPointer->GetTransform().SetPosition(cell->GetTransform().Position() + mPointerOffsetFromCell);
    if (mSPC)
        mSPC->FadeIn(mFadeDuration, true, mPathIndex == 0 ? mFirstFadeDelay : 0);
}

void LevelHelperManager::HidePointer(bool forceHide) {
    const Player* player = Player::sInstance;
    // Unless forced, it fades only when the player is heading for the marked cell, so a move
    // elsewhere leaves it showing. An unmarked path never matches.
    if (mSPC && (forceHide || (player && MarkedCell() == player->gridMoveManager().mNextGridPos)))
        mSPC->FadeOut(mFadeDuration);
}
