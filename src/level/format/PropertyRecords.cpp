/*
 * Carries the values of cell properties between level JSON and their fields. ReadOwnKeys takes the
 * keys that belong to its class, while ToJson lets the base class write first and then adds its
 * own. A missing key leaves the field's default in place, so a writer may leave out a value that
 * equals it, and the two sides must agree on that default.
 */
#include "level/format/PropertyRecords.h"

#include <algorithm>

#include <nlohmann/json.hpp>

SwitchLinkData SwitchLinkData::FromJson(const LevelJson& json) {
    const RecordReader reader(json);
    // A link without an id gets 0 here, not the member's default of -1.
    SwitchLinkData link{.mId = 0};
    reader.Read("id", link.mId);
    reader.Read("reverse", link.mReverse);
    return link;
}

LevelJson SwitchLinkData::ToJson() const {
    return {{"id", mId}, {"reverse", mReverse}};
}

void PlacedPropertyData::ReadOwnKeys(const RecordReader& reader) {
    reader.ReadTriple(mPos);
}

LevelJson PlacedPropertyData::ToJson() const {
    LevelJson json = CellPropertyData::ToJson();
    WriteTriple(json, mPos);
    return json;
}

void TimedPropertyData::ReadOwnKeys(const RecordReader& reader) {
    // The delay keys are looked up only when the flag's key is present, be it true or false.
    if (reader.Read("autoActivate", mAutoActivate)) {
        reader.Read("autoActivateDelay", mAutoActivateDelay);
        reader.Read("autoActivateBaseDelay", mAutoActivateBaseDelay);
    }
    if (reader.Read("autoDeactivate", mAutoDeactivate)) {
        reader.Read("autoDeactivateDelay", mAutoDeactivateDelay);
        reader.Read("autoDeactivateBaseDelay", mAutoDeactivateBaseDelay);
    }
    // Must come after the delays, which it adds to. With autoActivateDelay 2 and startDelay 0.5
    // the first off phase lasts 2.5, whatever base delay was read above.
    if (reader.Read("startDelay", mStartDelay)) {
        mAutoActivateBaseDelay = mAutoActivateDelay + mStartDelay;
        mAutoDeactivateBaseDelay = mAutoDeactivateDelay + mStartDelay;
    }
}

LevelJson TimedPropertyData::ToJson() const {
    LevelJson json = CellPropertyData::ToJson();
    const bool automaticByDefault = mType == eType::Spikes;
    const auto writeTimer = [&](const char* flagKey, bool automatic, const char* delayKey, float delay) {
        // Spikes are automatic by default, so for them a false flag has to be written out. For an
        // electric cell a missing flag already reads as false.
        if (automatic || automaticByDefault)
            json[flagKey] = automatic;
        if (automatic)
            json[delayKey] = JsonNumber(delay);
    };
    writeTimer("autoActivate", mAutoActivate, "autoActivateDelay", mAutoActivateDelay);
    writeTimer("autoDeactivate", mAutoDeactivate, "autoDeactivateDelay", mAutoDeactivateDelay);
    // Zero is left out because reading the key, even as 0, replaces the base delays.
    if (mStartDelay != 0)
        json["startDelay"] = JsonNumber(mStartDelay);
    return json;
}

void SwitchPropertyData::ReadOwnKeys(const RecordReader& reader) {
    if (const auto links = reader.List("linkedProperties"))
        for (const LevelJson& link : *links)
            mLinkedSwitchData.push_back(SwitchLinkData::FromJson(link));
    reader.Read("forceState", mForceState);
}

LevelJson SwitchPropertyData::ToJson() const {
    LevelJson json = CellPropertyData::ToJson();
    // The first push_back turns the new null entry into an array. With no links the key stays
    // absent, which ReadOwnKeys accepts.
    for (const SwitchLinkData& link : mLinkedSwitchData)
        json["linkedProperties"].push_back(link.ToJson());
    json["forceState"] = mForceState;
    return json;
}

void SwitchPropertyData::AddLink(const CellPropertyData* otherProp) {
    // The id alone decides whether a link is there already; its mReverse plays no part.
    if (otherProp && std::ranges::count(mLinkedSwitchData, otherProp->mId, &SwitchLinkData::mId) == 0)
        mLinkedSwitchData.push_back({.mId = otherProp->mId});
}

void SwitchPropertyData::AddOrRemoveLink(const CellPropertyData* otherProp) {
    if (!otherProp)
        return;
    // Erasing a link also drops its mReverse, so a target that is removed and added again starts
    // with false.
    const auto link = std::ranges::find(mLinkedSwitchData, otherProp->mId, &SwitchLinkData::mId);
    if (link == mLinkedSwitchData.end())
        AddLink(otherProp);
    else
        mLinkedSwitchData.erase(link);
}

void BumperPropertyData::ReadOwnKeys(const RecordReader& reader) {
    reader.Read("bumpDist", mBumpDistance);
}

LevelJson BumperPropertyData::ToJson() const {
    LevelJson json = CellPropertyData::ToJson();
    json["bumpDist"] = mBumpDistance;
    return json;
}

void DirectionalBumperPropertyData::ReadOwnKeys(const RecordReader& reader) {
    BumperPropertyData::ReadOwnKeys(reader);
    if (int direction = 0; reader.Read("dir", direction))
        mDirection = static_cast<GridDirection>(direction);
}

LevelJson DirectionalBumperPropertyData::ToJson() const {
    LevelJson json = BumperPropertyData::ToJson();
    json["dir"] = static_cast<int>(mDirection);
    return json;
}

void TwoWayTeleporterPropertyData::ReadOwnKeys(const RecordReader& reader) {
    reader.Read("linkedTpId", mLinkedTeleporterId);
}

LevelJson TwoWayTeleporterPropertyData::ToJson() const {
    LevelJson json = CellPropertyData::ToJson();
    // A negative id is no partner. The key is left out, and the default of -1 returns on reading.
    if (mLinkedTeleporterId >= 0)
        json["linkedTpId"] = mLinkedTeleporterId;
    return json;
}

void OneWayTeleporterPropertyData::ReadOwnKeys(const RecordReader& reader) {
    reader.Read("linkedExitId", mLinkedTeleporterExitId);
}

LevelJson OneWayTeleporterPropertyData::ToJson() const {
    LevelJson json = CellPropertyData::ToJson();
    if (mLinkedTeleporterExitId >= 0)
        json["linkedExitId"] = mLinkedTeleporterExitId;
    return json;
}
