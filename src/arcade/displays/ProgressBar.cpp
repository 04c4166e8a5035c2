/*
 * Animates a bar from a start amount by a gain, wrapping round at each maximum. On switch-on the
 * derived class supplies the amounts through Init, and the base turns them into a speed and draws
 * both fills. OnFrame then moves the gain from the remaining to the current amount, and at each
 * end StartOver takes off the maximum and lets the derived class set the next one. The experience
 * bar steps through ranks this way, the chest bar through earned chests.
 */
#include "arcade/displays/ProgressBar.h"

#include "arcade/ArcadeRecord.h"
#include "arcade/ranks/RankDisplays.h"
#include "arcade/ranks/XpManager.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UiRect.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/tweens/TransformEffects.h"
#include "ui/SetContent.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(NewXpBar);
REGISTER_COMPONENT(ChestPointProgressbar);

namespace {

constexpr float TOP_SPEED = 500;  // Amount a second.

}  // namespace

void ProgressBar::Describe(Fields& fields) {
    FIELD(mBar);
    FIELD(mBarFill);
    FIELD(mBarFillDelta);
    FIELD(mProgressSpeed);
    FIELD(mDelayBeforeFill);
    FIELD(mSoundKey);
    FIELD(mSoundPlayInterval);
}

void ProgressBar::OnEnable() {
    InitProgress();
    mPlaySound = !mSoundKey.empty();
}

void ProgressBar::InitProgress() {
    const Vec2 size = mBar ? mBar->Size() : Vec2{};
    mBarWidth = size.x;
    mBarHeight = size.y;
    // Init has to run before the lines below, which all derive from the amounts it sets.
    Init();
    mCurrentAmount = static_cast<float>(mStartAmount);
    mRemainingDelta = static_cast<float>(mDeltaAmount);
    // With start 40, gain 30 and maximum 100 this is 100, so the second fill reaches the end while
    // the first stops at 70.
    mDoubleAmount = mStartAmount + 2 * mDeltaAmount;
    // Speed grows with the gain, so gains take equal time until the cap: at 50 percent, a gain of
    // 200 runs at 100 a second for 2 seconds, while 2000 is held to 500 a second and takes 4.
    mFinalProgressSpeed = std::min(mProgressSpeed * mDeltaAmount / 100, TOP_SPEED);
    mCurrentDelayBeforeFill = mDelayBeforeFill;
    Draw(mBarFill, mCurrentAmount);
    Draw(mBarFillDelta, static_cast<float>(mDoubleAmount));
}

void ProgressBar::AddDelta(int delta) {
    // A negative gain counts as 0, so the bar never runs backwards through here.
    mRemainingDelta += static_cast<float>(std::max(delta, 0));
}

// A frame passes one end at most, so that each end is seen; a long frame leaves the next ends to the next frames.
void ProgressBar::OnFrame() {
    if (mCurrentDelayBeforeFill > 0) {
        mCurrentDelayBeforeFill -= Time::Delta();
        return;
    }
    const bool isFilling = mRemainingDelta > 0;
    // The sound timer runs down only while the bar fills, as the test stops at the first false
    // part.
    if (isFilling && mPlaySound && (mLastPlayedTime -= Time::Delta()) <= 0) {
        AudioManager::PlaySound(mSoundKey);
        mLastPlayedTime = mSoundPlayInterval;
    }
    if (isFilling)
        Gain(std::min(mRemainingDelta, mFinalProgressSpeed * Time::Delta()));
    // Fullness is tested even with no gain left, because one long frame can leave several ends to
    // pass.
    const bool isFull = IsFull();
    if (isFull)
        StartOver();
    if (isFilling || isFull)
        Draw(mBarFill, mCurrentAmount);
}

void ProgressBar::FillInstant() {
    if (mRemainingDelta <= 0)
        return;
    Gain(mRemainingDelta);
    // Every end is passed within this call: 80 plus a gain of 250, with a constant maximum of 100,
    // gives 330, so three ends are reported and 30 remains.
    while (IsFull())
        StartOver();
    Draw(mBarFill, mCurrentAmount);
}

void ProgressBar::Gain(float amount) {
    mCurrentAmount += amount;
    // Callers pass at most what remains, and the last step passes exactly that, so the rest lands
    // on 0.
    mRemainingDelta -= amount;
    // Rounding errors must not leave a gain that fills the bar exactly just short of its end.
    if (mRemainingDelta <= 0)
        mCurrentAmount = std::round(mCurrentAmount);
}

