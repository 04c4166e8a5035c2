#pragma once

#include "level/rules/CellProperty.h"

// The rules that bar the way, or open it.

/// Can be neither entered nor jumped over.
class CellPropertyBlocking : public CellProperty {
public:
    explicit CellPropertyBlocking(std::shared_ptr<CellPropertyData> data);
};

/// Blocks its cell until it is switched on.
class CellPropertyDoor : public CellProperty {
public:
    explicit CellPropertyDoor(std::shared_ptr<CellPropertyData> data);

    void Activate() override { SetOpen(true); }
    void Deactivate() override { SetOpen(false); }

private:
    void SetOpen(bool open);
};

/// The goal of the level. The last key switches it on.
class CellPropertyExit : public CellProperty {
public:
    explicit CellPropertyExit(std::shared_ptr<CellPropertyData> data);

    bool isLocked() const { return mIsLocked; }

    void Activate() override;
    void Deactivate() override;
    void CharEnterCell(Character& charac, bool canTriggerTeleport) override;

private:
    bool mIsLocked = true;
};
