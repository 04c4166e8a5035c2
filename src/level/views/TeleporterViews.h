#pragma once

#include "level/views/CellPropertyDisplay.h"

class TeleporterRule;

/// Either end of a teleport. The sending view times the hand-over.
class TeleporterView : public CellPropertyDisplay {
public:
    /// Sees the character off, and shortly after hands it to `targetTp`.
    void Teleport(Character& charac, TeleporterRule& targetTp);
    void ReceiveTeleportedCharacter(Character& charac);

protected:
    using CellPropertyDisplay::CellPropertyDisplay;

private:
    bool IsTwoWay() const { return type() == eType::TwoWayTeleport; }
    Routine TeleportCoroutine(Ref<Character> charac, Ref<TeleporterRule> target);
};

class CellPropertyDisplayTwoWayTeleporter : public TeleporterView {
public:
    CellPropertyDisplayTwoWayTeleporter()
        : TeleporterView(eType::TwoWayTeleport, "TwoWayTeleporterActivate", "TwoWayTeleporterDeactivate") {}
};

class CellPropertyDisplayOneWayTeleporter : public TeleporterView {
public:
    CellPropertyDisplayOneWayTeleporter()
        : TeleporterView(eType::OneWayTeleporter, "OneWayTeleporterActivate", "OneWayTeleporterDeactivate") {}
};

class CellPropertyDisplayOneWayTeleporterExit : public TeleporterView {
public:
    CellPropertyDisplayOneWayTeleporterExit()
        : TeleporterView(eType::OneWayTeleporterExit, "OneWayTeleporterExitActivate",
                         "OneWayTeleporterExitDeactivate") {}
};
