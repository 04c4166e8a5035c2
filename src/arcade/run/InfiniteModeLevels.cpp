// Scoring a finished level, and drawing the next.

#include <nlohmann/json.hpp>

#include "arcade/InfiniteModeLevelsList.h"
#include "arcade/displays/ScoreDisplay.h"
#include "arcade/run/InfiniteMode.h"
#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "level/flow/LevelLoader.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "level/movement/GridMovementManager.h"
#include "level/player/Player.h"
#include "platform/Log.h"
#include "presentation/effects/BriefVFX.h"
#include "presentation/effects/VFXManager.h"
#include "ui/SetContent.h"

namespace {

// A slow player gets part of the lost time back: this share of what goes beyond the tolerance.
constexpr float EXCESS_TOLERANCE = 1;  // Seconds.
constexpr float EXCESS_SHARE = 0.5f;

// The clock starts at the first move, so the first level is charged this share of the time that it took to appear.
constexpr float FIRST_LEVEL_LOADING_SHARE = 0.75f;

constexpr float POP_UP_HEIGHT = 0.75f;

/// Seconds: the level's fewest moves, each as long as the player's hops in it really took. 0 or less for a level that
/// does not say how many moves it takes.
float ExpectedTime() {
    const auto level = LevelManager::currentLevel();
    if (!level || !Player::sInstance)
        return 0;
    // A negative move count is treated as 0, so the product is 0 and TimeEarned falls back to its
    // flat bonus.
    return Player::sInstance->gridMoveManager().TakeMeanHopSeconds() * std::max(level->data().mMinMove, 0);
}

void PopUpPoints(int points, float ratio) {
    if (!Player::sInstance)
        return;
    const Vec3 position = Player::sInstance->GetTransform().Position() + WORLD_UP * POP_UP_HEIGHT;
    // The cast gives null when no effect was played or when it is of another type. Only the pop-up
    // is lost then, as AddPoints has already added the points.
    if (auto* popUp = dynamic_cast<ScoreAddVFX*>(VFXManager::PlayVFX("ScoreAdd", position))) {
        popUp->SetText(fmt::format("+{}", points));
        popUp->SetScoreThemeFromRatio(ratio);
    }
}

// Answers null on failure. A missing file is thrown as a LevelFileError so that it ends in the
// same log line as a file that cannot be parsed.
std::shared_ptr<Level> Build(const std::string& resource, bool show) {
    try {
        const std::optional<std::string> text = Resources::LoadText(resource);
        if (!text)
            throw LevelFileError("there is no such file");
        return LevelLoader::LoadLevel(ParseLevelJson(*text), {.randomOrient = true, .showLevel = show});
    } catch (const LevelFileError& error) {
        Log::Error("Cannot load the level \"{}\": {}", resource, error.what());
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<Level> InfiniteMode::LoadLevel(bool isInit) {
    if (isInit) {
        mBonusesManager.OnRunStarted();
        if (Player::sInstance)
            Player::sInstance->gridMoveManager().TakeMeanHopSeconds();  // Hops before the run rate nothing.
    } else {
        // Must come before mCurLevelTime is set back to 0, because both the time earned and the
        // points are worked out from it.
        ScoreFinishedLevel();
    }
    mCurLevelTime = 0;
    return Build(DrawLevel().mLevel, !mModeEnded);
}

void InfiniteMode::ScoreFinishedLevel() {
    mBonusesManager.OnLevelFinished();
    ++mLevelFinished;

    const float expected = ExpectedTime();
    mCurrentTimerPerLevel = std::max(mCurrentTimerPerLevel - mDurationDecrasePerLevel, mMinDuration);
    if (!mModeEnded)
        mTimer += TimeEarned(expected);
    // The cap is applied after the award: with 18 s left, 4 s earned and a cap of 20, the clock
    // shows 20 and the rest is lost.
    mTimer = std::min(mTimer, mCurrentTimerPerLevel);
    // Lowered after TimeEarned has used it, so the change counts from the next level on. It may
    // fall below zero, and then a level is granted less than its expected time.
    mCurBonusTime -= mBonusDecreasePerLevel;

    AddPoints(expected);
    // Raised after AddPoints, so a level is paid at the multiplier that was shown while it was
    // played.
    mCurrentMultiplier = std::min(mCurrentMultiplier + 1, mMaxMultiplier);
    if (mCurrentMultiplier != mPreviousMultiplier)
        UpdateMultiplierText();
}

float InfiniteMode::TimeEarned(float expected) const {
    if (expected <= 0)
        return mDurationBonusOnEndLevel;
    const float allowed = expected + mCurBonusTime;
    // A fast player gets the full allowance too, and that is how the clock gains: 6 s allowed and
    // 4 s spent leave it 2 s better off, up to the cap.
    if (mCurLevelTime <= allowed)
        return allowed;
    // With 6 s allowed and 10 s spent, (10 - 7) * 0.5 gives 1.5, so 7.5 s are earned. At 6.5 s the
    // result is negative and is cut to 0 below.
    const float excess = (mCurLevelTime - (allowed + EXCESS_TOLERANCE)) * EXCESS_SHARE;
    Log::Debug("Arcade time excess: {}", excess);
    return allowed + std::max(excess, 0.f);
}

void InfiniteMode::AddPoints(float expected) {
    const float rated = mCurLevelTime + (mLevelFinished == 1 ? FIRST_LEVEL_LOADING_SHARE * mLevelLoadingTime : 0);
    // The floor of 1 keeps speed from paying more than the optimal score. With 4 s expected and 9
    // s rated the ratio is 9 / 5 = 1.8, which at x2 and a rank multiplier of 1 gives 111 points.
    const float ratio = std::max(rated / (expected + mLevelLoadingTime), 1.f);
    const auto points = static_cast<int>(mOptimalScorePerLevel / ratio * mRankMultiplier * mCurrentMultiplier);
    mScore += points;
    if (mScoreDisplay)
        mScoreDisplay->SetScore(mScore, false);
    PopUpPoints(points, ratio);
}

void InfiniteMode::UpdateMultiplierText() {
    SetContent(mMultiplierText, fmt::format("x{}", mCurrentMultiplier));
    mPreviousMultiplier = mCurrentMultiplier;
}

const TimeAttackLevel& InfiniteMode::DrawLevel() {
    // The pool must hold a level, as GetLevelId answers 0 even for an empty one. The index is
    // drawn before the weights rise, and SetWeight comes last so that the drawn level does not
    // keep its raise.
    mCurrentIndex = GetLevelId(Random().Range(0.f, GetTotalWeight()));
    IncreaseAllWeight();
    TimeAttackLevel& drawn = mLevelList->mLevelPool[mCurrentIndex];
    drawn.SetWeight(mWeightOnLevelStart);
    return drawn;
}

float InfiniteMode::GetTotalWeight() const {
    float total = 0;
    for (const TimeAttackLevel& level : mLevelList->mLevelPool)
        total += std::max(level.weight(), 0.f);
    return total;
}

int InfiniteMode::GetLevelId(float range) {
    if (!mNewMechanicsIndexes.empty()) {
        // This empties the list, so one due level is played and the others lose their turn unless
        // IncreaseAllWeight lists them again.
        const std::vector<int> due = std::exchange(mNewMechanicsIndexes, {});
        return due[Random().Range(0, static_cast<int>(due.size()))];
    }
    float sum = 0;
    for (int index = 0; index < std::ssize(mLevelList->mLevelPool); ++index) {
        const float weight = mLevelList->mLevelPool[index].weight();
        // Weights of 0 or less are skipped just as GetTotalWeight leaves them out; the two must
        // agree. For weights 0.3, -0.5 and 0.7, a range of 0.8 passes 0.3 and stops at 1.0, which
        // is index 2.
        if (weight > 0 && range <= (sum += weight))
            return index;
    }
    return 0;
}

void InfiniteMode::IncreaseAllWeight() {
    for (int index = 0; index < std::ssize(mLevelList->mLevelPool); ++index) {
        TimeAttackLevel& level = mLevelList->mLevelPool[index];
        level.AddWeight(mWeightIncrease);
        // Takes effect at the next draw, since DrawLevel has already chosen the index for this
        // one.
        if (level.mJustUnlocked == true)
            mNewMechanicsIndexes.push_back(index);
    }
}

void InfiniteMode::ResetWeights() {
    // An index left over from the last run would otherwise decide the first draw of the new one.
    mNewMechanicsIndexes.clear();
    for (TimeAttackLevel& level : mLevelList->mLevelPool)
        level.ResetWeight();
}
