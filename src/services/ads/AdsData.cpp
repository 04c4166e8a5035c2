/*
 * Keeps the running total of ad points and the counters for the purchase offer. IncrementPoints
 * prices an action by the AdsManager's current row and passes the amount to IncreasePoint, which
 * caps the total at PointsNeeded. Without an AdsManager the total stays as it is.
 */
#include "services/ads/AdsData.h"

#include "engine/assets/Fields.h"
#include "platform/Platform.h"
#include "services/ads/AdsManager.h"

namespace {

constexpr int ADS_POINTS_PER_MINUTE_PLAYED = 1;
constexpr const char* ADS_PREFS_ADS_INTERSTICIAL_COUNT = "AdsInterstitialCount_E";
constexpr const char* ADS_PREFS_INTERSTITIAL_DELTA_INDEX = "AdsInterstitialDeltaIndex_E";

}  // namespace

const AdsParam& AdsParam::Default() {
    static const AdsParam row;
    return row;
}

void AdsParam::Describe(Fields& fields) {
    FIELD(mLevelLimit);
    FIELD(mEndLevelPoints);
    FIELD(mRetryLevelPoints);
    FIELD(mExitLevelPoints);
}

AdsData& AdsData::GetAdsData() {
    static AdsData sInstance;
    return sInstance;
}

int AdsData::IncrementPoints(eAction action, float playDurationInSeconds) {
    AdsManager* ads = AdsManager::sInstance;
    if (!ads)
        return mPointsAmount;
    const AdsParam& row = ads->GetParams();
    // The order must follow eAction, whose value is the index: retry, exit, finished.
    int amount =
        std::array{row.mRetryLevelPoints, row.mExitLevelPoints, row.mEndLevelPoints}[static_cast<size_t>(action)];
    // Full minutes only: 150 s adds 2, so finishing a level on the default row earns 3 + 2 = 5,
    // and the starting 7 becomes 12 unless the cap is lower.
    if (playDurationInSeconds > 0 && ads->CountsPlayTime())
        amount += static_cast<int>(playDurationInSeconds / 60) * ADS_POINTS_PER_MINUTE_PLAYED;
    return IncreasePoint(amount);
}

int AdsData::IncreasePoint(int amount) {
    if (AdsManager::sInstance)
        mPointsAmount = std::min(mPointsAmount + amount, AdsManager::sInstance->PointsNeeded());
    return mPointsAmount;
}

// The setting and the member are written together so that they agree.
int AdsData::UpdateInterstitialBeforeIncentiveCount(int count) {
    ThePlatform().settings.SetInt(ADS_PREFS_ADS_INTERSTICIAL_COUNT, count);
    return mCurrentInterstitialCount = count;
}

void AdsData::SetInterstitialDeltaIndex(int index) {
    ThePlatform().settings.SetInt(ADS_PREFS_INTERSTITIAL_DELTA_INDEX, index);
    mInterstitialDeltaIndex = index;
}
