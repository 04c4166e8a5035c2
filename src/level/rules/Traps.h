#pragma once

#include <optional>

#include "level/rules/CellProperty.h"

class TimedPropertyData;

/// Kills whoever is on its cell while it is on, and may switch itself on and off on timers. Times are seconds.
class TrapRule : public CellProperty {
public:
    void Reinit(bool charWasOnCell) override;
    void Activate() override;
    void CharEnterCell(Character& charac, bool canTriggerTeleport) override;
    void UpdateFrame() override;

    /// How far the present phase has run on its timer, at the pace of a phase of the usual length: 1 as the rule
    /// switches, so a shorter first phase starts part of the way, and a longer one stays at 0 until it has that much
    /// left. None while the phase has no timer.
    std::optional<float> PhaseProgress() const;

protected:
    /// One half of the cycle.
    struct Phase {
        bool endsByItself = false;
        float length = 0;
        float firstLength = 0;  ///< At the start of a try.
        float left = 0;
    };

    using CellProperty::CellProperty;

    void TakeTiming(const TimedPropertyData& record);
    Phase& PhaseWhen(bool on) { return on ? mOnPhase : mOffPhase; }
    const Phase& PhaseWhen(bool on) const { return on ? mOnPhase : mOffPhase; }

    virtual void Kill(Character& charac) = 0;

private:
    Phase mOnPhase;
    Phase mOffPhase;
};

/// Once they have killed, they stand still until the next try.
class CellPropertySpikes : public TrapRule {
public:
    explicit CellPropertySpikes(std::shared_ptr<CellPropertyData> data);

    void Reinit(bool charWasOnCell) override;
    void UpdateFrame() override;

private:
    void AdvanceCycle(double seconds);
    void Kill(Character& charac) override;

    bool mHaveKilled = false;
};

class CellPropertyElectric : public TrapRule {
public:
    explicit CellPropertyElectric(std::shared_ptr<CellPropertyData> data);

private:
    void Kill(Character& charac) override;
};
