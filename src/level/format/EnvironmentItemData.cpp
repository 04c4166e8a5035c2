/*
 * Converts one piece of scenery to and from JSON, with rotation and scale told apart from the
 * position by "r" and "s"; writing includes every field, even those at their defaults.
 */
#include "level/format/EnvironmentItemData.h"

#include <nlohmann/json.hpp>

EnvironmentItemData EnvironmentItemData::FromJson(const LevelJson& json) {
    const RecordReader reader(json);
    EnvironmentItemData item;
    reader.ReadTriple(item.mPos);
    reader.ReadTriple(item.mRot, "r");
    reader.ReadTriple(item.mScale, "s");
    reader.Read("type", item.mType);
    return item;
}

LevelJson EnvironmentItemData::ToJson() const {
    LevelJson json;
    WriteTriple(json, mPos);
    WriteTriple(json, mRot, "r");
    WriteTriple(json, mScale, "s");
    json["type"] = mType;
    return json;
}
