/*
 * Runs cells that kill while they are on, and the timers that switch them. Two phases, one for on
 * and one for off, make up the cycle: UpdateFrame counts the present one down and then switches to
 * the other, while Activate and CharEnterCell call the Kill of the subclass. Reinit reloads both
 * countdowns from firstLength, which TakeTiming fills in and a start delay of the spikes may
 * shift.
 */
#include "level/rules/Traps.h"

#include "engine/scene/Time.h"
#include "level/format/PropertyRecords.h"
#include "level/grid/Cell.h"
#include "level/movement/Character.h"
#include "presentation/audio/AudioManager.h"

void TrapRule::TakeTiming(const TimedPropertyData& record) {
    const auto phase = [](bool endsByItself, float length, float firstLength) {
        // A negative first length stands for none given: a length of 2 with a first length of -1
        // starts at 2. A first length of 0 is kept, and such a phase ends at the first update.
        const float first = firstLength >= 0 ? firstLength : length;
        return Phase{endsByItself, length, first, first};
    };
    mOffPhase = phase(record.mAutoActivate, record.mAutoActivateDelay, record.mAutoActivateBaseDelay);
    mOnPhase = phase(record.mAutoDeactivate, record.mAutoDeactivateDelay, record.mAutoDeactivateBaseDelay);
}

void TrapRule::Reinit(bool charWasOnCell) {
    CellProperty::Reinit(charWasOnCell);
    mOnPhase.left = mOnPhase.firstLength;
    mOffPhase.left = mOffPhase.firstLength;
}

void TrapRule::Activate() {
    CellProperty::Activate();
    // Loops over a copy, so that a death which changes mCharOnCell can't invalidate the loop.
    for (const Ref<Character>& charac : std::vector(mLinkedCell->mCharOnCell))
        if (charac && charac->mIsAlive)
            Kill(*charac);
}

void TrapRule::CharEnterCell(Character& charac, bool canTriggerTeleport) {
    CellProperty::CharEnterCell(charac, canTriggerTeleport);
    if (mActivated && charac.mIsAlive)
        Kill(charac);
}

void TrapRule::UpdateFrame() {
    Phase& current = PhaseWhen(mActivated);
    Phase& next = PhaseWhen(!mActivated);
    if (!current.endsByItself)
        return;
    current.left -= Time::Delta();
    if (current.left > 0)
        return;

    Switch();
    // With 0.01 left and a frame of 0.03, current.left becomes -0.02, so a next phase of length 1
    // gets 0.98. One call makes one switch at most; a longer overshoot is carried into the calls
    // that follow.
    next.left = next.length + current.left;  // The overshoot keeps the cycle in step at any frame rate.
    // Refilled so that the phase is whole if a linked switch brings it back. A return by timer
    // overwrites this.
    current.left = current.length;
}

std::optional<float> TrapRule::PhaseProgress() const {
    const Phase& current = PhaseWhen(mActivated);
    if (!current.endsByItself)
        return std::nullopt;
    // A phase without length counts as complete, which also avoids a division by zero.
    if (current.length <= 0)
        return 1.0f;
    return std::clamp(1 - current.left / current.length, 0.0f, 1.0f);
}

CellPropertySpikes::CellPropertySpikes(std::shared_ptr<CellPropertyData> data) : TrapRule(std::move(data)) {
    if (const auto* record = ExpectRecord<CellPropertySpikesData>("CellPropertySpikes")) {
        TakeTiming(*record);
        // The sign is turned: a start delay of -1.5 begins the try 1.5 seconds into the cycle,
        // while zero or a positive one changes nothing.
        AdvanceCycle(-record->mStartDelay);
    }
}

// Moves the start of every try that far into the cycle.
void CellPropertySpikes::AdvanceCycle(double seconds) {
    const double first = std::max(PhaseWhen(mStartActivated).length, 0.0f);
    const double period = first + std::max(PhaseWhen(!mStartActivated).length, 0.0f);
    if (seconds <= 0 || period <= 0)
        return;

    const double rest = std::fmod(seconds, period);
    // With a first phase of 2 and a second of 1, 4.5 seconds leave 1.5, so the try starts in the
    // first phase with 0.5 to go; 5.5 leave 2.5, so it starts in the second with 0.5 to go.
    // Exactly 3 counts as 3 and not 0, which gives the second phase with nothing left.
    const double intoCycle = rest > 0 ? rest : period;  // A phase owns its last instant.
    const bool inFirstPhase = intoCycle <= first;
    if (!inFirstPhase)
        mStartActivated = !mStartActivated;
    Phase& phase = PhaseWhen(mStartActivated);
    // Reinit copies firstLength into left, so setting left alone would not outlast the next reset.
    phase.left = phase.firstLength = static_cast<float>((inFirstPhase ? first : period) - intoCycle);
}

void CellPropertySpikes::Reinit(bool charWasOnCell) {
    TrapRule::Reinit(charWasOnCell);
    mHaveKilled = false;
}

void CellPropertySpikes::UpdateFrame() {
    if (!mHaveKilled)
        TrapRule::UpdateFrame();
}

void CellPropertySpikes::Kill(Character& charac) {
    AudioManager::PlaySound("SpikesKill", &charac.GetObject(), 1);
    // With |= a later call that returns false can't clear an earlier kill. The flag holds the
    // timers still until Reinit.
    mHaveKilled |= charac.OnDied(Character::eDeathType::Spikes);
}

CellPropertyElectric::CellPropertyElectric(std::shared_ptr<CellPropertyData> data) : TrapRule(std::move(data)) {
    if (const auto* record = ExpectRecord<CellPropertyElectricData>("CellPropertyElectric"))
        TakeTiming(*record);
}

void CellPropertyElectric::Kill(Character& charac) {
    AudioManager::PlaySound("ElectricKill", &charac.GetObject(), 1);
    charac.OnDied(Character::eDeathType::Electric);
}
