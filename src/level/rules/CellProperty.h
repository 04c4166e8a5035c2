#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "level/format/CellPropertyData.h"

class Cell;
class CellPropertyDisplay;
class Character;
class Level;
class Material;

/// A rule of a cell: it reacts to characters that come and go, and can be switched on and off. It draws nothing, and
/// works as well without its view.
class CellProperty : public Referable {
public:
    using eType = CellPropertyData::eType;

    /// The rule for a record of any type.
    static std::unique_ptr<CellProperty> Create(std::shared_ptr<CellPropertyData> data);

    CellProperty(const CellProperty&) = delete;
    CellProperty& operator=(const CellProperty&) = delete;
    virtual ~CellProperty() = default;

    int id() const { return mId; }
    eType type() const { return mData->mType; }
    bool block() const { return mBlock; }  ///< It makes its cell blocking.
    bool IsActivated() const { return mActivated; }
    std::string ToString() const;  ///< For the log: "Bumper 4 on (1, 0, 2)".

    void SetDisplay(CellPropertyDisplay* disp);  ///< Links both ways. Null is ignored.
    void SetStartActivated(bool startActivated) { mStartActivated = startActivated; }
    void ApplyMaterial(const std::shared_ptr<Material>& material);

    // Apply a start state: without sound, and without driving anything that is linked.
    void ActivateInit() { ApplyQuietly(&CellProperty::Activate); }
    void DeactivateInit() { ApplyQuietly(&CellProperty::Deactivate); }

    virtual void ApplyDisplay();
    virtual void Reinit(bool charWasOnCell);  ///< Back to the start state, for a new try.
    virtual void Switch();
    virtual void Activate();
    virtual void Deactivate();
    /// `canTriggerTeleport` is false for a character that a teleporter has just put down.
    virtual void CharEnterCell(Character& charac, bool canTriggerTeleport);
    virtual void CharExitCell(Character& charac);
    virtual void UpdateEndTurn() {}
    virtual void UpdateFrame() {}

    Cell* mLinkedCell = nullptr;  ///< Its owner.

protected:
    explicit CellProperty(std::shared_ptr<CellPropertyData> data);

    /// The record as the class that the rule expects. If it is of another, warns in the rule's name and answers null.
    template <class Record>
    const Record* ExpectRecord(std::string_view ruleName) const {
        const auto* record = dynamic_cast<const Record*>(mData.get());
        if (!record)
            WarnOfWrongRecord(ruleName);
        return record;
    }

    /// The view, if it has one of that class.
    template <class View>
    View* DisplayAs() const {
        return dynamic_cast<View*>(mDisplay.Get());
    }

    std::shared_ptr<Level> GetLevel() const;  ///< Null for a cell that the editor shows.

    Ref<CellPropertyDisplay> mDisplay;
    bool mActivated = false;
    bool mStartActivated = false;
    bool mIsInitializing = false;  ///< A start state is being applied.
    bool mBlock = false;

private:
    static void WarnOfWrongRecord(std::string_view ruleName);

    void SetData(std::shared_ptr<CellPropertyData> data);
    void SetInitializing(bool initializing);
    void ApplyQuietly(void (CellProperty::*change)());

    std::shared_ptr<CellPropertyData> mData;
    int mId = -1;
};
