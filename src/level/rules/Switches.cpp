#include "level/rules/Switches.h"

#include "level/grid/Level.h"

void SwitchRule::TakeLinks(const SwitchPropertyData* record) {
    if (!record)
        return;
    mLinkedSwitchData = record->mLinkedSwitchData;
    mForceState = record->mForceState;
}

void SwitchRule::Activate() {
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
    if (mIsInitializing || !level)
        return;

    mIsDriving = true;
    for (const SwitchLinkData& link : mLinkedSwitchData) {
        CellProperty* target = level->GetProperty(link.mId);
        if (!target)
            continue;
        if (mForceState)
            on != link.mReverse ? target->Activate() : target->Deactivate();
        else
            target->Switch();
    }
    mIsDriving = false;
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
