#pragma once

#include "level/rules/CellProperty.h"

// The rules that change what a cell is like underfoot.

/// Marks the cell on which every try starts.
class CellPropertySpawn : public CellProperty {
public:
    explicit CellPropertySpawn(std::shared_ptr<CellPropertyData> data);
};

/// Falls once a character has left it. It is on when it has fallen.
class CellPropertyFalling : public CellProperty {
public:
    explicit CellPropertyFalling(std::shared_ptr<CellPropertyData> data);

    void Reinit(bool charWasOnCell) override;
    void Activate() override;
    void Deactivate() override {}
    void CharExitCell(Character& charac) override;
};

/// Shows itself only while a character stands on it.
class CellPropertyGhost : public CellProperty {
public:
    explicit CellPropertyGhost(std::shared_ptr<CellPropertyData> data);

    void CharEnterCell(Character& charac, bool canTriggerTeleport) override;
    void CharExitCell(Character& charac) override;
};

/// A character slides on, a cell at a time, until something stops it.
class CellPropertyIce : public CellProperty {
public:
    explicit CellPropertyIce(std::shared_ptr<CellPropertyData> data);

    void CharEnterCell(Character& charac, bool canTriggerTeleport) override;
};
