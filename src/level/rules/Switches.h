#pragma once

#include "level/format/PropertyRecords.h"
#include "level/rules/CellProperty.h"

/// Drives other rules when it is switched: flips them, or with force state sets them to its own state.
/// While it does, it ignores being switched itself, so switches may be linked in a ring.
/// A cascade that runs to thousands of links is cut short.
class SwitchRule : public CellProperty {
public:
    void Activate() override;
    void Deactivate() override;

protected:
    using CellProperty::CellProperty;

    void TakeLinks(const SwitchPropertyData* record);
    virtual bool DrivesWhenSwitchedOff() const { return true; }

private:
    void DriveLinks(bool on);

    // Of the cascade under way.
    static inline int sSwitchesDriving = 0;
    static inline int sLinksLeft = 0;

    std::vector<SwitchLinkData> mLinkedSwitchData;
    bool mForceState = false;
    bool mIsDriving = false;
};

/// On while a character stands on it.
class CellPropertySwitchHold : public SwitchRule {
public:
    explicit CellPropertySwitchHold(std::shared_ptr<CellPropertyData> data);

    void CharEnterCell(Character& charac, bool canTriggerTeleport) override;
    void CharExitCell(Character& charac) override;
};

/// Goes on at the first step of a try, and stays on.
class CellPropertySwitchOneUse : public SwitchRule {
public:
    explicit CellPropertySwitchOneUse(std::shared_ptr<CellPropertyData> data);

    void CharEnterCell(Character& charac, bool canTriggerTeleport) override;

private:
    bool DrivesWhenSwitchedOff() const override { return false; }
};

/// Flips at every step onto it.
class CellPropertySwitchToggle : public SwitchRule {
public:
    explicit CellPropertySwitchToggle(std::shared_ptr<CellPropertyData> data);

    void CharEnterCell(Character& charac, bool canTriggerTeleport) override;
};
