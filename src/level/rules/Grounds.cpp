/*
 * Handles cells whose ground reacts to a character's steps: one falls when left, one switches on
 * when entered and off when left, and one sends the character onward. The spawn rule merely checks
 * its record. The handlers for falling and ghost cells let the base class note the step first and
 * then switch the rule.
 */
#include "level/rules/Grounds.h"

#include "level/format/PropertyRecords.h"
#include "level/grid/Cell.h"
#include "level/movement/Character.h"
#include "level/movement/GridMovementManager.h"
#include "presentation/audio/AudioManager.h"

CellPropertySpawn::CellPropertySpawn(std::shared_ptr<CellPropertyData> data) : CellProperty(std::move(data)) {
    ExpectRecord<CellPropertySpawnData>("CellPropertySpawn");
}

CellPropertyFalling::CellPropertyFalling(std::shared_ptr<CellPropertyData> data) : CellProperty(std::move(data)) {
    ExpectRecord<CellPropertyFallingData>("CellPropertyFalling");
}

void CellPropertyFalling::Reinit(bool charWasOnCell) {
    // A platform that fell during the try is brought back. One that starts fallen is not, as it
    // belongs down.
    if (mActivated && !mStartActivated)
        mLinkedCell->AppearWithBaseDelay();
    mActivated = false;  // So that one which starts fallen falls in every try.
    CellProperty::Reinit(charWasOnCell);
}

void CellPropertyFalling::Activate() {
    // A platform that is already down, say dropped by a switch before the character leaves it,
    // doesn't fall or sound a second time.
    if (!mActivated) {
        mLinkedCell->Fall(0);
        AudioManager::PlaySound("PlatformFall", &mLinkedCell->GetObject(), 1);
    }
    CellProperty::Activate();
}

void CellPropertyFalling::CharExitCell(Character& charac) {
    CellProperty::CharExitCell(charac);
    Activate();
}

CellPropertyGhost::CellPropertyGhost(std::shared_ptr<CellPropertyData> data) : CellProperty(std::move(data)) {
    ExpectRecord<CellPropertyGhostData>("CellPropertyGhost");
}

void CellPropertyGhost::CharEnterCell(Character& charac, bool canTriggerTeleport) {
    CellProperty::CharEnterCell(charac, canTriggerTeleport);
    Activate();
}

void CellPropertyGhost::CharExitCell(Character& charac) {
    CellProperty::CharExitCell(charac);
    Deactivate();
}

CellPropertyIce::CellPropertyIce(std::shared_ptr<CellPropertyData> data) : CellProperty(std::move(data)) {
    ExpectRecord<CellPropertyIceData>("CellPropertyIce");
}

void CellPropertyIce::CharEnterCell(Character& charac, bool canTriggerTeleport) {
    charac.Freeze();
    CellProperty::CharEnterCell(charac, canTriggerTeleport);

    GridMovementManager& mover = charac.gridMoveManager();
    // A zero step means that there is nowhere to slide to, so the character is unfrozen here.
    // Otherwise it is given its last direction again, and if the next cell is ice too, the same
    // test is made there.
    if (mover.GetNextCellInDirection(mover.mLastDirection).mDelta == Int3{})
        charac.Unfreeze();
    else
        mover.SetNextDirection(mover.mLastDirection, 1, false);
}
