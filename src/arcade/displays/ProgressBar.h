#pragma once

#include <string>

#include "engine/scene/Component.h"

class RankDisplay;
class Text;
class UiRect;

namespace Morvane {
class EasyEffectScale;
}

/// A bar that fills by a gain, and starts over whenever it is full. It reads its amounts each time it is switched on.
class ProgressBar : public Component {
public:
    virtual void AddDelta(int delta);  ///< A further gain, at the speed of the first.
    virtual void FillInstant();

    float CurrentAmount() const { return mCurrentAmount; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;

    int mStartAmount = 0;
    int mMaxAmount = 0;  ///< 0 shows as full.
    int mDeltaAmount = 0;

protected:
    virtual void Init() = 0;          ///< Sets the three amounts.
    virtual void OnEndReached() = 0;  ///< May set another maximum.

private:
    void InitProgress();
    void Gain(float amount);
    bool IsFull() const { return mMaxAmount > 0 && mCurrentAmount >= static_cast<float>(mMaxAmount); }
    void StartOver();
    void Draw(UiRect* fill, float amount) const;

    Ref<UiRect> mBar;
    Ref<UiRect> mBarFill;
    Ref<UiRect> mBarFillDelta;   // Shows where a doubled gain would end.
    float mProgressSpeed = 2;    // Percent of the gain a second.
    float mDelayBeforeFill = 0;  // Seconds.
    std::string mSoundKey;
    float mSoundPlayInterval = 0;  // Seconds.

    float mCurrentAmount = 0;
    float mRemainingDelta = 0;
    float mFinalProgressSpeed = 0;  // Amount a second.
    float mCurrentDelayBeforeFill = 0;
    float mBarWidth = 0;
    float mBarHeight = 0;
    int mDoubleAmount = 0;
    float mLastPlayedTime = 0;  // Seconds to the next sound.
    bool mPlaySound = false;
};

/// Experience within a rank.
class NewXpBar : public ProgressBar {
public:
    void Describe(Fields& fields) override;

private:
    void Init() override;
    void OnEndReached() override;
    void ShowRank(int rank, bool rankUp);

    bool mShowProgress = false;  // Plays the last grant, rather than showing its result.
    bool mHasRankDisplay = false;
    Ref<RankDisplay> mRankDisplay;
    Ref<Text> mLevelText;

    int mCurrentLevelShown = 0;
};

/// Points toward the next chest.
class ChestPointProgressbar : public ProgressBar {
public:
    void AddDelta(int delta) override;

    void Describe(Fields& fields) override;

private:
    void Init() override;
    void OnEndReached() override;

    Ref<Morvane::EasyEffectScale> mChestScaleEffect;
    bool mIsMainMenuChestDisplay = false;  // Fills from nothing to the present points, rather than by the last grant.

    int mDeltaChestAmount = 0;  // Earned, and not yet shown.
};
