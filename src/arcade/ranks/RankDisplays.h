#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Animator;
class Image;
class RankList;
class Text;

// A rank that is not in the list leaves each of these as it was.

/// A rank's badge and name.
class RankDisplay : public Component {
public:
    /// With `rankUp` the animation "rank_up" plays, and changes the badge by calling `AnimatorSwapRankTrigger`.
    void SetRank(int rank, bool rankUp);
    void AnimatorSwapRankTrigger();

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    std::shared_ptr<RankList> mRankList;
    Ref<Image> mRankImg;
    Ref<Text> mRankText;
    Ref<Text> mRankTextBasic;
    bool mAutoSet = true;  // Takes the player's rank when it is switched on.
    Ref<Animator> mAnimator;

    int mBufferedRank = 0;
};

/// The player's skin in the frame of their rank.
class PlayerAvatarFrame : public Component {
public:
    void Setup(bool mUsePreviousLevel);  ///< The rank before the last run, or the present one.

    float alpha() const { return mGlobalAlpha; }
    void SetAlpha(float alpha);

    void Describe(Fields& fields) override;

private:
    std::shared_ptr<RankList> mRankList;
    Ref<Image> mFrame;
    Ref<Image> mAvatar;
    float mGlobalAlpha = 1;
};

/// Dresses the score card in the player's rank.
class ScoreSharingUI : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    std::shared_ptr<RankList> mRankList;
    Ref<Image> mRankFrame;
    Ref<Image> mRankIcon;
    Ref<Image> mRankBackground;
};
