/*
 * Holds the displays of the two kinds of bumper, which share a bump animation; the directional one
 * also turns an arrow to match its rule.
 */
#pragma once

#include "level/views/CellPropertyDisplay.h"

class BumperView : public CellPropertyDisplay {
public:
    void Bump() { PlayState("Bump"); }

protected:
    using CellPropertyDisplay::CellPropertyDisplay;
};

class CellPropertyDisplayBumper : public BumperView {
public:
    CellPropertyDisplayBumper() : BumperView(eType::Bumper) {}
};

class CellPropertyDisplayDirectionalBumper : public BumperView {
public:
    CellPropertyDisplayDirectionalBumper() : BumperView(eType::DirectionalBumper) {}

    void Describe(Fields& fields) override;
    // Leaves the arrow as it stands if the rule has no direction.
    void ApplyDisplay(CellProperty& property) override;

private:
    Ref<Transform> mToRotate;  ///< The arrow, modelled to point forward.
};
