#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

/// One level of the arcade's pool, and its chance of being drawn.
struct TimeAttackLevel {
    void Describe(Fields& fields);

    float weight() const { return mWeight; }
    void SetWeight(float weight);
    void AddWeight(float weight);  ///< Up to the cap.
    void ResetWeight() { mWeight = mBaseWeight; }

    std::string mLevel;     ///< Resource name of its level file.
    float mBaseWeight = 0;  ///< At the start of a run. A level is not drawn until its weight has grown above 0.
    float mMaxWeight = 0;   ///< 0 or less is no cap.
    /// True when its weight has just reached 0 for the first time; nothing until then, or until it is drawn.
    std::optional<bool> mJustUnlocked;

private:
    float mWeight = 0;
};

/// The levels that an arcade run draws from.
class InfiniteModeLevelsList : public Asset {
public:
    static constexpr const char* RESOURCE = "InfiniteMode/InfiniteModeLevelList";

    void Describe(Fields& fields) override;

    std::vector<TimeAttackLevel> mLevelPool;
};
