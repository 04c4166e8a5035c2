/*
 * Creates property records from a type number and reads, copies and writes the keys that they
 * share. FromJson has Create pick the class, then Read fills in the class's own keys before the id
 * and the start state. New ids come from the one counter sPropertyCount.
 */
#include "level/format/CellPropertyData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "level/format/PropertyRecords.h"

namespace {

using eType = CellPropertyData::eType;

bool StartsOnByDefault(eType type) {
    return type == eType::TwoWayTeleport || type == eType::OneWayTeleporter || type == eType::OneWayTeleporterExit;
}

template <class... Records>
std::shared_ptr<CellPropertyData> CreateOneOf(eType type) {
    // A type added to the enum without a record class in Create's list stops the build here.
    static_assert(sizeof...(Records) == static_cast<size_t>(eType::COUNT));
    // The fold compares each TYPE in turn and stops at the first match, so a single record is made
    // and a single id used up. Without a match the pointer stays null.
    std::shared_ptr<CellPropertyData> record;
    ((Records::TYPE == type && (record = std::make_shared<Records>())) || ...);
    return record;
}

}  // namespace

CellPropertyData::CellPropertyData(eType type)
    : mType(type), mId(sPropertyCount++), mStartActivated(StartsOnByDefault(type)) {}

std::shared_ptr<CellPropertyData> CellPropertyData::Create(eType type) {
    return CreateOneOf<CellPropertyFallingData, CellPropertySpikesData, CellPropertyGhostData,
                       CellPropertySwitchHoldData, CellPropertyBumperData, CellPropertyExitData, CellPropertySpawnData,
                       CellPropertySwitchOneUseData, CellPropertyElectricData, CellPropertyTwoWayTeleporterData,
                       CellPropertySwitchToggleData, CellPropertyOneWayTeleporterData,
                       CellPropertyOneWayTeleporterExitData, CellPropertyIceData, CellPropertyBlockingData,
                       CellPropertyDirectionalBumperData, CellPropertyDoorData>(type);
}

std::shared_ptr<CellPropertyData> CellPropertyData::FromJson(const LevelJson& json) {
    int type = 0;
    if (!RecordReader(json).Read("type", type))
        throw LevelFileError("a cell property has no \"type\"");
    // The number may be cast unchecked because Create only compares it: 99 matches no class, gives
    // null and is refused below.
    auto record = Create(static_cast<eType>(type));
    if (!record)
        throw LevelFileError(fmt::format("a cell property has the unknown type {}", type));
    record->Read(json);
    return record;
}

void CellPropertyData::Read(const LevelJson& json) {
    const RecordReader reader(json);
    ReadOwnKeys(reader);
    BaseInit(reader);
}

void CellPropertyData::BaseInit(const RecordReader& reader) {
    reader.Read("id", mId);
    reader.Read("startActivated", mStartActivated);
}

std::shared_ptr<CellPropertyData> CellPropertyData::Copy(bool preserveId) const {
    auto copy = Clone();
    if (!preserveId)
        copy->mId = sPropertyCount++;
    return copy;
}

LevelJson CellPropertyData::ToJson() const {
    LevelJson json = {{"type", static_cast<int>(mType)}, {"id", mId}};
    // A missing key is read as the type's default. A teleporter that starts off must therefore
    // write false, while a spike that starts off can leave the key out.
    if (mStartActivated || StartsOnByDefault(mType))
        json["startActivated"] = mStartActivated;
    return json;
}
