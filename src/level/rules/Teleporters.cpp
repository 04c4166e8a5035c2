/*
 * Moves a character from one teleporter cell to another. CharEnterCell holds the character and
 * calls Teleport, which looks up the partner by its id and leaves the journey to the view;
 * ReceiveTeleportedCharacter, called on the receiving end, completes it. The canTriggerTeleport
 * flag tells a step from an arrival, so that a pair of two-way teleporters doesn't send the
 * character straight back.
 */
#include "level/rules/Teleporters.h"

#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "level/movement/Character.h"
#include "level/views/TeleporterViews.h"
#include "platform/Log.h"
#include "presentation/screen/BatterySaverManager.h"

void TeleporterRule::ReceiveTeleportedCharacter(Character& charac) {
    const auto level = GetLevel();
    if (!level || level != LevelManager::currentLevel())
        return;  // The level was left while the character was on its way.

    charac.SetCurPos(*mLinkedCell, false);
    if (auto* view = DisplayAs<TeleporterView>())
        view->ReceiveTeleportedCharacter(charac);
    level->EnterCell(mLinkedCell, charac, false);
    LevelManager::instance()->EnableControls(LevelManager::eDisabledControlPriority::cellEffect, 0);
}

void SendingTeleporterRule::CharEnterCell(Character& charac, bool canTriggerTeleport) {
    // A step, with the flag true, pins the character before it is sent; an arrival, with the flag
    // false, frees it again.
    charac.mCanMove = !canTriggerTeleport;
    CellProperty::CharEnterCell(charac, canTriggerTeleport);
    if (mActivated && canTriggerTeleport)
        Teleport(charac);
}

void SendingTeleporterRule::Teleport(Character& charac) {
    BatterySaverManager::SetHighFps(1);
    const char* complaint =
        type() == eType::TwoWayTeleport ? "teleporter has no link !! id:" : "teleporter one way has no link !! id:";
    // Looked up anew for each journey, so no pointer to another rule is kept between tries.
    TeleporterRule* partner = FindPartner();
    if (!partner)
        Log::Error("{}{} ---- link id:{}", complaint, id(), mPartnerId);
    else if (auto* view = DisplayAs<TeleporterView>())
        view->Teleport(charac, *partner);
}

// Gives null if the level is gone, the id finds nothing or the linked rule is of the wrong type. A
// two-way end needs another two-way end, and a one-way sender needs an exit, so two one-way
// senders don't pair up.
TeleporterRule* SendingTeleporterRule::FindPartner() const {
    const auto level = GetLevel();
    CellProperty* linked = level ? level->GetProperty(mPartnerId) : nullptr;
    const eType wanted = type() == eType::TwoWayTeleport ? eType::TwoWayTeleport : eType::OneWayTeleporterExit;
    return linked && linked->type() == wanted ? dynamic_cast<TeleporterRule*>(linked) : nullptr;
}

CellPropertyTwoWayTeleporter::CellPropertyTwoWayTeleporter(std::shared_ptr<CellPropertyData> data)
    : SendingTeleporterRule(std::move(data)) {
    // If the record isn't of the expected kind, the id keeps its default of -1.
    if (const auto* record = ExpectRecord<CellPropertyTwoWayTeleporterData>("CellPropertyTwoWayTeleporter"))
        mPartnerId = record->mLinkedTeleporterId;
}

CellPropertyOneWayTeleporter::CellPropertyOneWayTeleporter(std::shared_ptr<CellPropertyData> data)
    : SendingTeleporterRule(std::move(data)) {
    if (const auto* record = ExpectRecord<CellPropertyOneWayTeleporterData>("CellPropertyOneWayTeleporter"))
        mPartnerId = record->mLinkedTeleporterExitId;
}

CellPropertyOneWayTeleporterExit::CellPropertyOneWayTeleporterExit(std::shared_ptr<CellPropertyData> data)
    : TeleporterRule(std::move(data)) {
    ExpectRecord<CellPropertyOneWayTeleporterExitData>("CellPropertyOneWayTeleporterExit");
}

void CellPropertyOneWayTeleporterExit::CharEnterCell(Character& charac, bool canTriggerTeleport) {
    // An exit sends nobody on, so the character may move whether it walked in or was sent here.
    charac.mCanMove = true;
    CellProperty::CharEnterCell(charac, canTriggerTeleport);
}
