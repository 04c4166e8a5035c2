/*
 * Throws a character onward as soon as it enters the cell. The base rule informs the view first,
 * then the subclass picks the direction and the mover receives it as its next move.
 */
#include "level/rules/Bumpers.h"

#include "level/format/PropertyRecords.h"
#include "level/movement/Character.h"
#include "level/movement/GridMovementManager.h"
#include "level/views/BumperViews.h"
#include "presentation/screen/BatterySaverManager.h"

void BumperRule::CharEnterCell(Character& charac, bool canTriggerTeleport) {
    CellProperty::CharEnterCell(charac, canTriggerTeleport);
    if (auto* view = DisplayAs<BumperView>())
        view->Bump();
    GridMovementManager& mover = charac.gridMoveManager();
    // The direction of arrival is read before the next one is set; a plain bumper passes it on
    // unchanged.
    mover.SetNextDirection(ThrowDirection(mover.mLastDirection), mBumpDistance, false);
    BatterySaverManager::SetHighFps(1);
}

CellPropertyBumper::CellPropertyBumper(std::shared_ptr<CellPropertyData> data) : BumperRule(std::move(data)) {
    if (const auto* record = ExpectRecord<CellPropertyBumperData>("CellPropertyBumper"))
        mBumpDistance = record->mBumpDistance;
}

CellPropertyDirectionalBumper::CellPropertyDirectionalBumper(std::shared_ptr<CellPropertyData> data)
    : BumperRule(std::move(data)) {
    // Replaces the base default of 3, and stays in force if the record is of the wrong type.
    mBumpDistance = 2;
    if (const auto* record = ExpectRecord<CellPropertyDirectionalBumperData>("CellPropertyDirectionalBumper")) {
        mBumpDistance = record->mBumpDistance;
        mDirection = record->mDirection;
    }
}