void ProgressBar::StartOver() {
    // The old maximum is taken off before OnEndReached, which may replace it: 110 of 100 carries
    // 10 over. The second fill is drawn afterwards, against the new maximum.
    mCurrentAmount -= static_cast<float>(mMaxAmount);
    mDoubleAmount -= mMaxAmount;
    OnEndReached();
    Draw(mBarFillDelta, static_cast<float>(mDoubleAmount));
}

void ProgressBar::Draw(UiRect* fill, float amount) const {
    // The width runs from the bar's height, for an empty bar, to its full width: a bar 200 by 20
    // at half is 20 + 0.5 * 180 = 110 wide. Amounts past the maximum are drawn as full.
    const float ratio = mMaxAmount > 0 ? std::min(amount / mMaxAmount, 1.f) : 1;
    if (fill)
        fill->SetSize({std::max(mBarHeight, std::trunc(mBarHeight + ratio * (mBarWidth - mBarHeight))), mBarHeight});
}

void NewXpBar::Describe(Fields& fields) {
    ProgressBar::Describe(fields);
    FIELD(mShowProgress);
    FIELD(mHasRankDisplay);
    FIELD(mRankDisplay);
    FIELD(mLevelText);
}

void NewXpBar::Init() {
    const UserData_Arcade* record = ArcadeRecord();
    if (!record)
        return;
    // To play the last grant, the bar starts from the rank and experience before it; otherwise
    // both amounts are the present ones and the gain is 0.
    const int rank = mShowProgress ? record->mPreviousRank : record->mRank;
    const int experience = mShowProgress ? record->mPreviousExperience : record->mExperience;
    // Experience is a running total, so the rank's threshold comes off: with a threshold of 1000,
    // going from 1150 to 1300 starts at 150 and gains 150.
    mStartAmount = experience - XpManager::GetXpForLevel(rank);
    mDeltaAmount = record->mExperience - experience;
    SetShown(mRankDisplay, mHasRankDisplay);
    ShowRank(rank, false);
}

void NewXpBar::OnEndReached() {
    // At the top rank the rank and its maximum stay as they are, and no sound plays.
    if (mCurrentLevelShown >= XpManager::maxLevel())
        return;
    ShowRank(mCurrentLevelShown + 1, true);
    AudioManager::PlaySound("RankUp");
}

void NewXpBar::ShowRank(int rank, bool rankUp) {
    mCurrentLevelShown = rank;
    // Equal thresholds would give 0, which draws as full and never counts as an end.
    mMaxAmount = XpManager::GetXpForLevel(rank + 1) - XpManager::GetXpForLevel(rank);
    if (mRankDisplay)
        mRankDisplay->SetRank(rank, rankUp);
    SetContent(mLevelText, rank);
}

void ChestPointProgressbar::Describe(Fields& fields) {
    ProgressBar::Describe(fields);
    FIELD(mChestScaleEffect);
    FIELD(mIsMainMenuChestDisplay);
}

void ChestPointProgressbar::Init() {
    const UserData_Arcade* record = ArcadeRecord();
    if (!record)
        return;
    mDeltaChestAmount = mIsMainMenuChestDisplay ? 0 : record->GetObtainedChestAmount();
    // The negated count asks for the maximum of an earlier chest: after two chests earned it asks
    // for -2, then -1 and 0 as OnEndReached counts down.
    mMaxAmount = record->GetNeededChestPoint(-mDeltaChestAmount);
    mStartAmount = mIsMainMenuChestDisplay ? 0 : record->mPreviousChestpoint;
    mDeltaAmount = mIsMainMenuChestDisplay ? record->mChestPoint : record->mLastChestPointDelta;
}

void ChestPointProgressbar::AddDelta(int delta) {
    ProgressBar::AddDelta(std::min(delta, GameManager::CONST_MAX_POINT_FOR_ARCADE_CHEST));
    // Chests on record join those still to be shown, so the count back starts that much earlier.
    if (const UserData_Arcade* record = ArcadeRecord())
        mDeltaChestAmount += record->GetObtainedChestAmount();
}

void ChestPointProgressbar::OnEndReached() {
    if (mChestScaleEffect)
        mChestScaleEffect->StartEffect(true);
    // The floor of 0 keeps the request from going past the present chest.
    mDeltaChestAmount = std::max(0, mDeltaChestAmount - 1);
    if (const UserData_Arcade* record = ArcadeRecord())
        mMaxAmount = record->GetNeededChestPoint(-mDeltaChestAmount);
    AudioManager::PlaySound("ItemObtained");
}
