/*
 * Passes a switch's change of state on to the rules it is linked to. A step onto or off a cell
 * leads to Activate, Deactivate or Switch, and the links are driven before the switch changes its
 * own state. Targets may be switches themselves, so the calls can nest; the static counters are
 * shared by the whole cascade and bound its length.
 */
#include "level/rules/Switches.h"

#include "level/grid/Level.h"

namespace {

// Among switches that all drive each other, the ways from one to the next grow with the factorial of their number.
constexpr int MOST_LINKS_IN_A_CASCADE = 4096;

}  // namespace

// With a null record the switch is left without links and without force state.
void SwitchRule::TakeLinks(const SwitchPropertyData* record) {
    if (!record)
        return;
    mLinkedSwitchData = record->mLinkedSwitchData;
    mForceState = record->mForceState;
}

void SwitchRule::Activate() {
    // In a ring from A to B and back to A, the inner call on A ends here, and the outer one still
    // sets A's state once its links are done.
    if (mIsDriving)
        return;
    DriveLinks(true);
    CellProperty::Activate();
}

void SwitchRule::Deactivate() {
    if (mIsDriving)
        return;
    if (DrivesWhenSwitchedOff())
        DriveLinks(false);
    CellProperty::Deactivate();
}

void SwitchRule::DriveLinks(bool on) {
    const auto level = GetLevel();
    // Setting up the start state drives nothing, so linked rules keep the start states of their
    // own.
    if (mIsInitializing || !level)
        return;

    // The outermost switch fills the budget, and nested ones draw on what is left of it. Refilling
    // it at each level would leave the cascade unbounded.
    if (sSwitchesDriving++ == 0)
        sLinksLeft = MOST_LINKS_IN_A_CASCADE;
    mIsDriving = true;
    for (const SwitchLinkData& link : mLinkedSwitchData) {
        CellProperty* target = level->GetProperty(link.mId);
        if (!target || sLinksLeft == 0)
            continue;
        --sLinksLeft;
        // With force state, a switch that goes on turns a plain link on and a reversed one off,
        // and the other way round when it goes off. Without it, mReverse plays no part.
        if (mForceState)
            on != link.mReverse ? target->Activate() : target->Deactivate();
        else
            target->Switch();
    }
    mIsDriving = false;
    --sSwitchesDriving;
}

CellPropertySwitchHold::CellPropertySwitchHold(std::shared_ptr<CellPropertyData> data) : SwitchRule(std::move(data)) {
    TakeLinks(ExpectRecord<CellPropertySwitchHoldData>("CellPropertySwitch"));
}

void CellPropertySwitchHold::CharEnterCell(Character& charac, bool canTriggerTeleport) {
    CellProperty::CharEnterCell(charac, canTriggerTeleport);
    Activate();
}

void CellPropertySwitchHold::CharExitCell(Character& charac) {
    CellProperty::CharExitCell(charac);
    Deactivate();
}

CellPropertySwitchOneUse::CellPropertySwitchOneUse(std::shared_ptr<CellPropertyData> data)
    : SwitchRule(std::move(data)) {
    TakeLinks(ExpectRecord<CellPropertySwitchOneUseData>("CellPropertySwitchOneUse"));
}

void CellPropertySwitchOneUse::CharEnterCell(Character& charac, bool canTriggerTeleport) {
    CellProperty::CharEnterCell(charac, canTriggerTeleport);
    // Without this test, a second step would drive the links again and flip them back.
    if (!mActivated)
        Activate();
}

CellPropertySwitchToggle::CellPropertySwitchToggle(std::shared_ptr<CellPropertyData> data)
    : SwitchRule(std::move(data)) {
    TakeLinks(ExpectRecord<CellPropertySwitchToggleData>("CellPropertySwitchToggle"));
}

void CellPropertySwitchToggle::CharEnterCell(Character& charac, bool canTriggerTeleport) {
    CellProperty::CharEnterCell(charac, canTriggerTeleport);
    Switch();
}
