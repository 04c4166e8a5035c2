#pragma once

#include "level/format/CellPropertyData.h"
#include "level/format/GridDirection.h"

/// One target of a switch.
struct SwitchLinkData {
    static SwitchLinkData FromJson(const LevelJson& json);
    LevelJson ToJson() const;
    bool operator==(const SwitchLinkData&) const = default;

    int mId = -1;           ///< Property id of the target.
    bool mReverse = false;  ///< With force state, the target gets the opposite of what the switch does.
};

/// The values of the spawn and the exit, which stand at the top of a level file and name their cell.
class PlacedPropertyData : public CellPropertyData {
public:
    LevelJson ToJson() const override;

    Int3 mPos{};

protected:
    using CellPropertyData::CellPropertyData;
    void ReadOwnKeys(const RecordReader& reader) override;
};

/// The values of spikes and electric cells. Times are seconds.
class TimedPropertyData : public CellPropertyData {
public:
    LevelJson ToJson() const override;

    bool mAutoActivate = mType == eType::Spikes;           ///< Switches itself on when an off phase ends.
    float mAutoActivateDelay = mAutoActivate ? 1 : 0;      ///< Length of an off phase.
    float mAutoActivateBaseDelay = -1;                     ///< The first off phase of a try; negative: as the others.
    bool mAutoDeactivate = mType == eType::Spikes;         ///< Switches itself off when an on phase ends.
    float mAutoDeactivateDelay = mAutoDeactivate ? 1 : 0;  ///< Length of an on phase.
    float mAutoDeactivateBaseDelay = -1;                   ///< The first on phase of a try; negative: as the others.
    float mStartDelay = 0;                                 ///< Shift of the cycle at the start of a try.

protected:
    using CellPropertyData::CellPropertyData;
    void ReadOwnKeys(const RecordReader& reader) override;
};

/// The values of the three switches.
class SwitchPropertyData : public CellPropertyData {
public:
    std::vector<SwitchLinkData>* GetLinkedCells() override { return &mLinkedSwitchData; }
    LevelJson ToJson() const override;

    void AddLink(const CellPropertyData* otherProp);          ///< Nothing for null, or when it is linked already.
    void AddOrRemoveLink(const CellPropertyData* otherProp);  ///< Nothing for null.

    std::vector<SwitchLinkData> mLinkedSwitchData;
    bool mForceState = false;  ///< Sets its targets on or off instead of flipping them.

protected:
    using CellPropertyData::CellPropertyData;
    void ReadOwnKeys(const RecordReader& reader) override;
};

class BumperPropertyData : public CellPropertyData {
public:
    LevelJson ToJson() const override;

    int mBumpDistance = mType == eType::Bumper ? 3 : 2;  ///< Cells.

protected:
    using CellPropertyData::CellPropertyData;
    void ReadOwnKeys(const RecordReader& reader) override;
};

class DirectionalBumperPropertyData : public BumperPropertyData {
public:
    LevelJson ToJson() const override;

    GridDirection mDirection = GridDirection::forward;

protected:
    using BumperPropertyData::BumperPropertyData;
    void ReadOwnKeys(const RecordReader& reader) override;
};

class TwoWayTeleporterPropertyData : public CellPropertyData {
public:
    LevelJson ToJson() const override;

    int mLinkedTeleporterId = -1;  ///< Property id of the partner; -1 is none.

protected:
    using CellPropertyData::CellPropertyData;
    void ReadOwnKeys(const RecordReader& reader) override;
};

class OneWayTeleporterPropertyData : public CellPropertyData {
public:
    LevelJson ToJson() const override;

    int mLinkedTeleporterExitId = -1;  ///< Property id of its exit; -1 is none.

protected:
    using CellPropertyData::CellPropertyData;
    void ReadOwnKeys(const RecordReader& reader) override;
};

/// The record class of one type: that type with the set of values it carries.
template <CellPropertyData::eType Type, class Values = CellPropertyData>
class PropertyRecord final : public Values {
public:
    static constexpr CellPropertyData::eType TYPE = Type;

    PropertyRecord() : Values(Type) {}

private:
    std::shared_ptr<CellPropertyData> Clone() const override { return std::make_shared<PropertyRecord>(*this); }
};

using CellPropertyFallingData = PropertyRecord<CellPropertyData::eType::Falling>;
using CellPropertyGhostData = PropertyRecord<CellPropertyData::eType::Ghost>;
using CellPropertyOneWayTeleporterExitData = PropertyRecord<CellPropertyData::eType::OneWayTeleporterExit>;
using CellPropertyIceData = PropertyRecord<CellPropertyData::eType::Ice>;
using CellPropertyBlockingData = PropertyRecord<CellPropertyData::eType::Blocking>;
using CellPropertyDoorData = PropertyRecord<CellPropertyData::eType::Door>;
using CellPropertyBumperData = PropertyRecord<CellPropertyData::eType::Bumper, BumperPropertyData>;
using CellPropertyExitData = PropertyRecord<CellPropertyData::eType::Exit, PlacedPropertyData>;
using CellPropertySpawnData = PropertyRecord<CellPropertyData::eType::Spawn, PlacedPropertyData>;
using CellPropertySwitchHoldData = PropertyRecord<CellPropertyData::eType::SwitchHold, SwitchPropertyData>;
using CellPropertySwitchOneUseData = PropertyRecord<CellPropertyData::eType::SwitchOneUse, SwitchPropertyData>;
using CellPropertySwitchToggleData = PropertyRecord<CellPropertyData::eType::SwitchToggle, SwitchPropertyData>;
using CellPropertySpikesData = PropertyRecord<CellPropertyData::eType::Spikes, TimedPropertyData>;
using CellPropertyElectricData = PropertyRecord<CellPropertyData::eType::Electric, TimedPropertyData>;
using CellPropertyDirectionalBumperData =
    PropertyRecord<CellPropertyData::eType::DirectionalBumper, DirectionalBumperPropertyData>;
using CellPropertyTwoWayTeleporterData =
    PropertyRecord<CellPropertyData::eType::TwoWayTeleport, TwoWayTeleporterPropertyData>;
using CellPropertyOneWayTeleporterData =
    PropertyRecord<CellPropertyData::eType::OneWayTeleporter, OneWayTeleporterPropertyData>;
