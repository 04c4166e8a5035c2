/*
 * Holds the state of a cell's rule and passes changes on to its view, if it has one. The state is
 * updated before the view is told. Start states run through the same virtual Activate and
 * Deactivate as changes in play, but with an initializing flag raised on both rule and view.
 */
#include "level/rules/CellProperty.h"

#include <fmt/format.h>

#include "engine/assets/EnumNames.h"
#include "level/grid/Cell.h"
#include "level/views/CellPropertyDisplay.h"
#include "platform/Log.h"

CellProperty::CellProperty(std::shared_ptr<CellPropertyData> data) {
    SetData(std::move(data));
}

std::string CellProperty::ToString() const {
    const std::string_view kind = EnumName(type());
    if (!mLinkedCell)
        return fmt::format("{} {}", kind, mId);
    const Int3 pos = mLinkedCell->pos();
    return fmt::format("{} {} on ({}, {}, {})", kind, mId, pos.x, pos.y, pos.z);
}

void CellProperty::SetData(std::shared_ptr<CellPropertyData> data) {
    mData = std::move(data);
    // The record must not be null: it is read here, and later by type().
    mId = mData->mId;
    mStartActivated = mData->mStartActivated;
}

void CellProperty::WarnOfWrongRecord(std::string_view ruleName) {
    Log::Warning("{} : you tried to initialise it with a wrong data type", ruleName);
}

std::shared_ptr<Level> CellProperty::GetLevel() const {
    // Needs a linked cell, unlike ToString, which also works before the rule is placed.
    return mLinkedCell->mLevel.lock();
}

void CellProperty::SetDisplay(CellPropertyDisplay* disp) {
    if (!disp)
        return;
    mDisplay = disp;
    disp->SetCellProperty(this);
}

void CellProperty::ApplyMaterial(const std::shared_ptr<Material>& material) {
    if (mDisplay)
        mDisplay->ApplyMaterial(material);
}

void CellProperty::ApplyDisplay() {
    if (mDisplay)
        mDisplay->ApplyDisplay(*this);
}

void CellProperty::SetInitializing(bool initializing) {
    mIsInitializing = initializing;
    if (mDisplay)
        mDisplay->mIsInitializing = initializing;
}

void CellProperty::ApplyQuietly(void (CellProperty::*change)()) {
    // The call through the member pointer is virtual, so a subclass's override runs while the flag
    // is up.
    SetInitializing(true);
    (this->*change)();
    SetInitializing(false);
}

void CellProperty::Reinit(bool charWasOnCell) {
    if (mDisplay)
        mDisplay->OnReset(charWasOnCell);
    mStartActivated ? ActivateInit() : DeactivateInit();
    // Set once more, so the start state holds even if an override of Activate or Deactivate did
    // not store it.
    mActivated = mStartActivated;
}

void CellProperty::Switch() {
    // Goes through the virtual methods, so overrides take part in a switch as well.
    mActivated ? Deactivate() : Activate();
}

void CellProperty::Activate() {
    mActivated = true;
    if (mDisplay)
        mDisplay->Activate();
}

void CellProperty::Deactivate() {
    mActivated = false;
    if (mDisplay)
        mDisplay->Deactivate();
}

void CellProperty::CharEnterCell(Character& charac, bool) {
    if (mDisplay)
        mDisplay->CharEnterCell(&charac);
}

void CellProperty::CharExitCell(Character& charac) {
    if (mDisplay)
        mDisplay->CharExitCell(&charac);
}
