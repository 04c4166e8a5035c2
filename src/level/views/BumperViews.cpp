#include "level/views/BumperViews.h"

#include "engine/scene/Describe.h"
#include "level/rules/Bumpers.h"

REGISTER_COMPONENT(CellPropertyDisplayBumper);
REGISTER_COMPONENT(CellPropertyDisplayDirectionalBumper);

void CellPropertyDisplayDirectionalBumper::Describe(Fields& fields) {
    CellPropertyDisplay::Describe(fields);
    FIELD(mToRotate);
}

// In world space, so that the arrow tells the truth on a cell that is turned.
void CellPropertyDisplayDirectionalBumper::ApplyDisplay(CellProperty& property) {
    const auto* bumper = dynamic_cast<const CellPropertyDirectionalBumper*>(&property);
    if (bumper && mToRotate && bumper->mDirection != GridDirection::none)
        mToRotate->SetRotation(LookRotation(StepOf(bumper->mDirection)));
}
