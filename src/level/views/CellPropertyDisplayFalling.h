#pragma once

#include "level/views/CellPropertyDisplay.h"

/// Trembles when it is stepped on, and splashes when it reaches the water.
class CellPropertyDisplayFalling : public CellPropertyDisplay {
public:
    CellPropertyDisplayFalling() : CellPropertyDisplay(eType::Falling) {}

    void OnFrame() override;
    void ApplyDisplay(CellProperty& property) override;
    void CharEnterCell(Character* charac) override;
    void OnReset(bool charWasOnCell) override;

private:
    bool mInWater = false;
};
