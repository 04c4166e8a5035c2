#pragma once

class Fields;

/// What each action is worth in ad points, for players up to some number of completed levels.
struct AdsParam {
    static constexpr int NO_LIMIT = -1;

    static const AdsParam& Default();
    void Describe(Fields& fields);

    int mLevelLimit = NO_LIMIT;
    int mEndLevelPoints = 3;
    int mRetryLevelPoints = 1;
    int mExitLevelPoints = 1;
};

/// How near the next interstitial is. Every launch starts afresh.
class AdsData {
public:
    enum class eAction { ACTION_RETRY, ACTION_LEVEL_EXIT, ACTION_LEVEL_FINISHED };

    static AdsData& GetAdsData();

    // Both answer the new total.
    int IncrementPoints(eAction action, float playDurationInSeconds);
    int IncreasePoint(int amount);
    void ResetPoints() { mPointsAmount = 0; }
    int Points() const { return mPointsAmount; }

    // Towards the offer to buy the game.
    int InterstitialCount() const { return mCurrentInterstitialCount; }
    int UpdateInterstitialBeforeIncentiveCount(int count);
    int InterstitialDeltaIndex() const { return mInterstitialDeltaIndex; }
    void SetInterstitialDeltaIndex(int index);

private:
    static constexpr int POINT_AT_START = 7;

    int mPointsAmount = POINT_AT_START;
    int mCurrentInterstitialCount = 0;
    int mInterstitialDeltaIndex = 0;
};
