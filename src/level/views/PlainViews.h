/*
 * Each class hands the base its rule type, by which PropertyDisplayLinker finds the view, and in
 * some cases a pair of sounds. The order of the pair matters: first the sound of switching on,
 * then that of switching off. The rest of the behaviour is the base's.
 */
#pragma once

#include "level/views/CellPropertyDisplay.h"

// The views that need nothing but their animator's flags and their sounds.

class CellPropertyDisplaySpawn : public CellPropertyDisplay {
public:
    CellPropertyDisplaySpawn() : CellPropertyDisplay(eType::Spawn) {}
};

class CellPropertyDisplayBlocking : public CellPropertyDisplay {
public:
    CellPropertyDisplayBlocking() : CellPropertyDisplay(eType::Blocking) {}
};

class CellPropertyDisplayIce : public CellPropertyDisplay {
public:
    CellPropertyDisplayIce() : CellPropertyDisplay(eType::Ice) {}
};

// The three switch views share their sounds and differ only in the type they answer to.
class CellPropertyDisplaySwitchHold : public CellPropertyDisplay {
public:
    CellPropertyDisplaySwitchHold() : CellPropertyDisplay(eType::SwitchHold, "SwitchOn", "SwitchOff") {}
};

class CellPropertyDisplaySwitchOneUse : public CellPropertyDisplay {
public:
    CellPropertyDisplaySwitchOneUse() : CellPropertyDisplay(eType::SwitchOneUse, "SwitchOn", "SwitchOff") {}
};

class CellPropertyDisplaySwitchToggle : public CellPropertyDisplay {
public:
    CellPropertyDisplaySwitchToggle() : CellPropertyDisplay(eType::SwitchToggle, "SwitchOn", "SwitchOff") {}
};

class CellPropertyDisplayElectric : public CellPropertyDisplay {
public:
    CellPropertyDisplayElectric() : CellPropertyDisplay(eType::Electric, "ElectricOn", "ElectricOff") {}

    void Describe(Fields& fields) override;
};

// For a door, on means open: "DoorOpen" goes with activation and "DoorClose" with deactivation.
class CellPropertyDisplayDoor : public CellPropertyDisplay {
public:
    CellPropertyDisplayDoor() : CellPropertyDisplay(eType::Door, "DoorOpen", "DoorClose") {}

    void Describe(Fields& fields) override;
};
