#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "arcade/bonuses/ArcadeBonusBehaviors.h"

class ArcadeBonusItem;

/// Carries the player's choice of bonuses into a run, and tells them what happens in it.
class ArcadeBonusesManager {
public:
    using eArcadeBonus = ::eArcadeBonus;
    using Kinds = std::vector<eArcadeBonus>;
    using Items = std::vector<std::shared_ptr<ArcadeBonusItem>>;

    /// Adds an owned item to the choice, or takes it out, as its own flag says.
    static void SelectBonusForNextRun(const std::shared_ptr<ArcadeBonusItem>& item);
    static void ResetProcessState();  ///< Nothing chosen.

    void Init();                                ///< Takes the choice for the run that starts.
    void SelectForRun(const Items& bonusList);  ///< Each costs one item.
    Kinds GetSelectedBonuses() const;

    void OnPlayerDied() { Offer(&ArcadeBonusBehavior::OnPlayerDied); }
    void OnPlayerDespawn() { Offer(&ArcadeBonusBehavior::OnPlayerDespawn); }
    void OnPlayerRespawned() { Offer(&ArcadeBonusBehavior::OnPlayerRespawned); }
    void OnTimerEnded() { Offer(&ArcadeBonusBehavior::OnTimerEnded); }
    void OnRunStarted() { Offer(&ArcadeBonusBehavior::OnRunStarted); }
    void OnRunEnded() { Offer(&ArcadeBonusBehavior::OnRunEnded); }
    void OnLevelFinished() { Tell(&ArcadeBonusBehavior::OnLevelFinished); }
    void OnModeRestarted() { Tell(&ArcadeBonusBehavior::OnModeRestarted); }

    void Describe(Fields& fields);

    std::function<void(const Kinds&)> mOnBonusesConsumedCallback;

private:
    using Behaviors = std::vector<Ref<ArcadeBonusBehavior>>;

    static inline Items sSelectedBonusItemList;

    void Offer(bool (ArcadeBonusBehavior::*hook)());
    void Tell(void (ArcadeBonusBehavior::*hook)());
    void CallBonusConsumedCallbackIfNeeded();
    ArcadeBonusBehavior* BehaviorOf(eArcadeBonus kind) const;

    Behaviors mAllBonusesBehaviorList;
    std::array<Ref<ArcadeBonusBehavior>, static_cast<size_t>(eArcadeBonus::COUNT)> mAllBonusesBehaviorArray;
    Behaviors mRunSelectedBonusBehaviors;
    Kinds mConsumedBonuses;  // By the event that is being sent.
};
