/*
 * Decides whether a cell can be passed and when the level ends. Blocking and door rules work
 * through mBlock, which a door flips as it opens and shuts. The exit has a lock of its own
 * instead, which Activate releases and CharEnterCell consults before it ends the level.
 */
#include "level/rules/Gates.h"

#include "level/grid/Level.h"
#include "level/player/Player.h"
#include "presentation/audio/AudioManager.h"

CellPropertyBlocking::CellPropertyBlocking(std::shared_ptr<CellPropertyData> data) : CellProperty(std::move(data)) {
    mBlock = ExpectRecord<CellPropertyBlockingData>("CellPropertyBlocking") != nullptr;
}

CellPropertyDoor::CellPropertyDoor(std::shared_ptr<CellPropertyData> data) : CellProperty(std::move(data)) {
    if (ExpectRecord<CellPropertyDoorData>("CellPropertyDoor"))
        mBlock = !mStartActivated;
}

void CellPropertyDoor::SetOpen(bool open) {
    // Opening a door that is already open makes no sound, nor does setting up the start state.
    if (open != mActivated && !mIsInitializing)
        AudioManager::PlaySound(open ? "DoorUp" : "DoorDown", 1);
    open ? CellProperty::Activate() : CellProperty::Deactivate();
    mBlock = !open;
    // Comes last, so that the cell is recalculated with the new mBlock.
    mLinkedCell->RecalculateBlocking();
}

CellPropertyExit::CellPropertyExit(std::shared_ptr<CellPropertyData> data) : CellProperty(std::move(data)) {
    ExpectRecord<CellPropertyExitData>("CellPropertyExit");
}

void CellPropertyExit::Activate() {
    // The exchange yields the old lock, so a second call on an unlocked exit does nothing.
    if (std::exchange(mIsLocked, false))
        CellProperty::Activate();
}

void CellPropertyExit::Deactivate() {
    mIsLocked = true;
    CellProperty::Deactivate();
}

void CellPropertyExit::CharEnterCell(Character& charac, bool canTriggerTeleport) {
    CellProperty::CharEnterCell(charac, canTriggerTeleport);
    const auto level = GetLevel();
    if (mIsLocked || !level)
        return;
    level->EndLevel();
    if (auto* player = dynamic_cast<Player*>(&charac))
        player->OnEnterExitCell();
}
