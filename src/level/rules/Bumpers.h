#pragma once

#include "level/format/GridDirection.h"
#include "level/rules/CellProperty.h"

/// Throws a character that lands on it, whether it is on or off.
class BumperRule : public CellProperty {
public:
    void CharEnterCell(Character& charac, bool canTriggerTeleport) override;

protected:
    using CellProperty::CellProperty;

    virtual GridDirection ThrowDirection(GridDirection arrivedGoing) const = 0;

    int mBumpDistance = 3;  ///< Cells.
};

/// Sends a character on in the direction it was going.
class CellPropertyBumper : public BumperRule {
public:
    explicit CellPropertyBumper(std::shared_ptr<CellPropertyData> data);

private:
    GridDirection ThrowDirection(GridDirection arrivedGoing) const override { return arrivedGoing; }
};

/// Sends a character the way its arrow points.
class CellPropertyDirectionalBumper : public BumperRule {
public:
    explicit CellPropertyDirectionalBumper(std::shared_ptr<CellPropertyData> data);

    GridDirection mDirection = GridDirection::forward;

private:
    GridDirection ThrowDirection(GridDirection) const override { return mDirection; }
};
