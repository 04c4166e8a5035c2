#pragma once

#include "level/rules/CellProperty.h"

/// Either end of a teleport.
class TeleporterRule : public CellProperty {
public:
    /// Puts a character that was sent here on this cell, whether this end is on or off.
    void ReceiveTeleportedCharacter(Character& charac);

protected:
    using CellProperty::CellProperty;
};

/// Sends a character that steps on it to its partner. It holds the character from that step on, so one that is off,
/// or has no partner, keeps it until the next try.
class SendingTeleporterRule : public TeleporterRule {
public:
    void CharEnterCell(Character& charac, bool canTriggerTeleport) override;
    void Teleport(Character& charac);

    int partnerId() const { return mPartnerId; }

protected:
    using TeleporterRule::TeleporterRule;

    int mPartnerId = -1;

private:
    TeleporterRule* FindPartner() const;
};

class CellPropertyTwoWayTeleporter : public SendingTeleporterRule {
public:
    explicit CellPropertyTwoWayTeleporter(std::shared_ptr<CellPropertyData> data);
};

class CellPropertyOneWayTeleporter : public SendingTeleporterRule {
public:
    explicit CellPropertyOneWayTeleporter(std::shared_ptr<CellPropertyData> data);
};

class CellPropertyOneWayTeleporterExit : public TeleporterRule {
public:
    explicit CellPropertyOneWayTeleporterExit(std::shared_ptr<CellPropertyData> data);

    void CharEnterCell(Character& charac, bool canTriggerTeleport) override;
};
